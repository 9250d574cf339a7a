#include "ui/main/MainWindow.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSaveFile>
#include <QScreen>
#include <QScrollBar>
#include <QSettings>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "play/RecordFiles.h"
#include "ui/art/Artwork.h"
#include "ui/dialogs/DialogSupport.h"
#include "ui/dialogs/MoveDialog.h"
#include "ui/dialogs/NewGameDialog.h"
#include "ui/dialogs/OnboardDialog.h"
#include "ui/dialogs/PlayerInfoDialog.h"
#include "ui/info/InfoWindow.h"
#include "ui/info/OrderForm.h"
#include "ui/main/BoardSurface.h"
#include "ui/main/DeveloperPanel.h"
#include "ui/main/DisplaySlots.h"
#include "ui/main/Widgets.h"

namespace vortana::ui {

namespace {

// Text typed by the user goes back with CR LF line ends, as records keep them.
std::string FromQt(const QString& text) {
    QString s = text;
    s.replace(QChar('\n'), QStringLiteral("\r\n"));
    return s.toStdString();
}

int Key(Control c) { return static_cast<int>(c); }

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

PieceSprite* SpriteCollection::Find(const QString& title) {
    for (int i = 1; i <= Count; ++i)
        if (sprites_[std::size_t(i)].Title == title) return &sprites_[std::size_t(i)];
    return nullptr;
}

int SquareAt(double x, double y) {
    for (int k = 0; k < 16; ++k) {
        const TwipRect r = layout::SquareRect(k);
        if (r.Left < x && x < r.Right() && r.Top < y && y < r.Bottom()) return k;
    }
    return 16;
}

// ---- Construction ------------------------------------------------------------------------

MainWindow::MainWindow(const QString& commandLine, std::unique_ptr<RandomSource> random, QWidget* parent)
    : MainWindow([&random](GameView& view) { return std::make_unique<Game>(view, std::move(random)); }, commandLine,
                 parent) {}

MainWindow::MainWindow(const GameMaker& makeGame, const QString& commandLine, QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("MainWindow"));
    setAcceptDrops(true);
    setWindowTitle(QString::fromUtf8(ApplicationTitle));
    GameView roles{*this, *this, *this, *this};
    game_ = makeGame(roles);
    if (!game_) throw std::invalid_argument("MainWindow needs a play flow to drive");

    BuildControls();
    surface_->setMinimumSize(MinimumSurface());
    BuildMenus();
    BuildSprites();
    if (DeveloperPanel::Wanted()) {
        developer_ = new DeveloperPanel(this, [this](Command command) { RunCommand(command); });
        developer_->show();
    }
    Relayout();

    Trap([&] { game_->Load(commandLine.toStdString()); });
}

MainWindow::~MainWindow() = default;

QSize MainWindow::NaturalSize(QSize available) {
    const double designW = double(layout::DesignWidth) / layout::TwipsPerPixel;
    const double designH = double(layout::DesignHeight) / layout::TwipsPerPixel;
    const double smallest = layout::MinimumPixelsPerTwip * layout::TwipsPerPixel;
    double f = 1.0;
    if (available.width() > 0 && available.height() > 0)
        f = std::clamp(std::min(available.width() * 0.8 / designW, available.height() * 0.85 / (designH + 40)),
                       smallest, 1.6);
    return QSize(int(std::lround(designW * f)), int(std::lround(designH * f)));
}

QSize MainWindow::MinimumSurface() {
    return QSize(int(std::ceil(layout::DesignWidth * layout::MinimumPixelsPerTwip)),
                 int(std::ceil(layout::DesignHeight * layout::MinimumPixelsPerTwip)));
}

void MainWindow::Register(Control c, QWidget* widget, int index) {
    widgets_[{Key(c), index}] = widget;
    if (index != 0) return;
    widget->setObjectName(QString::fromUtf8(ControlName(c)));
    const std::optional<Command> command = CommandOf(c);
    if (!command) return;
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        connect(button, &QAbstractButton::clicked, this, [this, command] { RunCommand(*command); });
    } else if (auto* label = dynamic_cast<ClickLabel*>(widget)) {
        label->OnClick = [this, command] { RunCommand(*command); };
    }
}

void MainWindow::Register(Control c, QAction* action) {
    actions_[Key(c)] = action;
    action->setObjectName(QString::fromUtf8(ControlName(c)));
    if (const std::optional<Command> command = CommandOf(c))
        connect(action, &QAction::triggered, this, [this, command] { RunCommand(*command); });
}

void MainWindow::RunCommand(Command command) {
    const bool ran = game_->Run(command);
    emit CommandRun(command, ran);
}

void MainWindow::Place(QWidget* widget, const TwipRect& place, int fontTwips, bool bold, bool autoSize) {
    placements_.push_back({widget, place, fontTwips, bold, autoSize});
}

QPushButton* MainWindow::AddButton(Control c, const QString& caption, const TwipRect& place) {
    auto* b = new QPushButton(caption, surface_);
    b->setFocusPolicy(Qt::TabFocus);
    b->setAutoDefault(false);
    Register(c, b);
    Place(b, place, layout::FontButton);
    return b;
}

QLabel* MainWindow::AddLabel(const QString& objectName, const QString& text, const TwipRect& place, int fontTwips,
                             bool autoSize) {
    auto* l = new QLabel(text, surface_);
    l->setObjectName(objectName);
    Place(l, place, fontTwips, false, autoSize);
    return l;
}

void MainWindow::AddPrisonerCaptions(Control caption, TwipRect (*place)(int), std::array<QLabel*, 7>& labels,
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
    Fill(note, Qt::transparent, QColor(200, 0, 0));
    note->setAutoFillBackground(false);
}

void MainWindow::BuildControls() {
    surface_ = new BoardSurface(this);
    setCentralWidget(surface_);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, colour::Window);
    setPalette(pal);
    // Made top to bottom: a control made later lies over an earlier one.
    BuildTitleArea();
    BuildCommentsAndBooth();
    BuildTenderBox();
    BuildPromptAndRowButtons();
    BuildGameBox();
}

void MainWindow::BuildTitleArea() {
    using namespace layout;
    auto* slogan = AddLabel(QStringLiteral("Slogan"), SloganText(), Slogan, FontSlogan);
    slogan->setAlignment(Qt::AlignCenter);
    QFont sf = slogan->font();
    sf.setItalic(true);
    slogan->setFont(sf);
    AddLabel(QStringLiteral("TrademarkMark"), QStringLiteral("TM"), TrademarkMark, FontSmall)
        ->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    AddButton(Control::OrderButton, QStringLiteral("How to Order a Real Set"), OrderButton);
    // The lost-prisoner row.
    AddLabel(QStringLiteral("LostPrisonersHeading"), QStringLiteral("Your pieces captured by opponent."),
             LostPrisonersHeading, FontNormal)
        ->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    AddPrisonerCaptions(Control::LostPrisonerCaption, layout::LostCaption, lostCaptions_, Control::LostExtraCaptures,
                        LostExtraCaptures);
}

void MainWindow::BuildCommentsAndBooth() {
    using namespace layout;
    comments_ = new QPlainTextEdit(surface_);
    // A game file dropped on the comments opens, as anywhere else on the window.
    comments_->setAcceptDrops(false);
    Register(Control::CommentsBox, comments_);
    comments_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Place(comments_, CommentsBox, FontNormal);
    connect(comments_, &QPlainTextEdit::textChanged, this, [this] {
        if (settingComments_) return;
        Trap([&] { game_->CommentsEdited(FromQt(comments_->toPlainText())); });
    });
    AddButton(Control::RefreshButton, QStringLiteral("Refresh Screen"), RefreshButton);

    // Info booth.
    auto* booth =
        new ClickLabel(QStringLiteral("Info Booth: Click here or drag pieces here for information."), surface_);
    Register(Control::InfoBooth, booth);
    Fill(booth, colour::InfoBooth);
    booth->setWordWrap(true);
    booth->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    booth->setMargin(4);
    booth->setCursor(Qt::PointingHandCursor);
    Place(booth, InfoBooth, FontNormal, true);
    auto* question = new ClickLabel(QStringLiteral("?"), surface_);
    Register(Control::BoothQuestionMark, question);
    Fill(question, colour::InfoBooth, QColor(255, 255, 255));
    question->setAlignment(Qt::AlignCenter);
    question->setCursor(Qt::PointingHandCursor);
    Place(question, BoothQuestionMark, FontQuestion, true);
}

// The tender box with its buttons, and the held-prisoner row under it.
void MainWindow::BuildTenderBox() {
    using namespace layout;
    auto* tender = new QFrame(surface_);
    tender->setObjectName(QStringLiteral("TenderBox"));
    Fill(tender, colour::TenderBox);
    tender->setFrameShape(QFrame::Box);
    Place(tender, TenderBox, FontNormal);
    auto* tenderText = AddLabel(QStringLiteral("TenderBoxText"), QStringLiteral("Drag Prisoners here to exchange."),
                                TenderBox, FontNormal);
    tenderText->setWordWrap(true);
    tenderText->setAlignment(Qt::AlignCenter);
    tenderText->setMargin(3);
    AddButton(Control::ExchangeButton, QStringLiteral("Exchange"), ExchangeButton);
    AddButton(Control::ExchangeCancelButton, QStringLiteral("Cancel"), ExchangeCancelButton);
    AddButton(Control::ExchangeRefuseButton, QStringLiteral("Refuse"), ExchangeRefuseButton);
    AddPrisonerCaptions(Control::HeldPrisonerCaption, layout::HeldCaption, heldCaptions_, Control::HeldExtraCaptures,
                        HeldExtraCaptures);
}

void MainWindow::BuildPromptAndRowButtons() {
    using namespace layout;
    prompt_ = new QPlainTextEdit(surface_);
    Register(Control::PromptPane, prompt_);
    prompt_->setReadOnly(true);
    prompt_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    prompt_->setFocusPolicy(Qt::NoFocus);
    Fill(prompt_, Qt::white);
    Place(prompt_, PromptPane, FontNormal);

    // Navigation row.
    AddButton(Control::FirstRowButton, QStringLiteral("|<<"), FirstRowButton);
    AddButton(Control::BackwardButton, QStringLiteral("Backward"), BackwardButton);
    rowBox_ = new QLineEdit(surface_);
    Register(Control::ShownRowBox, rowBox_);
    rowBox_->setReadOnly(true);
    rowBox_->setAlignment(Qt::AlignCenter);
    rowBox_->setFocusPolicy(Qt::NoFocus);
    rowBox_->setText(QStringLiteral("0"));
    Fill(rowBox_, colour::RowBox);
    Place(rowBox_, ShownRowBox, FontNormal);
    AddButton(Control::ForwardButton, QStringLiteral("Forward"), ForwardButton);
    AddButton(Control::LastRowButton, QStringLiteral(">>|"), LastRowButton);
}

// The game's name and type, the computer's button in its progress box,
// Resign, and the maker's address and copyright line.
void MainWindow::BuildGameBox() {
    using namespace layout;
    auto* name = AddLabel(QString(), QString(), GameNameLabel, FontNormal);
    Register(Control::GameNameLabel, name);
    name->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    auto* type = AddLabel(QString(), QString(), GameTypeLabel, FontNormal);
    Register(Control::GameTypeLabel, type);
    type->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    progress_ = new ProgressBox(surface_);
    Register(Control::ComputerProgress, progress_);
    Place(progress_, ComputerProgress, FontNormal);
    AddButton(Control::ComputerMoveButton, QStringLiteral("Computer Move"), ComputerMoveButton);
    AddButton(Control::ResignButton, QStringLiteral("Resign"), ResignButton);
    auto* web = AddLabel(QStringLiteral("WebAddress"), WebAddressText(), WebAddress, FontSmall);
    web->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    web->setWordWrap(true);
    AddLabel(QStringLiteral("CopyrightLine"), CopyrightText(), CopyrightLine, FontSmall)
        ->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

void MainWindow::BuildMenus() {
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
            {{Control::StartNewGameItem, "S&tart New Game"},
             {Control::LoadGameItem, "&Load Game"},
             {Control::SaveGameItem, "&Save Game"},
             {Control::SaveGameAsItem, "Save Game &As"},
             {Control::ExitItem, "E&xit"}},
            4);
    addMenu("&Edit",
            {{Control::DoMoveOverItem, "Do Move Over"},
             {Control::CopyGameItem, "Copy Game to Clipboard"},
             {Control::PasteGameItem, "Paste Game from Clipboard"},
             {Control::RefreshScreenItem, "Refresh Screen"}},
            1);
    addMenu("&View", {{Control::ShowLegalMovesItem, "Show &Legal Moves"}}, -1);
    // The check mark shows what the game holds, also when the click came while
    // the game took no input.
    QAction* legalMoves = MenuAction(Control::ShowLegalMovesItem);
    legalMoves->setCheckable(true);
    connect(legalMoves, &QAction::triggered, this,
            [this, legalMoves] { legalMoves->setChecked(game_->State().Shown.LegalMovesShown); });
    addMenu("&Help",
            {{Control::InfoItem, "&Info"},
             {Control::FlippingPiecesItem, "&Flipping Pieces"},
             {Control::ExampleGameItem, "E&xample Game"},
             {Control::OrderingItem, "&Ordering a Real Set"},
             {Control::EmailGamesItem, "&How to play &Email games"},
             {Control::DevelopmentItem, "&Vortana Development"},
             {Control::AboutItem, "&About Vortana"}},
            -1);
}

void MainWindow::BuildSprites() {
    using namespace layout;
    const TwipRect park{ParkLeft, ParkTop, FaceWidth, FaceHeight};
    // Sprites are painted by one layer over every control; hit targets lie
    // just below it, over everything else.
    for (int i = 1; i <= SpriteCollection::Count; ++i) {
        auto* label = new PieceHitTarget(i, surface_);
        label->OnPress = [this](int slot, QPointF at) { LabelPressed(slot, at); };
        label->OnDrag = [this](int slot, QPointF at, bool held) { LabelDragged(slot, at, held); };
        label->OnRelease = [this](int slot, QPointF at) { LabelReleased(slot, at); };
        label->OnDoubleClick = [this](int slot) { LabelDoubleClicked(slot); };
        labels_[std::size_t(i)] = label;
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

void MainWindow::Relayout() {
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
    for (int i = 1; i <= SpriteCollection::Count; ++i) PositionLabelWidget(i);
}

// ---- Error trap ------------------------------------------------------------------------------

void MainWindow::Trap(const std::function<void()>& body) {
    if (!game_) return;
    game_->Guarded(body);
}

// ---- Window events ----------------------------------------------------------------------------

bool MainWindow::event(QEvent* e) {
    if (e->type() == QEvent::WindowActivate && !activated_) QTimer::singleShot(0, this, [this] { ActivateGame(); });
    return QMainWindow::event(e);
}

void MainWindow::showEvent(QShowEvent* e) {
    QMainWindow::showEvent(e);
    if (!activated_) QTimer::singleShot(0, this, [this] { ActivateGame(); });
}

void MainWindow::ActivateGame() {
    if (activated_) return;
    activated_ = true;
    Trap([&] { game_->Activate(); });
}

void MainWindow::resizeEvent(QResizeEvent* e) {
    QMainWindow::resizeEvent(e);
    Trap([&] { Relayout(); });
}

void MainWindow::closeEvent(QCloseEvent* e) {
    if (!exitApproved_ && !game_->CloseRequested()) {
        e->ignore();
        return;
    }
    exitApproved_ = true;
    if (developer_) developer_->close();
    e->accept();
}

namespace {

// The one local game file a drag carries, or nothing.
std::optional<QString> DraggedGameFile(const QMimeData* data) {
    if (data == nullptr || !data->hasUrls() || data->urls().size() != 1) return std::nullopt;
    const QUrl url = data->urls().first();
    if (!url.isLocalFile()) return std::nullopt;
    const QString path = url.toLocalFile();
    if (!IsGameFileName(path.toStdString())) return std::nullopt;
    return path;
}

}  // namespace

void MainWindow::dragEnterEvent(QDragEnterEvent* e) {
    if (DraggedGameFile(e->mimeData())) {
        e->acceptProposedAction();
    } else {
        e->ignore();
    }
}

void MainWindow::dropEvent(QDropEvent* e) {
    const std::optional<QString> path = DraggedGameFile(e->mimeData());
    if (!path) {
        e->ignore();
        return;
    }
    e->acceptProposedAction();
    // Opened once the drop is over, so that the drag source is not kept waiting on our questions.
    const std::string file = path->toStdString();
    QTimer::singleShot(0, this, [this, file] { Trap([&] { game_->FileDropped(file); }); });
}

// ---- Hit targets and sprites ------------------------------------------------------------------

void MainWindow::PositionLabelWidget(int slot) {
    PieceHitTarget* label = labels_[std::size_t(slot)];
    const QPoint at = labelPlace_[std::size_t(slot)];
    if (at.x() == layout::ParkLeft) {
        label->hide();
        return;
    }
    label->setGeometry(scale_.Map(TwipRect{at.x(), at.y(), layout::LabelWidth, layout::LabelHeight}));
    label->show();
}

void MainWindow::MoveLabel(int slot, int left, int top) {
    labelPlace_[std::size_t(slot)] = QPoint(left, top);
    PositionLabelWidget(slot);
    // The target that moved last lies on top, as its picture does; the sprite
    // layer stays above them all.
    labels_[std::size_t(slot)]->stackUnder(layer_);
}

void MainWindow::ParkLabel(int slot) {
    labelPlace_[std::size_t(slot)] = QPoint(layout::ParkLeft, layout::ParkTop);
    labels_[std::size_t(slot)]->hide();
}

void MainWindow::ParkImage(int slot) {
    ParkLabel(slot);
    faceSprites_(slot).Park();
}

void MainWindow::ShowAt(int slot, const TwipRect& place, bool hitTarget) {
    if (hitTarget)
        MoveLabel(slot, place.Left + layout::LabelOffsetX, place.Top + layout::LabelOffsetY);
    else
        ParkLabel(slot);
    faceSprites_(slot).Move(place.Left, place.Top);
}

QPoint MainWindow::SpriteCentreIn(const QWidget* widget, int slot) const {
    const TwipRect& r = faceSprites_(slot).Place();
    const QPointF c = scale_.Map(r.Left + r.Width / 2.0, r.Top + r.Height / 2.0);
    return widget->mapFrom(surface_, c.toPoint());
}

QWidget* MainWindow::ControlWidget(Control c, int index) const {
    auto it = widgets_.find({Key(c), index});
    if (it != widgets_.end()) return it->second;
    return developer_ ? developer_->Widget(c) : nullptr;
}

QAction* MainWindow::MenuAction(Control c) const {
    auto it = actions_.find(Key(c));
    return it == actions_.end() ? nullptr : it->second;
}

QString MainWindow::PromptShown() const { return prompt_->toPlainText(); }

// ---- Drawing ---------------------------------------------------------------------------------------

void MainWindow::DrawPosition(const PositionDrawing& d) {
    ParkUnusedPictures(d);
    for (int k = 0; k < SquareCount; ++k) surface_->SetSquareColour(k, SquareFill(d.Squares[std::size_t(k)]));
    PlaceOffBoardPieces(d);
    ShowPrisonerCaptions(d);
    PlaceStacks(d);
    if (d.HidePrisonerCaptions) {
        for (int i = 1; i <= 6; ++i) {
            heldCaptions_[std::size_t(i)]->hide();
            lostCaptions_[std::size_t(i)]->hide();
        }
    }
}

void MainWindow::ParkUnusedPictures(const PositionDrawing& d) {
    std::array<bool, 33> faceUsed{}, hiddenUsed{};
    for (int p = 1; p <= PieceCount; ++p) {
        const PieceDrawing& pd = d.Pieces[std::size_t(p)];
        const int slot = DisplaySlot(p, pd.Face);
        if (!pd.Visible() || slot == 0) continue;
        (pd.HiddenFace ? hiddenUsed : faceUsed)[std::size_t(slot)] = true;
    }
    for (int i = 1; i <= SpriteCollection::Count; ++i) {
        if (!faceUsed[std::size_t(i)]) ParkImage(i);
        if (!hiddenUsed[std::size_t(i)]) hiddenSprites_(i).Park();
    }
}

// Reserve and prisoners: fixed places that never overlap.
void MainWindow::PlaceOffBoardPieces(const PositionDrawing& d) {
    using namespace layout;
    for (int p = 1; p <= PieceCount; ++p) {
        const PieceDrawing& pd = d.Pieces[std::size_t(p)];
        const int slot = DisplaySlot(p, pd.Face);
        if (slot == 0) continue;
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
        ShowAt(slot, place, pd.Draggable);
    }
}

void MainWindow::ShowPrisonerCaptions(const PositionDrawing& d) {
    SetCaption(Control::HeldExtraCaptures, d.HeldExtra);
    SetCaption(Control::LostExtraCaptures, d.LostExtra);
    for (int i = 1; i <= 6; ++i) {
        if (!d.HeldCaptions[std::size_t(i)].empty()) {
            SetCaption(Control::HeldPrisonerCaption, d.HeldCaptions[std::size_t(i)], i);
            heldCaptions_[std::size_t(i)]->show();
        }
        if (!d.LostCaptions[std::size_t(i)].empty()) {
            SetCaption(Control::LostPrisonerCaption, d.LostCaptions[std::size_t(i)], i);
            lostCaptions_[std::size_t(i)]->show();
        }
    }
}

// Stacks: from the top row down and from level 1 up, so that nearer rows and
// higher levels cover the ones behind them. Alternate rows are staggered.
void MainWindow::PlaceStacks(const PositionDrawing& d) {
    using namespace layout;
    std::vector<int> board;
    for (int p = 1; p <= PieceCount; ++p) {
        const PieceDrawing& pd = d.Pieces[std::size_t(p)];
        if (pd.Place == PiecePlace::Board && pd.Square >= 0 && pd.Square < SquareCount && DisplaySlot(p, pd.Face) != 0)
            board.push_back(p);
    }
    std::stable_sort(board.begin(), board.end(), [&](int a, int b) {
        const PieceDrawing& x = d.Pieces[std::size_t(a)];
        const PieceDrawing& y = d.Pieces[std::size_t(b)];
        if (x.Square != y.Square) return x.Square > y.Square;
        return x.Level < y.Level;
    });
    for (int p : board) {
        const PieceDrawing& pd = d.Pieces[std::size_t(p)];
        const int slot = DisplaySlot(p, pd.Face);
        const TwipRect sq = SquareRect(pd.Square);
        const bool staggered = (pd.Square / 4) % 2 == 1;
        const int x = sq.Left + int(std::lround((staggered ? 0.15 : 0.05) * SquareWidthDesign));
        const int y = sq.Top + int(std::lround(0.6 * SquareWidthDesign - pd.Level * LevelStep));
        if (pd.HiddenFace) {
            ParkLabel(slot);
            hiddenSprites_(slot).Move(x, y);
        } else {
            ShowAt(slot, TwipRect{x, y, FaceWidth, FaceHeight}, pd.Draggable);
        }
    }
}

void MainWindow::ClearSurface() {
    for (int i = 1; i <= SpriteCollection::Count; ++i) {
        faceSprites_(i).Remove();
        hiddenSprites_(i).Remove();
    }
    surface_->update();
}

void MainWindow::ResetPieces() {
    for (int i = 1; i <= SpriteCollection::Count; ++i) {
        ParkImage(i);
        hiddenSprites_(i).Park();
        labels_[std::size_t(i)]->setEnabled(true);
    }
}

// Both faces' targets: whichever face the piece shows, it is held or not.
void MainWindow::SetDraggable(int piece, bool draggable) {
    for (int slot = 1; slot <= SpriteCollection::Count; ++slot)
        if (PieceFaceOfSlot(slot).Piece == piece) labels_[std::size_t(slot)]->setEnabled(draggable);
}

void MainWindow::PutBack(const PieceFace& piece) {
    const int slot = DisplaySlot(piece);
    if (slot == 0) return;
    MoveLabel(slot, labelStart_.x(), labelStart_.y());
    faceSprites_(slot).Move(spriteStart_.x(), spriteStart_.y());
}

void MainWindow::OutlineSquare(int square) { surface_->SetOutline(square); }

void MainWindow::ShowLegalSquares(const ReachMap& squares) { surface_->SetLegalSquares(squares); }

void MainWindow::ShowTurnedOver(const PieceFace& pressed, int face) {
    const int oldSlot = DisplaySlot(pressed);
    const int newSlot = DisplaySlot(pressed.Piece, face);
    if (oldSlot == 0 || newSlot == 0) return;
    ParkImage(oldSlot);
    MoveLabel(newSlot, labelStart_.x(), labelStart_.y());
    faceSprites_(newSlot).Move(spriteStart_.x(), spriteStart_.y());
}

// ---- Gestures -----------------------------------------------------------------------------------

DropPlace MainWindow::PlaceUnder(int slot) const {
    using namespace layout;
    const TwipRect& r = faceSprites_(slot).Place();
    const double cx = r.Left + r.Width / 2.0, cy = r.Top + r.Height / 2.0;
    DropPlace place;
    if (BoardLeft < cx && cx < BoardRight && BoardTop < cy && cy < BoardBottom) place.Square = SquareAt(cx, cy);
    place.InBooth = InfoBooth.Left < cx && cx < InfoBooth.Right() && InfoBooth.Top < cy && cy < InfoBooth.Bottom();
    place.InTenderBox = TenderBox.Left < cx && cx < TenderBox.Right() && TenderBox.Top < cy && cy < TenderBox.Bottom();
    return place;
}

void MainWindow::LabelPressed(int slot, QPointF at) {
    Trap([&] {
        if (!game_->State().Shown.InputReady) return;
        const double s = scale_.PixelsPerTwip();
        grabOffset_ = QPointF(at.x() / s + layout::LabelOffsetX, at.y() / s + layout::LabelOffsetY);
        labelStart_ = labelPlace_[std::size_t(slot)];
        spriteStart_ = QPoint(faceSprites_(slot).Left(), faceSprites_(slot).Top());
        game_->PiecePressed(PieceFaceOfSlot(slot));
    });
}

void MainWindow::LabelDragged(int slot, QPointF at, bool buttonHeld) {
    Trap([&] {
        if (buttonHeld && game_->State().Shown.InputReady) {
            const double s = scale_.PixelsPerTwip();
            const QPoint label = labelPlace_[std::size_t(slot)];
            faceSprites_(slot).Move(int(std::lround(label.x() + at.x() / s - grabOffset_.x())),
                                    int(std::lround(label.y() + at.y() / s - grabOffset_.y())));
        }
        game_->PieceDragged(PieceFaceOfSlot(slot), buttonHeld, PlaceUnder(slot));
    });
}

void MainWindow::LabelReleased(int slot, QPointF) {
    Trap([&] { game_->PieceReleased(PieceFaceOfSlot(slot), PlaceUnder(slot)); });
}

void MainWindow::LabelDoubleClicked(int slot) {
    Trap([&] { game_->PieceDoubleClicked(PieceFaceOfSlot(slot)); });
}

// ---- Messages and controls ---------------------------------------------------------

Answer MainWindow::ShowMessage(MessageKind kind, const std::string& title, const std::string& text,
                               Answer defaultButton) {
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

void MainWindow::SetEnabled(Control c, bool enabled, int index) {
    if (QAction* a = MenuAction(c)) {
        a->setEnabled(enabled);
        return;
    }
    if (QWidget* w = ControlWidget(c, index)) w->setEnabled(enabled);
}

void MainWindow::SetChecked(Control c, bool checked) {
    if (QAction* a = MenuAction(c)) {
        a->setCheckable(true);
        a->setChecked(checked);
    }
}

void MainWindow::SetCaption(Control c, const std::string& text, int index) {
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
    if (c == Control::PromptPane) {
        ShowPrompt(text);
    } else if (auto* edit = qobject_cast<QPlainTextEdit*>(w)) {
        settingComments_ = true;
        edit->setPlainText(t);
        // The player goes on writing after what is there.
        if (c == Control::CommentsBox) edit->moveCursor(QTextCursor::End);
        settingComments_ = false;
    } else if (auto* line = qobject_cast<QLineEdit*>(w)) {
        line->setText(t);
    } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
        button->setText(t);
    } else if (auto* label = qobject_cast<QLabel*>(w)) {
        label->setText(t);
        if (c == Control::HeldPrisonerCaption || c == Control::LostPrisonerCaption) label->adjustSize();
    }
}

void MainWindow::SetVisible(Control c, bool visible, int index) {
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

void MainWindow::SetFocus(Control c) {
    if (QWidget* w = ControlWidget(c)) w->setFocus(Qt::OtherFocusReason);
}

std::string MainWindow::ControlText(Control c) {
    QWidget* w = ControlWidget(c);
    if (auto* edit = qobject_cast<QPlainTextEdit*>(w)) return FromQt(edit->toPlainText());
    if (auto* line = qobject_cast<QLineEdit*>(w)) return line->text().toStdString();
    if (auto* label = qobject_cast<QLabel*>(w)) return FromQt(label->text());
    if (auto* button = qobject_cast<QAbstractButton*>(w)) return button->text().toStdString();
    auto it = developerTexts_.find(Key(c));
    return it == developerTexts_.end() ? std::string("0") : it->second;
}

void MainWindow::SetWindowEnabled(bool enabled) { setEnabled(enabled); }

void MainWindow::ShowPrompt(const std::string& text) {
    prompt_->setPlainText(DisplayText(text));
    prompt_->verticalScrollBar()->setValue(0);
}

// ---- Other windows, files, feedback ----------------------------------------------------

void MainWindow::ShowInfoWindow(const InfoPage& page) {
    const InfoRequest request =
        page.ForPiece() ? InfoRequest::ForPiece(page.Piece, page.Phase, page.LocalSide, page.ShownRow, page.LastRow)
                        : InfoRequest::General();
    RunInfoWindow(this, request, scale_.PixelsPerTwip());
}

void MainWindow::ShowOrderWindow() { RunOrderForm(this, scale_.PixelsPerTwip()); }

void MainWindow::CloseWindow() {
    exitApproved_ = true;
    close();
}

// The dialogs open at the window's own scale: their pieces and texts are as
// large as the board's, whatever the window's size or the screen's density.
void MainWindow::RunMoveDialog(MoveDialogModel& model) {
    vortana::ui::RunMoveDialog(this, model, scale_.PixelsPerTwip());
}

void MainWindow::RunOnboardDialog(OnboardDialogModel& model) {
    vortana::ui::RunOnboardDialog(this, model, scale_.PixelsPerTwip());
}

void MainWindow::RunNewGameDialog(NewGameDialogModel& model) { vortana::ui::RunNewGameDialog(this, model); }

void MainWindow::RunPlayerInfoDialog(PlayerInfoDialogModel& model) { vortana::ui::RunPlayerInfoDialog(this, model); }

std::optional<std::string> MainWindow::ChooseSaveFile(const std::string& suggestedPath) {
    QFileDialog dialog(this, QString(), DisplayText(suggestedPath),
                       QStringLiteral("Vortana Games(.vor) (*.vor);;Text files(.txt) (*.txt);;All files(*.*) (*)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("vor"));
    dialog.setFileMode(QFileDialog::AnyFile);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return dialog.selectedFiles().first().toStdString();
}

std::optional<std::string> MainWindow::ChooseOpenFile() {
    QFileDialog dialog(this, QString(), QString(),
                       QStringLiteral("Vortana Games(.vor) (*.vor);;Text files(.txt) (*.txt);;All files(*.*) (*)"));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setDefaultSuffix(QStringLiteral("vor"));
    dialog.setFileMode(QFileDialog::ExistingFile);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return dialog.selectedFiles().first().toStdString();
}

std::string MainWindow::ClipboardText() { return QGuiApplication::clipboard()->text().toStdString(); }

void MainWindow::SetClipboardText(const std::string& text) {
    QClipboard* clip = QGuiApplication::clipboard();
    clip->clear();
    clip->setText(QString::fromStdString(text));
}

std::optional<std::string> MainWindow::WriteTextFile(const std::string& path, const std::string& text) {
    // Written beside the old file and renamed over it only once complete.
    QSaveFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::WriteOnly)) return file.errorString().toStdString();
    if (file.write(text.data(), qint64(text.size())) != qint64(text.size())) {
        const std::string reason = file.errorString().toStdString();
        file.cancelWriting();
        return reason;
    }
    if (!file.commit()) return file.errorString().toStdString();
    return std::nullopt;
}

namespace {
QString SettingKey(Setting setting) {
    switch (setting) {
    case Setting::ShowLegalMoves: return QStringLiteral("View/ShowLegalMoves");
    }
    return QString();
}
}  // namespace

std::optional<bool> MainWindow::StoredSetting(Setting setting) {
    const QSettings settings;
    const QVariant value = settings.value(SettingKey(setting));
    if (!value.isValid() || !value.canConvert<bool>()) return std::nullopt;
    return value.toBool();
}

void MainWindow::StoreSetting(Setting setting, bool value) {
    QSettings settings;
    settings.setValue(SettingKey(setting), value);
}

void MainWindow::ShowProgress(int done, int total) { progress_->SetProgress(done, total); }

void MainWindow::LetEventsRun() { QCoreApplication::processEvents(); }

void MainWindow::Beep() { QApplication::beep(); }

}  // namespace vortana::ui
