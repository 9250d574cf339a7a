/*
 * Runs the main game window: it places every control and piece picture in design twips, rescales
 * them on each resize, and turns clicks, drags and menu choices into calls on the Game, each going
 * through Trap and so through the Game's Guarded. In turn it serves the Game as its view, drawing
 * positions and setting the captions, enablement and visibility of controls looked up by Control
 * and index. Each display slot pairs a hit-target label under the sprite layer with a face sprite
 * and a hidden-face sprite on it. The Game is activated once, after the window first shows or
 * activates.
 */
#include "ui/main/FFun.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QFileDialog>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "ui/art/Artwork.h"
#include "ui/main/BoardSurface.h"
#include "ui/main/DeveloperPanel.h"
#include "ui/main/Widgets.h"
#include "ui/dialogs/DialogSupport.h"
#include "ui/dialogs/frmMove.h"
#include "ui/dialogs/frmOnboard.h"

namespace vortana::ui {

namespace {

// Text typed by the user goes back with CR LF line ends, as records keep them.
std::string FromQt(const QString& text) {
    QString s = text;
    // Each LF becomes CR LF, so "a\nb" comes back as "a\r\nb"; the returned string is UTF-8.
    s.replace(QChar('\n'), QStringLiteral("\r\n"));
    return s.toStdString();
}

// The enum's integer value is the key of both widgets_ and actions_.
int Key(Control c) { return static_cast<int>(c); }

// A value outside the six listed colours falls back to the plain white fill.
QColor SquareFill(SquareColour c) {
    switch (c) {
    case SquareColour::Plain: return colour::SquareWhite;
    case SquareColour::Yellow: return colour::SquareYellow;
    case SquareColour::Green: return colour::SquareGreen;
    case SquareColour::LightGreen: return colour::SquareLightGreen;
    case SquareColour::Red: return colour::SquareRed;
    case SquareColour::PaleRed: return colour::SquarePaleRed;
    }
    return colour::SquareWhite;
}

// Sets both the Window and Base roles, so labels, frames and edit boxes all take the colours.
// Without autoFillBackground, a plain widget would not paint its Window colour.
void Fill(QWidget* w, const QColor& background, const QColor& text = Qt::black) {
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, background);
    pal.setColor(QPalette::Base, background);
    pal.setColor(QPalette::WindowText, text);
    pal.setColor(QPalette::Text, text);
    w->setPalette(pal);
    w->setAutoFillBackground(true);
}

}  // namespace

// ---- Free functions -------------------------------------------------------------------

CPictureGlass* SpriteCollection::Find(const QString& title) {
    // Searches slots 1..Count in order and returns the first sprite with that title. Slot 0 is
    // never examined, and no match gives nullptr.
    for (int i = 1; i <= Count; ++i)
        if (sprites_[std::size_t(i)].Title == title) return &sprites_[std::size_t(i)];
    return nullptr;
}

// Tests squares 0..15 in order with strict bounds, so a point exactly on an edge belongs to no
// square. The result 16, one past the last square, means no square contains the point.
int CalcSquare(double x, double y) {
    for (int k = 0; k < 16; ++k) {
        const TwipRect r = layout::SquareRect(k);
        if (r.Left < x && x < r.Right() && r.Top < y && y < r.Bottom()) return k;
    }
    return 16;
}

// ---- Construction ------------------------------------------------------------------------

FFun::FFun(const QString& commandLine, std::unique_ptr<RandomSource> random, QWidget* parent)
    : FFun([&random](GameView& view) { return std::make_unique<Game>(view, std::move(random)); }, commandLine,
           parent) {}

// makeGame receives this window as the Game's view; a null result throws before any control
// exists.
FFun::FFun(const GameMaker& makeGame, const QString& commandLine, QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("FFun"));
    setWindowTitle(QString::fromUtf8(ApplicationTitle));
    game_ = makeGame(*this);
    if (!game_) throw std::invalid_argument("FFun needs a play flow to drive");

    // The order matters: BuildSprites puts its labels and layer on the surface that BuildControls
    // creates, and Relayout needs both the recorded placements and that layer.
    BuildControls();
    BuildMenus();
    BuildSprites();
    // The developer panel is only built when Wanted says so; otherwise developer_ stays null and
    // every lookup falls back to the main controls.
    if (DeveloperPanel::Wanted()) {
        developer_ = new DeveloperPanel(this, *game_, [this](const std::function<void()>& body) { Trap(body); });
        developer_->show();
    }
    Relayout();

    // Loading runs only after every control, menu action and sprite exists, since it may draw and
    // set captions; it is trapped like any user action.
    Trap([&] { game_->Load(commandLine.toStdString()); });
}

FFun::~FFun() = default;

// Fits the design to 80% of the available width and 85% of the height, with 40 pixels added to the
// design height, using a factor clamped to 0.5..1.6. An empty available size keeps the factor at
// 1. For a 1000 by 600 pixel design on a 1920 by 1080 screen, the factors are 1.536 and 1.434, so
// the result is 1434 by 861.
QSize FFun::NaturalSize(QSize available) {
    const double designW = double(layout::DesignWidth) / layout::TwipsPerPixel;
    const double designH = double(layout::DesignHeight) / layout::TwipsPerPixel;
    double f = 1.0;
    if (available.width() > 0 && available.height() > 0)
        f = std::clamp(std::min(available.width() * 0.8 / designW, available.height() * 0.85 / (designH + 40)),
                       0.5, 1.6);
    return QSize(int(std::lround(designW * f)), int(std::lround(designH * f)));
}

// Widgets are keyed by control and index. Only index 0 takes the control's name as its object
// name, so indexed copies such as prisoner captions keep the names their builder gave.
void FFun::Register(Control c, QWidget* widget, int index) {
    widgets_[{Key(c), index}] = widget;
    if (index == 0) widget->setObjectName(QString::fromUtf8(ControlName(c)));
}

// Menu actions are keyed by control alone and have no index.
void FFun::Register(Control c, QAction* action) {
    actions_[Key(c)] = action;
    action->setObjectName(QString::fromUtf8(ControlName(c)));
}

// Only records the placement; Relayout applies the font and geometry on every resize.
void FFun::Place(QWidget* widget, const TwipRect& place, int fontTwips, bool bold, bool autoSize) {
    placements_.push_back({widget, place, fontTwips, bold, autoSize});
}

// With tab focus only, a mouse click on a button does not move keyboard focus to it. With
// autoDefault off, Enter never presses it.
QPushButton* FFun::AddButton(Control c, const QString& caption, const TwipRect& place) {
    auto* b = new QPushButton(caption, surface_);
    b->setFocusPolicy(Qt::TabFocus);
    b->setAutoDefault(false);
    Register(c, b);
    Place(b, place, layout::FontButton);
    return b;
}

// Labels are not registered here; callers register the ones the Game must reach.
QLabel* FFun::AddLabel(const QString& objectName, const QString& text, const TwipRect& place, int fontTwips,
                       bool autoSize) {
    auto* l = new QLabel(text, surface_);
    l->setObjectName(objectName);
    Place(l, place, fontTwips, false, autoSize);
    return l;
}

// Builds six hidden, auto-sized captions at indexes 1..6, named like "CPlbl(3)" and registered
// under `caption` with that index; element 0 of `labels` stays unused. A seventh label, registered
// under `extra`, holds the note.
void FFun::AddPrisonerCaptions(Control caption, TwipRect (*place)(int), std::array<QLabel*, 7>& labels,
                               Control extra, const TwipRect& extraPlace) {
    for (int i = 1; i <= 6; ++i) {
        auto* label = AddLabel(QStringLiteral("%1(%2)").arg(QString::fromUtf8(ControlName(caption))).arg(i), QString(),
                               place(i), layout::FontSmall, true);
        Fill(label, colour::PrisonerCaption);
        label->setAlignment(Qt::AlignCenter);
        label->hide();
        labels[std::size_t(i)] = label;
        Register(caption, label, i);
    }
    auto* note = AddLabel(QString(), QString(), extraPlace, layout::FontSmall);
    Register(extra, note);
    // Fill switches background filling on, so it is switched off again on the next line, leaving
    // the note see-through with only its red text painted.
    Fill(note, Qt::transparent, QColor(200, 0, 0));
    note->setAutoFillBackground(false);
}

// Creates the board surface as the central widget and, on it, every control, area by area. Each
// control is placed in twips and is only sized later by Relayout.
void FFun::BuildControls() {
    using namespace layout;
    surface_ = new BoardSurface(this);
    setCentralWidget(surface_);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, colour::Window);
    setPalette(pal);

    // Title area.
    auto* slogan = AddLabel(QStringLiteral("lblUltimate"), SloganText(), lblUltimate, FontSlogan);
    slogan->setAlignment(Qt::AlignCenter);
    QFont sf = slogan->font();
    sf.setItalic(true);
    slogan->setFont(sf);
    AddLabel(QStringLiteral("Label6"), QStringLiteral("TM"), Label6, FontSmall)->setAlignment(Qt::AlignLeft |
                                                                                                 Qt::AlignTop);
    AddButton(Control::cmdOrder, QStringLiteral("How to Order a Real Set"), cmdOrder);

    // Lost-prisoner row.
    AddLabel(QStringLiteral("lblCCaptures"), QStringLiteral("Your pieces captured by opponent."), lblCCaptures,
             FontNormal)
        ->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    AddPrisonerCaptions(Control::CPlbl, layout::CPlbl, cpLabels_, Control::lblCExtraCaptures, lblCExtraCaptures);

    // Comments and refresh.
    comments_ = new QPlainTextEdit(surface_);
    Register(Control::txtComments, comments_);
    comments_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Place(comments_, txtComments, FontNormal);
    // settingComments_ is raised while SetCaption fills the box, so only the user's own edits
    // reach CommentsEdited, each time as the whole text with CR LF line ends.
    connect(comments_, &QPlainTextEdit::textChanged, this, [this] {
        if (settingComments_) return;
        Trap([&] { game_->CommentsEdited(FromQt(comments_->toPlainText())); });
    });
    AddButton(Control::cmdRefreshScreen, QStringLiteral("Refresh Screen"), cmdRefreshScreen);

    // Info booth.
    auto* booth = new ClickLabel(QStringLiteral("Info Booth: Click here or drag pieces here for information."),
                                 surface_);
    Register(Control::lblInfoBooth, booth);
    Fill(booth, colour::InfoBooth);
    booth->setWordWrap(true);
    booth->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    booth->setMargin(4);
    booth->setCursor(Qt::PointingHandCursor);
    Place(booth, lblInfoBooth, FontNormal, true);
    auto* question = new ClickLabel(QStringLiteral("?"), surface_);
    Register(Control::Label10, question);
    Fill(question, colour::InfoBooth, QColor(255, 255, 255));
    question->setAlignment(Qt::AlignCenter);
    question->setCursor(Qt::PointingHandCursor);
    Place(question, Label10, FontQuestion, true);
    // The booth and its "?" share one handler, which calls the same OnInfoBooth as Help > Info.
    booth->OnClick = [this] { Trap([&] { game_->OnInfoBooth(); }); };
    question->OnClick = booth->OnClick;

    // Tender box and exchange buttons.
    auto* tender = new QFrame(surface_);
    tender->setObjectName(QStringLiteral("lblHTenders"));
    Fill(tender, colour::TenderBox);
    tender->setFrameShape(QFrame::Box);
    Place(tender, lblHTenders, FontNormal);
    // The text label lies on the same rectangle as the framed box and is created after it, so it
    // paints over the frame.
    auto* tenderText = AddLabel(QStringLiteral("Label9"), QStringLiteral("Drag Prisoners here to exchange."),
                                lblHTenders, FontNormal);
    tenderText->setWordWrap(true);
    tenderText->setAlignment(Qt::AlignCenter);
    tenderText->setMargin(3);
    AddButton(Control::cmdExch, QStringLiteral("Exchange"), cmdExch);
    AddButton(Control::cmdExchCancel, QStringLiteral("Cancel"), cmdExchCancel);
    AddButton(Control::cmdExchRefuse, QStringLiteral("Refuse"), cmdExchRefuse);

    // Held-prisoner row.
    AddPrisonerCaptions(Control::HPlbl, layout::HPlbl, hpLabels_, Control::lblHExtraCaptures, lblHExtraCaptures);

    // Prompt pane.
    prompt_ = new QPlainTextEdit(surface_);
    Register(Control::lblPrompt, prompt_);
    prompt_->setReadOnly(true);
    prompt_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    prompt_->setFocusPolicy(Qt::NoFocus);
    Fill(prompt_, Qt::white);
    Place(prompt_, lblPrompt, FontNormal);

    // Navigation row.
    auto* first = AddButton(Control::Command5, QStringLiteral("|<<"), Command5);
    auto* back = AddButton(Control::cmdBackward, QStringLiteral("Backward"), cmdBackward);
    rowBox_ = new QLineEdit(surface_);
    Register(Control::txtCurSub, rowBox_);
    // The row box only shows the selected row number; it can neither be typed in nor focused.
    rowBox_->setReadOnly(true);
    rowBox_->setAlignment(Qt::AlignCenter);
    rowBox_->setFocusPolicy(Qt::NoFocus);
    rowBox_->setText(QStringLiteral("0"));
    Fill(rowBox_, colour::RowBox);
    Place(rowBox_, txtCurSub, FontNormal);
    auto* forward = AddButton(Control::cmdForward, QStringLiteral("Forward"), cmdForward);
    auto* last = AddButton(Control::Command4, QStringLiteral(">>|"), Command4);
    connect(first, &QPushButton::clicked, this, [this] { Trap([&] { game_->OnFirstRow(); }); });
    connect(back, &QPushButton::clicked, this, [this] { Trap([&] { game_->OnBackward(); }); });
    connect(forward, &QPushButton::clicked, this, [this] { Trap([&] { game_->OnForward(); }); });
    connect(last, &QPushButton::clicked, this, [this] { Trap([&] { game_->OnLastRow(); }); });
    // Connects the button already registered at index 0 for `c` to a Game member function. For a
    // control not yet added, widgets_[] would insert a null entry, so each call must follow its
    // AddButton.
    auto click = [this](Control c, void (Game::*handler)()) {
        connect(static_cast<QPushButton*>(widgets_[{Key(c), 0}]), &QPushButton::clicked, this,
                [this, handler] { Trap([&] { (game_.get()->*handler)(); }); });
    };
    click(Control::cmdRefreshScreen, &Game::OnRefreshScreen);
    click(Control::cmdExch, &Game::OnExchange);
    click(Control::cmdExchCancel, &Game::OnExchangeCancel);
    click(Control::cmdExchRefuse, &Game::OnExchangeRefuse);

    // Game name, type and the computer's button in its progress box.
    auto* name = AddLabel(QString(), QString(), lblGameName, FontNormal);
    Register(Control::lblGameName, name);
    name->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    auto* type = AddLabel(QString(), QString(), lblGameType, FontNormal);
    Register(Control::lblGameType, type);
    type->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The progress box is what ShowProgress drives while the computer chooses its move.
    progress_ = new ProgressBox(surface_);
    Register(Control::pbSelectProgress, progress_);
    Place(progress_, pbSelectProgress, FontNormal);
    AddButton(Control::cmdCompMove, QStringLiteral("Computer Move"), cmdCompMove);
    AddButton(Control::cmdResign, QStringLiteral("Resign"), cmdResign);
    click(Control::cmdCompMove, &Game::OnComputerMove);
    click(Control::cmdResign, &Game::OnResign);

    // Maker's address and copyright line.
    auto* web = AddLabel(QStringLiteral("lblWebAddress"), WebAddressText(), lblWebAddress, FontSmall);
    web->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    web->setWordWrap(true);
    AddLabel(QStringLiteral("Label7"), CopyrightText(), Label7, FontSmall)->setAlignment(Qt::AlignLeft |
                                                                                         Qt::AlignVCenter);
}

// Each menu gets a separator before the item at position separatorBefore: File gets one before
// Exit (4) and Edit one after Do Move Over (1). Help passes -1, which no position matches.
void FFun::BuildMenus() {
    struct Item {
        Control control;
        const char* caption;
    };
    auto addMenu = [this](const char* title, std::initializer_list<Item> items, int separatorBefore) {
        QMenu* menu = menuBar()->addMenu(QString::fromUtf8(title));
        int n = 0;
        for (const Item& item : items) {
            if (n++ == separatorBefore) menu->addSeparator();
            QAction* a = menu->addAction(QString::fromUtf8(item.caption));
            Register(item.control, a);
        }
        return menu;
    };
    addMenu("&File",
            {{Control::mnuFileStartGame, "S&tart New Game"},
             {Control::mnuFileLoadGame, "&Load Game"},
             {Control::mnuFileSave, "&Save Game"},
             {Control::mnuFileSaveAS, "Save Game &As"},
             {Control::mnuFileExit, "E&xit"}},
            4);
    addMenu("&Edit",
            {{Control::mnuEditMoveOver, "Do Move Over"},
             {Control::mnuEditCopy, "Copy Game to Clipboard"},
             {Control::mnuEditPaste, "Paste Game from Clipboard"},
             {Control::mnuEditRefresh, "Refresh Screen"}},
            1);
    addMenu("&Help",
            {{Control::mnuHelpInfo, "&Info"},
             {Control::mnuHelpFlip, "&Flipping Pieces"},
             {Control::mnuHelpExample, "E&xample Game"},
             {Control::mnuHelpOrder, "&Ordering a Real Set"},
             {Control::mnuHelpEmail, "&How to play &Email games"},
             {Control::mnuHelpDevelopment, "&Vortana Development"},
             {Control::mnuHelpAbout, "&About Vortana"}},
            -1);

    // Each menu handler runs through Trap, just as the buttons do.
    auto on = [this](Control c, std::function<void()> body) {
        connect(actions_[Key(c)], &QAction::triggered, this, [this, body] { Trap(body); });
    };
    on(Control::mnuEditMoveOver, [this] { game_->OnDoMoveOver(); });
    on(Control::mnuEditRefresh, [this] { game_->OnRefreshScreen(); });
    on(Control::mnuHelpInfo, [this] { game_->OnInfoBooth(); });
    // Exit closes the window, which reaches closeEvent and so also closes the developer panel.
    on(Control::mnuFileExit, [this] { close(); });
}

// Every slot gets a hit-target label, parked and hidden, plus a face sprite and a hidden-face
// sprite on the layer. Creating the labels first and then raising the layer keeps every label
// below it.
void FFun::BuildSprites() {
    using namespace layout;
    const TwipRect park{ParkLeft, ParkTop, FaceWidth, FaceHeight};
    // Sprites are painted by one layer over every control; hit targets lie
    // just below it, over everything else.
    for (int i = 1; i <= SpriteCollection::Count; ++i) {
        auto* label = new PieceLabel(i, surface_);
        label->OnPress = [this](int slot, QPointF at) { LabelPressed(slot, at); };
        label->OnDrag = [this](int slot, QPointF at, bool held) { LabelDragged(slot, at, held); };
        label->OnRelease = [this](int slot, QPointF at) { LabelReleased(slot, at); };
        label->OnDoubleClick = [this](int slot) { LabelDoubleClicked(slot); };
        labels_[std::size_t(i)] = label;
        // The park position marks a label as off the board: PositionLabelWidget hides any label
        // whose left is ParkLeft.
        labelPlace_[std::size_t(i)] = QPoint(ParkLeft, ParkTop);
        label->hide();
    }
    layer_ = new SpriteLayer(surface_);
    layer_->raise();
    for (int i = 1; i <= SpriteCollection::Count; ++i) {
        faceSprites_(i).Create(layer_, FacePictureName(i), FaceBase(i), park);
        hiddenSprites_(i).Create(layer_, HiddenPictureName(i), HiddenBase(i), park);
    }
}

// Recomputes the scale from the surface size and maps every recorded placement. Auto-sized widgets
// keep their own size and are only moved to the mapped top-left corner.
void FFun::Relayout() {
    scale_ = FitWindow(surface_->size());
    surface_->SetScale(scale_);
    layer_->setGeometry(surface_->rect());
    layer_->SetScale(scale_);
    for (const Placement& p : placements_) {
        p.widget->setFont(scale_.Font(p.fontTwips, p.bold));
        if (p.autoSize) {
            p.widget->adjustSize();
            const QRect r = scale_.Map(p.place);
            p.widget->move(r.topLeft());
        } else {
            p.widget->setGeometry(scale_.Map(p.place));
        }
    }
    // Hit targets are repositioned too, as their pixel geometry comes from the same scale.
    for (int i = 1; i <= SpriteCollection::Count; ++i) PositionLabelWidget(i);
}

// ---- Error trap ------------------------------------------------------------------------------

void FFun::Trap(const std::function<void()>& body) {
    // Without a Game nothing runs; otherwise the body runs through the Game's Guarded.
    if (!game_) return;
    game_->Guarded(body);
}

// ---- Window events ----------------------------------------------------------------------------

bool FFun::event(QEvent* e) {
    // The first activation or show schedules ActivateGame with a zero timer, so it runs after the
    // current event is finished. Both may fire, and activated_ keeps the Game's Activate to a
    // single call.
    if (e->type() == QEvent::WindowActivate && !activated_)
        QTimer::singleShot(0, this, [this] { ActivateGame(); });
    return QMainWindow::event(e);
}

void FFun::showEvent(QShowEvent* e) {
    QMainWindow::showEvent(e);
    if (!activated_) QTimer::singleShot(0, this, [this] { ActivateGame(); });
}

void FFun::ActivateGame() {
    if (activated_) return;
    activated_ = true;
    Trap([&] { game_->Activate(); });
}

void FFun::resizeEvent(QResizeEvent* e) {
    QMainWindow::resizeEvent(e);
    // Relayout is trapped like user actions, since a resize can arrive at any time, including
    // during construction.
    Trap([&] { Relayout(); });
}

void FFun::closeEvent(QCloseEvent* e) {
    // The developer panel is a separate tool window, so it is closed together with the main
    // window; the close itself is never refused here.
    if (developer_) developer_->close();
    e->accept();
}

// ---- Hit targets and sprites ------------------------------------------------------------------

void FFun::PositionLabelWidget(int slot) {
    // A parked label (left equal to ParkLeft) is hidden; any other label is sized LabelWidth by
    // LabelHeight twips at its recorded corner.
    PieceLabel* label = labels_[std::size_t(slot)];
    const QPoint at = labelPlace_[std::size_t(slot)];
    if (at.x() == layout::ParkLeft) {
        label->hide();
        return;
    }
    label->setGeometry(scale_.Map(TwipRect{at.x(), at.y(), layout::LabelWidth, layout::LabelHeight}));
    label->show();
}

void FFun::MoveLabel(int slot, int left, int top) {
    labelPlace_[std::size_t(slot)] = QPoint(left, top);
    PositionLabelWidget(slot);
    // The target that moved last lies on top, as its picture does; the sprite
    // layer stays above them all.
    labels_[std::size_t(slot)]->stackUnder(layer_);
}

// Parking stores the park corner, so later relayouts keep the label hidden.
void FFun::ParkLabel(int slot) {
    labelPlace_[std::size_t(slot)] = QPoint(layout::ParkLeft, layout::ParkTop);
    labels_[std::size_t(slot)]->hide();
}

// Parks the face sprite and its hit target; the slot's hidden-face sprite is left where it is.
void FFun::ParkImage(int slot) {
    ParkLabel(slot);
    faceSprites_(slot).Park();
}

// The hit target sits LabelOffsetX and LabelOffsetY twips from the picture's corner. Without a hit
// target, the label is parked so the piece cannot be grabbed.
void FFun::ShowAt(int slot, const TwipRect& place, bool hitTarget) {
    if (hitTarget)
        MoveLabel(slot, place.Left + layout::LabelOffsetX, place.Top + layout::LabelOffsetY);
    else
        ParkLabel(slot);
    faceSprites_(slot).Move(place.Left, place.Top);
}

// Maps the face sprite's centre from twips to surface pixels, then into `widget`'s own
// coordinates.
QPoint FFun::SpriteCentreIn(const QWidget* widget, int slot) const {
    const TwipRect& r = faceSprites_(slot).Place();
    const QPointF c = scale_.Map(r.Left + r.Width / 2.0, r.Top + r.Height / 2.0);
    return widget->mapFrom(surface_, c.toPoint());
}

// Looks in the main window's controls first, then on the developer panel when it exists; returns
// nullptr when neither has the control.
QWidget* FFun::ControlWidget(Control c, int index) const {
    auto it = widgets_.find({Key(c), index});
    if (it != widgets_.end()) return it->second;
    return developer_ ? developer_->Widget(c) : nullptr;
}

QAction* FFun::MenuAction(Control c) const {
    auto it = actions_.find(Key(c));
    return it == actions_.end() ? nullptr : it->second;
}

QString FFun::PromptShown() const { return prompt_->toPlainText(); }

// ---- Drawing ---------------------------------------------------------------------------------------

void FFun::HighLine(int dragSquare) { surface_->SetOutline(dragSquare); }

// Draws a whole position in stages. It parks every unused picture, colours the squares, puts
// reserve pieces and prisoners in their fixed places and updates the prisoner captions. It then
// stacks the board pieces back to front and finally hides the captions if asked.
void FFun::DrawPosition(const PositionDrawing& d) {
    using namespace layout;
    // Park every picture the drawing does not use.
    std::array<bool, 33> faceUsed{}, hiddenUsed{};
    // The used flags are indexed by image 1..32, with element 0 unused. Faces and hidden faces are
    // tracked apart, since each slot has one sprite of each. Only visible pieces with an image in
    // range count as used.
    for (int p = 1; p <= PieceCount; ++p) {
        const PieceDrawing& pd = d.Pieces[std::size_t(p)];
        if (!pd.Visible() || pd.Image < 1 || pd.Image > 32) continue;
        (pd.HiddenFace ? hiddenUsed : faceUsed)[std::size_t(pd.Image)] = true;
    }
    for (int i = 1; i <= SpriteCollection::Count; ++i) {
        // ParkImage also parks the slot's hit target, so an unused face cannot be grabbed.
        if (!faceUsed[std::size_t(i)]) ParkImage(i);
        if (!hiddenUsed[std::size_t(i)]) hiddenSprites_(i).Park();
    }

    for (int k = 0; k < SquareCount; ++k) surface_->SetSquareColour(k, SquareFill(d.Squares[std::size_t(k)]));

    // Reserve and prisoners: fixed places that never overlap.
    for (int p = 1; p <= PieceCount; ++p) {
        const PieceDrawing& pd = d.Pieces[std::size_t(p)];
        // Reserve slots run 1..12 and prisoner slots 1..6. A piece outside those ranges, with no
        // image in 1..32, or on the board is skipped in this pass.
        if (pd.Image < 1 || pd.Image > 32) continue;
        TwipRect place;
        switch (pd.Place) {
        case PiecePlace::Reserve:
            if (pd.Slot < 1 || pd.Slot > 12) continue;
            place = ReserveSlot(pd.Slot);
            break;
        case PiecePlace::HeldPrisoner:
            if (pd.Slot < 1 || pd.Slot > 6) continue;
            place = HeldSlot(pd.Slot);
            break;
        case PiecePlace::LostPrisoner:
            if (pd.Slot < 1 || pd.Slot > 6) continue;
            place = LostSlot(pd.Slot);
            break;
        default: continue;
        }
        ShowAt(pd.Image, place, pd.HitTarget);
    }
    SetCaption(Control::lblHExtraCaptures, d.HeldExtra);
    SetCaption(Control::lblCExtraCaptures, d.LostExtra);
    // Only non-empty captions are set and shown; an empty one leaves that label's earlier text and
    // visibility as they were.
    for (int i = 1; i <= 6; ++i) {
        if (!d.HeldCaptions[std::size_t(i)].empty()) {
            SetCaption(Control::HPlbl, d.HeldCaptions[std::size_t(i)], i);
            hpLabels_[std::size_t(i)]->show();
        }
        if (!d.LostCaptions[std::size_t(i)].empty()) {
            SetCaption(Control::CPlbl, d.LostCaptions[std::size_t(i)], i);
            cpLabels_[std::size_t(i)]->show();
        }
    }

    // Stacks: from the top row down and from level 1 up, so that nearer rows
    // and higher levels cover the ones behind them. Alternate rows are
    // staggered.
    std::vector<int> board;
    // Board pieces need a square in 0..SquareCount-1 and an image in 1..32.
    for (int p = 1; p <= PieceCount; ++p) {
        const PieceDrawing& pd = d.Pieces[std::size_t(p)];
        if (pd.Place == PiecePlace::Board && pd.Square >= 0 && pd.Square < SquareCount && pd.Image >= 1 &&
            pd.Image <= 32)
            board.push_back(p);
    }
    // Higher squares are drawn first and, on one square, lower levels first. Each ShowAt puts its
    // target on top, so pieces drawn later cover earlier ones. The sort is stable, so pieces tied
    // on square and level keep their piece order.
    std::stable_sort(board.begin(), board.end(), [&](int a, int b) {
        const PieceDrawing& x = d.Pieces[std::size_t(a)];
        const PieceDrawing& y = d.Pieces[std::size_t(b)];
        if (x.Square != y.Square) return x.Square > y.Square;
        return x.Level < y.Level;
    });
    for (int p : board) {
        const PieceDrawing& pd = d.Pieces[std::size_t(p)];
        const TwipRect sq = SquareRect(pd.Square);
        // Rows of four squares alternate. Square 6 is in row 6 / 4 = 1, which is odd, so its
        // pieces start 0.15 square widths in rather than 0.05.
        const bool staggered = (pd.Square / 4) % 2 == 1;
        const int x = sq.Left + int(std::lround((staggered ? 0.15 : 0.05) * SquareWidthDesign));
        // Each level lifts the picture LevelStep twips: level 2 sits 2 × LevelStep above level 0
        // on the same square.
        const int y = sq.Top + int(std::lround(0.6 * SquareWidthDesign - pd.Level * LevelStep));
        // A hidden face gets no hit target; only its hidden-face sprite is moved.
        if (pd.HiddenFace) {
            ParkLabel(pd.Image);
            hiddenSprites_(pd.Image).Move(x, y);
        } else {
            ShowAt(pd.Image, TwipRect{x, y, FaceWidth, FaceHeight}, pd.HitTarget);
        }
    }

    // Applied last, so it overrides any captions shown earlier in the same drawing.
    if (d.HidePrisonerCaptions) {
        for (int i = 1; i <= 6; ++i) {
            hpLabels_[std::size_t(i)]->hide();
            cpLabels_[std::size_t(i)]->hide();
        }
    }
}

// Removes both sprites of every slot rather than parking them; hit-target labels are left as they
// are.
void FFun::ClearSurface() {
    for (int i = 1; i <= SpriteCollection::Count; ++i) {
        faceSprites_(i).Remove();
        hiddenSprites_(i).Remove();
    }
    surface_->update();
}

// Parks all pictures and re-enables every hit target that SetHitTargetEnabled may have turned off.
void FFun::ParkPieces() {
    for (int i = 1; i <= SpriteCollection::Count; ++i) {
        ParkImage(i);
        hiddenSprites_(i).Park();
        labels_[std::size_t(i)]->setEnabled(true);
    }
}

void FFun::SetHitTargetEnabled(int slot, bool enabled) {
    if (slot < 1 || slot > SpriteCollection::Count) return;
    labels_[std::size_t(slot)]->setEnabled(enabled);
}

// Returns the picture and its target to where LabelPressed recorded them, so it only has meaning
// after a press.
void FFun::PutBack(int slot) {
    if (slot < 1 || slot > SpriteCollection::Count) return;
    MoveLabel(slot, labelStart_.x(), labelStart_.y());
    faceSprites_(slot).Move(spriteStart_.x(), spriteStart_.y());
}

void FFun::OutlineSquare(int square) { HighLine(square); }

// The old face is parked, and the new face takes the place where the pressed piece started, using
// the positions recorded by LabelPressed.
void FFun::ShowTurnedOver(int oldSlot, int newSlot) {
    if (oldSlot < 1 || oldSlot > 32 || newSlot < 1 || newSlot > 32) return;
    ParkImage(oldSlot);
    MoveLabel(newSlot, labelStart_.x(), labelStart_.y());
    faceSprites_(newSlot).Move(spriteStart_.x(), spriteStart_.y());
}

// ---- Gestures -----------------------------------------------------------------------------------

DropPlace FFun::PlaceUnder(int slot) const {
    using namespace layout;
    // The drop place is judged by the centre of the face sprite, not by the pointer.
    const TwipRect& r = faceSprites_(slot).Place();
    const double cx = r.Left + r.Width / 2.0, cy = r.Top + r.Height / 2.0;
    DropPlace place;
    // Square is set only when the centre is inside the board's bounds, and it can still be 16
    // there if the centre falls on no square. The booth and tender box are each tested on their
    // own.
    if (BoardLeft < cx && cx < BoardRight && BoardTop < cy && cy < BoardBottom) place.Square = CalcSquare(cx, cy);
    place.InBooth = lblInfoBooth.Left < cx && cx < lblInfoBooth.Right() && lblInfoBooth.Top < cy &&
                    cy < lblInfoBooth.Bottom();
    place.InTenderBox = lblHTenders.Left < cx && cx < lblHTenders.Right() && lblHTenders.Top < cy &&
                        cy < lblHTenders.Bottom();
    return place;
}

// Presses count only when the Game's InputReady is 1. grabOffset_ holds the press point in twips
// from the picture's corner: at 0.05 pixels per twip, a press 30 pixels into the label gives 600
// twips plus LabelOffsetX.
void FFun::LabelPressed(int slot, QPointF at) {
    Trap([&] {
        if (game_->State().InputReady != 1) return;
        const double s = scale_.PixelsPerTwip();
        grabOffset_ = QPointF(at.x() / s + layout::LabelOffsetX, at.y() / s + layout::LabelOffsetY);
        labelStart_ = labelPlace_[std::size_t(slot)];
        spriteStart_ = QPoint(faceSprites_(slot).Left(), faceSprites_(slot).Top());
        game_->PiecePressed(slot);
    });
}

// The label stays put while dragging, so the picture moves by the pointer's travel since the
// press. The label corner plus the pointer's twips minus grabOffset_ equals the picture's start
// corner plus that travel. The Game hears every drag, whether held or ready or not.
void FFun::LabelDragged(int slot, QPointF at, bool buttonHeld) {
    Trap([&] {
        if (buttonHeld && game_->State().InputReady == 1) {
            const double s = scale_.PixelsPerTwip();
            const QPoint label = labelPlace_[std::size_t(slot)];
            faceSprites_(slot).Move(int(std::lround(label.x() + at.x() / s - grabOffset_.x())),
                                    int(std::lround(label.y() + at.y() / s - grabOffset_.y())));
        }
        game_->PieceDragged(slot, buttonHeld, PlaceUnder(slot));
    });
}

// The release point is ignored; the drop place comes from where the picture now is.
void FFun::LabelReleased(int slot, QPointF) {
    Trap([&] { game_->PieceReleased(slot, PlaceUnder(slot)); });
}

void FFun::LabelDoubleClicked(int slot) {
    Trap([&] { game_->PieceDoubleClicked(slot); });
}

// ---- GameView: messages and controls ---------------------------------------------------------

Answer FFun::ShowMessage(MessageKind kind, const std::string& title, const std::string& text,
                         Answer defaultButton) {
    // Builds an icon-less box with the buttons of `kind`, then maps the clicked standard button
    // back to an Answer.
    QMessageBox box(QMessageBox::NoIcon, DisplayText(title), DisplayText(text), QMessageBox::NoButton, this);
    box.setObjectName(QStringLiteral("VortanaMessage"));
    auto standard = [](Answer a) {
        switch (a) {
        case Answer::OK: return QMessageBox::Ok;
        case Answer::Cancel: return QMessageBox::Cancel;
        case Answer::Yes: return QMessageBox::Yes;
        case Answer::No: return QMessageBox::No;
        }
        return QMessageBox::Ok;
    };
    // The escape answer is OK for an OK box, No for Yes/No, and Cancel for the two kinds with a
    // Cancel button. Closing the box without pressing a button also yields it.
    Answer escape = Answer::OK;
    switch (kind) {
    case MessageKind::OK: box.setStandardButtons(QMessageBox::Ok); break;
    case MessageKind::YesNo:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        escape = Answer::No;
        break;
    case MessageKind::OKCancel:
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        escape = Answer::Cancel;
        break;
    case MessageKind::YesNoCancel:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        escape = Answer::Cancel;
        break;
    }
    // A default button the box lacks, such as Yes on an OK/Cancel box, is ignored, and Qt picks
    // its own default.
    if (box.button(standard(defaultButton))) box.setDefaultButton(standard(defaultButton));
    box.setEscapeButton(standard(escape));
    box.exec();
    QAbstractButton* clicked = box.clickedButton();
    if (clicked == nullptr) return escape;
    switch (box.standardButton(clicked)) {
    case QMessageBox::Ok: return Answer::OK;
    case QMessageBox::Cancel: return Answer::Cancel;
    case QMessageBox::Yes: return Answer::Yes;
    case QMessageBox::No: return Answer::No;
    default: return escape;
    }
}

// A menu action for the control takes priority. Otherwise the widget at `index` is used, and a
// control with neither is ignored.
void FFun::SetEnabled(Control c, bool enabled, int index) {
    if (QAction* a = MenuAction(c)) {
        a->setEnabled(enabled);
        return;
    }
    if (QWidget* w = ControlWidget(c, index)) w->setEnabled(enabled);
}

// Text goes to the menu action if there is one, or else by widget type. The prompt goes through
// ShowPrompt, a plain text edit is filled with settingComments_ raised, and then line edits,
// buttons and labels follow.
void FFun::SetCaption(Control c, const std::string& text, int index) {
    const QString t = DisplayText(text);
    if (QAction* a = MenuAction(c)) {
        a->setText(t);
        return;
    }
    QWidget* w = ControlWidget(c, index);
    if (w == nullptr) {
        // Developer boxes keep their text even when the panel is not built.
        developerTexts_[Key(c)] = text;
        return;
    }
    if (c == Control::lblPrompt) {
        ShowPrompt(text);
    } else if (auto* edit = qobject_cast<QPlainTextEdit*>(w)) {
        // Stops the textChanged handler from sending this text back to the Game as a user edit.
        settingComments_ = true;
        edit->setPlainText(t);
        settingComments_ = false;
    } else if (auto* line = qobject_cast<QLineEdit*>(w)) {
        line->setText(t);
    } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
        button->setText(t);
    } else if (auto* label = qobject_cast<QLabel*>(w)) {
        label->setText(t);
        // Prisoner captions are auto-sized, so they are resized to fit their new text.
        if (c == Control::HPlbl || c == Control::CPlbl) label->adjustSize();
    }
}

void FFun::SetVisible(Control c, bool visible, int index) {
    if (QAction* a = MenuAction(c)) {
        a->setVisible(visible);
        return;
    }
    if (QWidget* w = ControlWidget(c, index)) {
        // The developer panel is shown only when it was asked for.
        if (developer_ && w->window() == developer_ && visible && !developer_->isVisible()) return;
        w->setVisible(visible);
    }
}

void FFun::SetFocus(Control c) {
    if (QWidget* w = ControlWidget(c)) w->setFocus(Qt::OtherFocusReason);
}

// Text edits and labels return CR LF line ends; line edits and buttons return their text
// unchanged. A control with no widget returns what SetCaption last stored for it, or "0", the
// developer boxes' starting text.
std::string FFun::ControlText(Control c) {
    QWidget* w = ControlWidget(c);
    if (auto* edit = qobject_cast<QPlainTextEdit*>(w)) return FromQt(edit->toPlainText());
    if (auto* line = qobject_cast<QLineEdit*>(w)) return line->text().toStdString();
    if (auto* label = qobject_cast<QLabel*>(w)) return FromQt(label->text());
    if (auto* button = qobject_cast<QAbstractButton*>(w)) return button->text().toStdString();
    auto it = developerTexts_.find(Key(c));
    return it == developerTexts_.end() ? std::string("0") : it->second;
}

void FFun::SetWindowEnabled(bool enabled) { setEnabled(enabled); }

// Scrolls back to the top so a new prompt is read from its first line.
void FFun::ShowPrompt(const std::string& text) {
    prompt_->setPlainText(DisplayText(text));
    prompt_->verticalScrollBar()->setValue(0);
}

// ---- GameView: other windows, files, feedback ----------------------------------------------------

void FFun::ShowInfoWindow(int) {
    // The information window arrives with the rules and tutorial window.
}

void FFun::ShowOrderWindow() {
    // The order form arrives with the product texts.
}

void FFun::RunMoveDialog(MoveDialogModel& model) { vortana::ui::RunMoveDialog(this, model); }

void FFun::RunOnboardDialog(OnboardDialogModel& model) { vortana::ui::RunOnboardDialog(this, model); }

// Offers Vortana games first and adds .vor when the name has no suffix. Returns nothing when
// cancelled or when no file was chosen.
std::optional<std::string> FFun::ChooseSaveFile(const std::string& suggestedPath) {
    QFileDialog dialog(this, QString(), DisplayText(suggestedPath),
                       QStringLiteral("Vortana Games(.vor) (*.vor);;Text files(.txt) (*.txt);;All files(*.*) (*)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("vor"));
    dialog.setFileMode(QFileDialog::AnyFile);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return dialog.selectedFiles().first().toStdString();
}

// Only an existing file can be accepted; cancelling returns nothing.
std::optional<std::string> FFun::ChooseOpenFile() {
    QFileDialog dialog(this, QString(), QString(),
                       QStringLiteral("Vortana Games(.vor) (*.vor);;Text files(.txt) (*.txt);;All files(*.*) (*)"));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setDefaultSuffix(QStringLiteral("vor"));
    dialog.setFileMode(QFileDialog::ExistingFile);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return dialog.selectedFiles().first().toStdString();
}

std::string FFun::ClipboardText() { return QGuiApplication::clipboard()->text().toStdString(); }

void FFun::SetClipboardText(const std::string& text) {
    QClipboard* clip = QGuiApplication::clipboard();
    clip->clear();
    clip->setText(QString::fromStdString(text));
}

// Forwards to the progress box that shows the computer's choice.
void FFun::ShowProgress(int done, int total) { progress_->SetProgress(done, total); }

// Runs pending events, including the player's clicks, so their handlers may run inside this call.
void FFun::LetEventsRun() { QCoreApplication::processEvents(); }

void FFun::Beep() { QApplication::beep(); }

}  // namespace vortana::ui
