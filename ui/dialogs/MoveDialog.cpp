/*
 * The modal dialog that shows a move being defined. Piece pictures are stacked in columns along
 * the path above coloured bars, beside a drop bar, a 4x4 mini-map and the logo, all read from
 * MoveDialogModel. Each click runs the model's action through RunHandler, then Refresh re-reads
 * every picture and enabled state. Resizing refits the scale and calls Relayout before Refresh.
 * grow_, fixed at construction, pushes everything under the stacks down when the path can stack
 * higher than F::RowsUngrown. Closing by any route other than OK leaves the model cancelled rather
 * than open.
 */
#include "ui/dialogs/MoveDialog.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <algorithm>

#include "ui/art/Artwork.h"
#include "ui/dialogs/DialogSupport.h"
#include "ui/dialogs/PiecePicture.h"

namespace vortana::ui {

namespace L = MoveDialogLayout;
namespace F = MoveDialogFrame;

namespace {
// Pictures are stored at their piece number, 1..PieceCount, through this index cast.
std::size_t At(int i) { return static_cast<std::size_t>(i); }
}  // namespace

Rgb PathColour(PathMark mark) {
    switch (mark) {
    case PathMark::None: return DialogColour::White;
    case PathMark::Here: return DialogColour::PathGreen;
    case PathMark::OnPath: return DialogColour::PathYellow;
    case PathMark::Target: return DialogColour::TargetRed;
    }
    // Reached only for a value outside the enumerators; it draws white.
    return DialogColour::White;
}

// The tallest stack any column could hold. Each step counts its own pieces plus every own piece
// that could arrive from earlier steps. Example: PathTop 2,1,3 and EnemyTop 0,0,2 over three steps
// give 2, then 1+2 = 3, then 3+3 = 6, before the MaxHeight clamp.
int HighestReachableSlot(const MoveDefinition& d) {
    const int length = std::clamp(d.PathLength, 0, 3);
    int highest = 0;
    int arriving = 0;  // pieces that may come from earlier steps (ActivePiece waits at the target)
    for (int k = 0; k <= length; ++k) {
        const int top = d.PathTop[At(k)];
        highest = std::max(highest, top + arriving);
        arriving += std::max(0, top - d.EnemyTop[At(k)]);
    }
    return std::clamp(highest, 0, MaxHeight);
}

MoveDialog::MoveDialog(MoveDialogModel& model, QWidget* parent, double pixelsPerTwip) : QDialog(parent), model_(model) {
    setObjectName(QStringLiteral("MoveDialog"));
    setWindowTitle(QString::fromUtf8(MoveDialogText::Title));
    setModal(true);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    // Each slot above F::RowsUngrown adds one SlotPitch of twips under the stacks. A path that
    // reaches no higher adds nothing.
    grow_ = std::max(0, HighestReachableSlot(model_.Definition()) - F::RowsUngrown) * L::SlotPitch;

    heading_ = new QLabel(QString::fromUtf8(MoveDialogText::Heading), this);
    heading_->setObjectName(QStringLiteral("Heading"));
    heading_->setTextFormat(Qt::PlainText);
    instruction_ = new QLabel(QString::fromUtf8(MoveDialogText::Instruction), this);
    instruction_->setObjectName(QStringLiteral("Instruction"));
    instruction_->setTextFormat(Qt::PlainText);
    instruction_->setWordWrap(true);
    instruction_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    mark_ = new QLabel(QStringLiteral("TM"), this);
    mark_->setObjectName(QStringLiteral("TrademarkMark"));
    mark_->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    auto button = [this](const char* caption, const char* name) {
        auto* b = new QPushButton(QString::fromUtf8(caption), this);
        b->setObjectName(QString::fromUtf8(name));
        // With auto-default off, a focused button does not become the dialog's default button.
        b->setAutoDefault(false);
        return b;
    };
    advance_ = button(MoveDialogText::Advance, "AdvanceButton");
    ok_ = button(MoveDialogText::Ok, "OkButton");
    cancel_ = button(MoveDialogText::Cancel, "CancelButton");
    reset_ = button(MoveDialogText::Reset, "ResetButton");
    connect(advance_, &QPushButton::clicked, this, [this] { OnAdvance(); });
    connect(ok_, &QPushButton::clicked, this, [this] { OnOk(); });
    connect(cancel_, &QPushButton::clicked, this, [this] { OnCancel(); });
    connect(reset_, &QPushButton::clicked, this, [this] { OnReset(); });

    // Every picture is created once and hidden; Refresh shows and places only the pieces the model
    // has placed.
    for (int p = 1; p <= PieceCount; ++p) {
        auto* pic = new PiecePicture(this);
        pic->setObjectName(QStringLiteral("PathPiece%1").arg(p));
        pic->hide();
        connect(pic, &PiecePicture::clicked, this, [this, p] { OnPictureClicked(p); });
        pictures_[At(p)] = pic;
    }

    const QSize size = OpeningSize(L::ClientWidth, DesignHeight(), parent, pixelsPerTwip);
    resize(size);
    setMinimumSize(size / 2);
    // The dialog opens at the caller's scale, shrunk to fit the screen, and may be made as small
    // as half that size.
    scale_ = TwipScale::Fit(size, L::ClientWidth, DesignHeight(), TwipScale::Anchor::Centre);
    Relayout();
    Refresh();
}

PiecePicture* MoveDialog::Picture(int piece) const {
    // A piece number out of range gives null rather than indexing past the array.
    return piece >= 1 && piece <= PieceCount ? pictures_[At(piece)] : nullptr;
}

QRect MoveDialog::SlotRect(int step, int height) const {
    return scale_.Map(L::ColumnLeft(step), L::SlotTop(height) + grow_, L::PictureWidth, L::PictureHeight);
}

QRectF MoveDialog::BarRect(int step) const {
    return scale_.MapF(L::BarLeft(step), L::BarTop + grow_, L::BarWidth, L::BarHeight);
}

QRectF MoveDialog::MapRect(int square) const {
    const MapSquareRect r = MapSquareAt(square, L::MapLeft, L::MapTop + grow_);
    return scale_.MapF(r.Left, r.Top, r.Size, r.Size);
}

QRectF MoveDialog::DropBarRect() const {
    const DropBar bar = model_.CurrentDropBar();
    // No drop bar when nothing stays behind (TopHeight below 1); the empty rectangle makes
    // paintEvent skip it.
    if (bar.TopHeight < 1) return {};
    const int top = L::SlotTop(bar.TopHeight) + grow_;
    // At the left end of the bar row, its right edge touching the pictures.
    const int left = L::ColumnLeft(bar.Step) - L::DropBarWidth;
    // The bar's height runs from the top of the highest slot that stays down to the top of the bar
    // row.
    return scale_.MapF(left, top, L::DropBarWidth, L::BarTop + grow_ - top);
}

void MoveDialog::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    // The base class handles the resize first; then the scale is refitted and every child is
    // placed again.
    scale_ = TwipScale::Fit(size(), L::ClientWidth, DesignHeight(), TwipScale::Anchor::Centre);
    Relayout();
    Refresh();
}

void MoveDialog::Relayout() {
    // Fonts come from the scale, so text grows and shrinks with the dialog.
    heading_->setFont(scale_.FontPoints(9.75, true));
    heading_->setGeometry(scale_.Map(F::HeadingLeft, F::HeadingTop, F::HeadingWidth, F::HeadingHeight));
    const QFont text = scale_.FontPoints(9);
    instruction_->setFont(text);
    instruction_->setGeometry(
        scale_.Map(F::HeadingLeft, F::InstructionTop + grow_, F::InstructionWidth, F::InstructionHeight));
    for (QPushButton* b : {advance_, ok_, cancel_, reset_}) b->setFont(text);
    mark_->setFont(scale_.Font(F::MarkFontTwips));
    mark_->setGeometry(scale_.Map(F::MarkLeft, F::MarkTop, F::MarkWidth, F::MarkHeight));
    ok_->setGeometry(scale_.Map(F::ButtonLeft, L::OkTop, F::ButtonWidth, F::ButtonHeight));
    cancel_->setGeometry(scale_.Map(F::ButtonLeft, L::CancelTop, F::ButtonWidth, F::ButtonHeight));
    reset_->setGeometry(scale_.Map(F::ButtonLeft, L::ResetTop, F::ButtonWidth, F::ButtonHeight));
    for (int p = 1; p <= PieceCount; ++p) pictures_[At(p)]->setFont(text);
}

void MoveDialog::Refresh() {
    for (int p = 1; p <= PieceCount; ++p) {
        PiecePicture* pic = pictures_[At(p)];
        const MovePicture& m = model_.Picture(p);
        if (!m.Placed) {
            pic->hide();
            // An unplaced picture is also disabled, so it cannot take a click while hidden.
            pic->setEnabled(false);
            continue;
        }
        PieceLook look;
        look.WhitePiece = IsWhitePiece(p);
        look.Bands = BandsOf(m.Faces);
        look.Upper = L::UpperBand;
        look.Lower = L::LowerBand;
        pic->SetLook(look);
        pic->setGeometry(SlotRect(m.Step, m.Height));
        pic->setEnabled(m.Enabled);
        // The pointing hand marks which pieces can be clicked.
        pic->setCursor(m.Enabled ? Qt::PointingHandCursor : Qt::ArrowCursor);
        pic->SetCaptured(m.Captured);
        pic->show();
    }
    // Advance keeps its place under the first square, whichever square the
    // stack stands on: a player clicks it again and again in one spot.
    advance_->setGeometry(scale_.Map(L::BarLeft(0), F::AdvanceTop + grow_, L::AdvanceWidth, F::AdvanceHeight));
    advance_->setEnabled(model_.AdvanceEnabled());
    // Bars, drop bar and mini-map are painted rather than widgets, so they need a repaint.
    update();
}

void MoveDialog::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // Line width is a seventeenth of the bar height, at least one pixel.
    const double line = std::max(1.0, scale_.Length(L::BarHeight) / 17.0);
    const QPen outline(QColor(0, 0, 0), line);

    // The bars under the columns, coloured like their squares.
    for (int k = 0; k < 4; ++k) {
        if (!model_.BarVisible(k)) continue;
        p.setPen(outline);
        p.setBrush(ToQColor(PathColour(model_.BarMark(k))));
        p.drawRect(BarRect(k));
    }
    // The drop bar: what stays behind on the current square.
    const QRectF drop = DropBarRect();
    if (!drop.isEmpty()) {
        p.setPen(QPen(QColor(0, 110, 0), line));
        p.setBrush(ToQColor(DialogColour::PathGreen));
        p.drawRect(drop);
    }
    // The mini-map of the board; higher rows first so that lower ones lie on top.
    p.setPen(QPen(QColor(0, 0, 0), std::max(1.0, line * 0.8)));
    // Squares are drawn from 15 down to 0, so lower rows lie over the overlapping edges of higher
    // ones.
    for (int square = SquareCount - 1; square >= 0; --square) {
        p.setBrush(ToQColor(PathColour(model_.MapMark(square))));
        p.drawRect(MapRect(square));
    }
    PaintLogo(p, scale_.MapF(F::ButtonLeft, F::LogoTop, F::ButtonWidth, F::LogoHeight));
}

void MoveDialog::OnPictureClicked(int piece) {
    // Refresh runs whether or not the handler failed, so the pictures show whatever state the
    // model is left in.
    RunHandler(this, [&] { model_.ClickPiece(piece); });
    Refresh();
}

void MoveDialog::OnAdvance() {
    RunHandler(this, [&] { model_.Advance(); });
    Refresh();
}

void MoveDialog::OnOk() {
    MoveOkOutcome outcome;
    // If Ok fails, outcome keeps its empty message, so nothing more is shown.
    RunHandler(this, [&] { outcome = model_.Ok(); });
    Refresh();
    // The dialog closes only when the model reports itself closed.
    if (model_.Closed()) {
        accept();
    } else if (!outcome.Message.empty()) {
        // The model has already gone back to the opening arrangement.
        ShowOkMessage(this, outcome.Message);
    }
}

void MoveDialog::OnCancel() {
    RunHandler(this, [&] { model_.Cancel(); });
    // The base reject is called directly, as the model has just been cancelled.
    QDialog::reject();
}

void MoveDialog::OnReset() {
    RunHandler(this, [&] { model_.Reset(); });
    Refresh();
}

// Escape and the title bar's close button reach this override, so the model is cancelled before
// the dialog closes.
void MoveDialog::reject() {
    RunHandler(this, [&] { CancelIfOpen(model_); });
    QDialog::reject();
}

bool RunMoveDialog(QWidget* parent, MoveDialogModel& model, double pixelsPerTwip) {
    // RunModal cancels a model still open after exec; the dialog's result is the model's Accepted
    // flag.
    return RunModal<MoveDialog>(parent, model, pixelsPerTwip).Accepted();
}

}  // namespace vortana::ui
