#include "ui/dialogs/OnboardDialog.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <algorithm>
#include <cmath>

#include "ui/dialogs/DialogSupport.h"
#include "ui/dialogs/PiecePicture.h"

namespace vortana::ui {

namespace L = OnboardDialogLayout;
namespace F = OnboardDialogFrame;

namespace {
std::size_t At(int i) { return static_cast<std::size_t>(i); }
}  // namespace

int OnboardDialogLayout::ClientHeight(const OnboardDialogModel& model) {
    const int extra = model.StackHeight() > TallestUngrown ? (model.StackHeight() - TallestUngrown) * SlotPitch : 0;
    return DesignClientHeight + extra;
}

int OnboardDialogLayout::BoardLevelTop(const OnboardDialogModel& model) {
    // The bar keeps its designed distance from the bottom edge as the dialog grows.
    return DesignBoardLevelTop + ClientHeight(model) - DesignClientHeight;
}

int OnboardDialogLayout::SlotTop(const OnboardDialogModel& model, int height) {
    return BoardLevelTop(model) - height * SlotPitch;
}

int OnboardDialogLayout::PictureTop(const OnboardDialogModel& model, int height) {
    return SlotTop(model, height) - (model.Raised(height) ? SlotPitch : 0);
}

int OnboardDialogLayout::OnboardLeft(const OnboardDialogModel& model) {
    return model.OnboardPlace() == 0 ? HomeLeft : ColumnLeft;
}

int OnboardDialogLayout::OnboardTop(const OnboardDialogModel& model) {
    return model.OnboardPlace() == 0 ? HomeTop : SlotTop(model, model.OnboardPlace());
}

OnboardDialog::OnboardDialog(OnboardDialogModel& model, QWidget* parent, double pixelsPerTwip)
    : QDialog(parent), model_(model) {
    setObjectName(QStringLiteral("OnboardDialog"));
    setWindowTitle(QString::fromUtf8(OnboardDialogText::Title));
    setModal(true);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    instruction_ = new QLabel(QString::fromUtf8(OnboardDialogText::Instruction), this);
    instruction_->setObjectName(QStringLiteral("Instruction"));
    instruction_->setTextFormat(Qt::PlainText);
    instruction_->setWordWrap(true);
    instruction_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    message_ = new QLabel(this);
    message_->setObjectName(QStringLiteral("Message"));
    message_->setTextFormat(Qt::PlainText);
    message_->setWordWrap(true);
    message_->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    ok_ = new QPushButton(QString::fromUtf8(OnboardDialogText::Ok), this);
    ok_->setObjectName(QStringLiteral("OkButton"));
    cancel_ = new QPushButton(QString::fromUtf8(OnboardDialogText::Cancel), this);
    cancel_->setObjectName(QStringLiteral("CancelButton"));
    for (QPushButton* b : {ok_, cancel_}) b->setAutoDefault(false);
    connect(ok_, &QPushButton::clicked, this, [this] { OnOk(); });
    connect(cancel_, &QPushButton::clicked, this, [this] { OnCancel(); });

    for (int h = 1; h <= MaxHeight; ++h) {
        auto* pic = new PiecePicture(this);
        pic->setObjectName(QStringLiteral("StackPiece%1").arg(h));
        pic->hide();
        stack_[At(h)] = pic;
    }
    onboard_ = new PiecePicture(this);
    onboard_->setObjectName(QStringLiteral("OnboardPiece"));
    onboard_->setCursor(Qt::OpenHandCursor);
    connect(onboard_, &PiecePicture::pressed, this, [this](QPoint g) { OnPress(g); });
    connect(onboard_, &PiecePicture::dragged, this, [this](QPoint g) { OnDrag(g); });
    connect(onboard_, &PiecePicture::released, this, [this](QPoint g) { OnRelease(g); });
    connect(onboard_, &PiecePicture::doubleClicked, this, [this] { OnFlip(); });

    const QSize size = OpeningSize(L::ClientWidth, L::ClientHeight(model_), parent, pixelsPerTwip);
    resize(size);
    setMinimumSize(size / 2);
    scale_ = TwipScale::Fit(size, L::ClientWidth, L::ClientHeight(model_), TwipScale::Anchor::Centre);
    Relayout();
    Refresh();
}

PiecePicture* OnboardDialog::StackPicture(int height) const {
    return height >= 1 && height <= MaxHeight ? stack_[At(height)] : nullptr;
}

QRectF OnboardDialog::MapRect(int square) const {
    const MapSquareRect r = MapSquareAt(square, L::MapLeft, L::MapTop);
    return scale_.MapF(r.Left, r.Top, r.Size, r.Size);
}

QRectF OnboardDialog::BoardLevelRect() const {
    return scale_.MapF(L::BoardLevelLeft, L::BoardLevelTop(model_), L::BoardLevelWidth, L::BoardLevelHeight);
}

QPoint OnboardDialog::ToPixels(int x, int y) const { return scale_.Map(x, y).toPoint(); }

QRectF OnboardDialog::OnboardFrameRect() const {
    const double room = std::max(2.0, scale_.Length(F::FrameRoom));
    return QRectF(onboard_->geometry()).adjusted(-room, -room, room, room);
}

QRect OnboardDialog::SlotRect(int height) const {
    return scale_.Map(L::ColumnLeft, L::SlotTop(model_, height), L::PictureWidth, L::PictureHeight);
}

int OnboardDialog::HeightUnder(const QRect& piece) const {
    const QPointF centre = scale_.ToTwips(QRectF(piece).center());
    const bool inColumn = centre.x() > L::ColumnLeft && centre.x() < L::ColumnLeft + L::PictureWidth;
    // Below the board level the piece is no longer over the stack.
    const int level = L::BoardLevelTop(model_);
    const double lowest = level + L::BoardLevelHeight + L::PictureHeight / 2.0;
    if (!inColumn || centre.y() > lowest) return 0;
    // Height h takes the piece over the picture at h and over the gap under
    // it, down to the top of the picture below: a piece between two others
    // slides in between them.
    const double pitches = (level - centre.y()) / L::SlotPitch;
    return std::clamp(int(std::floor(pitches)) + 1, 1, model_.StackHeight() + 1);
}

void OnboardDialog::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    scale_ = TwipScale::Fit(size(), L::ClientWidth, L::ClientHeight(model_), TwipScale::Anchor::Centre);
    Relayout();
    Refresh();
}

void OnboardDialog::Relayout() {
    const QFont text = scale_.FontPoints(9);
    instruction_->setFont(text);
    instruction_->setGeometry(
        scale_.Map(F::InstructionLeft, F::InstructionTop, F::InstructionWidth, F::InstructionHeight));
    ok_->setFont(text);
    cancel_->setFont(text);
    ok_->setGeometry(scale_.Map(F::ButtonLeft, L::OkTop, F::ButtonWidth, F::ButtonHeight));
    cancel_->setGeometry(scale_.Map(F::ButtonLeft, L::CancelTop, F::ButtonWidth, F::ButtonHeight));
}

void OnboardDialog::Refresh() {
    const BandRect upper = L::UpperBand;
    const BandRect lower = L::LowerBand;
    for (int h = 1; h <= MaxHeight; ++h) {
        PiecePicture* pic = stack_[At(h)];
        const vortana::StackPicture& sp = model_.Picture(h);
        if (h > model_.StackHeight() || sp.Piece == 0) {
            pic->hide();
            continue;
        }
        pic->SetLook(PieceLook{IsWhitePiece(sp.Piece), BandsOf(sp.Faces), upper, lower});
        pic->setGeometry(scale_.Map(L::ColumnLeft, L::PictureTop(model_, h), L::PictureWidth, L::PictureHeight));
        pic->show();
    }
    onboard_->SetLook(PieceLook{IsWhitePiece(model_.ActivePiece()), BandsOf(model_.OnboardFaces()), upper, lower});
    if (!dragging_) {
        onboard_->setGeometry(
            scale_.Map(L::OnboardLeft(model_), L::OnboardTop(model_), L::PictureWidth, L::PictureHeight));
    }
    onboard_->raise();

    const QString text = QString::fromStdString(model_.Message());
    message_->setText(text);
    const QRect box = scale_.Map(L::MessageLeft, L::MessageTop, L::MessageWidth, F::MessageRoom);
    // The message grows downwards with its text and stays above the onboarded
    // piece's home: where the font's rendering needs one more line than the
    // room holds (a screen of other pixel density), the type is set smaller.
    QFont font = scale_.FontPoints(13.5, true, true);
    message_->setFont(font);
    int needed = text.isEmpty() ? 0 : message_->heightForWidth(box.width());
    while (needed > box.height() && font.pixelSize() > 6) {
        font.setPixelSize(font.pixelSize() - 1);
        message_->setFont(font);
        needed = message_->heightForWidth(box.width());
    }
    message_->setGeometry(box.left(), box.top(), box.width(), std::max(needed, 1));
    message_->setVisible(!text.isEmpty());
    ok_->setEnabled(model_.OkEnabled());
    update();
}

void OnboardDialog::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const double line = std::max(1.0, scale_.Length(15));
    // Where the dragged piece would land: an outline in the room the stack makes.
    if (dragging_ && model_.PreviewHeight() > 0) {
        p.setPen(QPen(QColor(60, 60, 60), line, Qt::DashLine));
        p.setBrush(QColor(255, 255, 255, 90));
        p.drawRoundedRect(QRectF(SlotRect(model_.PreviewHeight())).adjusted(line, line, -line, -line), line * 3,
                          line * 3);
    }
    // The piece being onboarded has a frame of its own, with room inside for
    // the band along its top edge.
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);  // a crisp line on whole pixels
    p.setPen(QPen(QColor(20, 20, 20), std::max(1, int(std::lround(scale_.Length(12))))));
    p.setBrush(QColor(255, 255, 255, 120));
    p.drawRect(OnboardFrameRect().toAlignedRect().adjusted(0, 0, -1, -1));
    p.restore();
    // Board level under the stack.
    p.setPen(QPen(QColor(0, 0, 0), line));
    p.setBrush(ToQColor(DialogColour::OnboardYellow));
    p.drawRect(BoardLevelRect());
    // The mini-map; higher rows first so that lower ones lie on top.
    for (int square = SquareCount - 1; square >= 0; --square) {
        // The target square is marked.
        p.setBrush(ToQColor(square == model_.TargetSquare() ? DialogColour::OnboardYellow : DialogColour::White));
        p.drawRect(MapRect(square));
    }
}

void OnboardDialog::OnPress(QPoint global) {
    RunHandler(this, [&] {
        dragging_ = true;
        dragFrom_ = onboard_->geometry();
        pressGlobal_ = global;
        onboard_->raise();
        onboard_->setCursor(Qt::ClosedHandCursor);
    });
}

void OnboardDialog::OnDrag(QPoint global) {
    RunHandler(this, [&] {
        if (!dragging_) return;
        onboard_->move(dragFrom_.topLeft() + (global - pressGlobal_));
        update();  // its frame goes with it
        // The stack makes room where the piece would go, as the drop will put it.
        const int height = HeightUnder(onboard_->geometry());
        if (height != model_.PreviewHeight()) {
            model_.Preview(height);
            Refresh();
        }
    });
}

void OnboardDialog::OnRelease(QPoint) {
    if (!dragging_) return;
    const int height = HeightUnder(onboard_->geometry());
    dragging_ = false;
    onboard_->setCursor(Qt::OpenHandCursor);
    RunHandler(this, [&] { Drop(height); });
    // The piece goes wherever the model now has it: its new slot, home, or back where it was.
    Refresh();
}

void OnboardDialog::Drop(int height) {
    model_.Preview(0);
    // Let go where it already stands, or away from the stack: nothing was dropped anywhere.
    if (height == 0 || height == model_.OnboardPlace()) return;
    if (height > model_.StackHeight()) {
        model_.DropAboveStack();
    } else {
        model_.DropOnPiece(height);
    }
}

void OnboardDialog::OnFlip() {
    RunHandler(this, [&] { model_.Flip(); });
    Refresh();
}

void OnboardDialog::OnOk() {
    RunHandler(this, [&] { model_.Ok(); });
    if (model_.Closed()) {
        accept();
    } else {
        Refresh();
    }
}

void OnboardDialog::OnCancel() {
    RunHandler(this, [&] { model_.Cancel(); });
    QDialog::reject();
}

void OnboardDialog::reject() {
    RunHandler(this, [&] { CancelIfOpen(model_); });
    QDialog::reject();
}

int RunOnboardDialog(QWidget* parent, OnboardDialogModel& model, double pixelsPerTwip) {
    // The caller's preset height is never taken as a choice: a dialog closed
    // any other way than by OK gives 0.
    return RunModal<OnboardDialog>(parent, model, pixelsPerTwip).OnboardHeight();
}

}  // namespace vortana::ui
