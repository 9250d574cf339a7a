/*
 * Assembles the main window's parts, hands them to the play flow as its GameView port, and passes
 * the window's own events on to that flow. The constructor's order matters: the controls and
 * layout come first, the piece board after them, and the dialogs and desktop services last,
 * because the Game is built over references to all of these. Most event handlers run their work
 * through Trap, so a failure goes to the game's guard and does not escape into Qt. The first
 * activation, file drops and the close check each go to the Game once.
 */
#include "ui/main/MainWindow.h"

#include <QAction>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QMenuBar>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "play/RecordFiles.h"
#include "ui/art/Artwork.h"
#include "ui/main/BoardSurface.h"
#include "ui/main/DesktopServices.h"
#include "ui/main/DeveloperPanel.h"
#include "ui/main/Layout.h"
#include "ui/main/Widgets.h"
#include "ui/main/WindowDialogs.h"
#include "ui/main/WindowLayout.h"

namespace vortana::ui {

// ---- Construction ------------------------------------------------------------------------

MainWindow::MainWindow(const QString& fileName, std::unique_ptr<RandomSource> random, QWidget* parent)
    : MainWindow([&random](GameView& view) { return std::make_unique<Game>(view, std::move(random)); }, fileName,
                 parent) {}

MainWindow::MainWindow(const GameMaker& makeGame, const QString& fileName, QWidget* parent)
    : QMainWindow(parent), controls_(this, [this](Command command) { RunCommand(command); }) {
    setObjectName(QStringLiteral("MainWindow"));
    setAcceptDrops(true);
    setWindowTitle(QString::fromUtf8(ApplicationTitle));
    surface_ = new BoardSurface(this);
    setCentralWidget(surface_);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, colour::Window);
    setPalette(pal);

    // The layout builds every control onto the surface and menu bar, and only then can the
    // surface's minimum size and the piece board be set up.
    layout_ = std::make_unique<WindowLayout>(surface_, controls_);
    layout_->Build(menuBar());
    surface_->setMinimumSize(MinimumSurface());
    // Made after every control, so that the pieces lie over them all.
    board_ = std::make_unique<PieceBoard>(surface_, controls_, scale_);
    auto* progress = qobject_cast<ProgressBox*>(controls_.ControlWidget(Control::ComputerProgress));
    desktop_ = std::make_unique<DesktopServices>(this, progress, [this] {
        exitApproved_ = true;
        close();
    });
    dialogs_ = std::make_unique<WindowDialogs>(this, scale_);

    GameView roles{*board_, controls_, *dialogs_, *desktop_};
    game_ = makeGame(roles);
    // Later handlers such as closeEvent and RunCommand use game_ without checking it, so a maker
    // that returns nothing is refused here.
    if (!game_) throw std::invalid_argument("MainWindow needs a play flow to drive");
    board_->ForwardGesturesTo(*game_);
    WireEdits();
    if (DeveloperPanel::Wanted()) {
        developer_ = new DeveloperPanel(this, [this](Command command) { RunCommand(command); });
        controls_.AddDeveloperPanel(developer_);
        developer_->show();
    }
    // Sets the scale before Load, so that whatever Load shows is placed for the surface's current
    // size.
    Relayout();

    // The file's name as the file system knows it, whatever its characters.
    Trap([&] { game_->Load(QFile::encodeName(fileName).toStdString()); });
}

MainWindow::~MainWindow() = default;

// The factor f is the smaller of 80 % of the available width and 85 % of the available height over
// the design's pixel size, with 40 pixels added to the height. It is clamped between the minimum
// scale and 1.6. An empty or zero `available` keeps f at 1, which gives the design's own pixel
// size.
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
    // 13200 × 0.06 = 792 and 9000 × 0.06 = 540, so the surface never shrinks below 792 × 540; ceil
    // rounds up so that it never falls under the minimum scale.
    return QSize(int(std::ceil(layout::DesignWidth * layout::MinimumPixelsPerTwip)),
                 int(std::ceil(layout::DesignHeight * layout::MinimumPixelsPerTwip)));
}

void MainWindow::RunCommand(Command command) {
    const bool ran = game_->Run(command);
    // Emitted whether or not the flow accepted the command.
    emit CommandRun(command, ran);
}

void MainWindow::WireEdits() {
    auto* comments = qobject_cast<QPlainTextEdit*>(controls_.ControlWidget(Control::CommentsBox));
    connect(comments, &QPlainTextEdit::textChanged, this, [this, comments] {
        // Text changes made while the controls report Writing are not passed on, so text the
        // program puts into the box is not sent back to the game as an edit.
        if (controls_.Writing()) return;
        Trap([&] { game_->CommentsEdited(TypedText(comments->toPlainText())); });
    });
    // The check mark shows what the game holds, also when the click came while
    // the game took no input.
    QAction* legalMoves = controls_.MenuAction(Control::ShowLegalMovesItem);
    legalMoves->setCheckable(true);
    // A click has already toggled the mark, so it is reset here to the game's own flag.
    connect(legalMoves, &QAction::triggered, this,
            [this, legalMoves] { legalMoves->setChecked(game_->State().Shown.LegalMovesShown); });
}

void MainWindow::Relayout() {
    // The scale is computed first because the surface, board and layout all read the new scale_.
    scale_ = FitWindow(surface_->size());
    surface_->SetScale(scale_);
    board_->Relayout();
    layout_->Relayout(scale_);
}

// ---- Error trap ------------------------------------------------------------------------------

void MainWindow::Trap(const std::function<void()>& body) {
    // Bodies are dropped while there is no game to guard them.
    if (!game_) return;
    game_->Guarded(body);
}

// ---- Window events ----------------------------------------------------------------------------

bool MainWindow::event(QEvent* e) {
    // Both activation and show schedule ActivateGame; activated_ turns the later call into a
    // no-op. The zero-delay timer makes it run after the current event is handled.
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
    // The desktop's exit path sets exitApproved_ before calling close, so the game's close
    // questions are not asked a second time.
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
    // Only a drag of exactly one URL is taken; several files are refused.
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
    // The path is captured by value because `path` is gone by the time the timer fires.
    QTimer::singleShot(0, this, [this, file] { Trap([&] { game_->FileDropped(file); }); });
}

}  // namespace vortana::ui
