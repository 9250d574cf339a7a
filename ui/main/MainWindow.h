#pragma once
// MainWindow, the main window of Virtual Vortana. It decides nothing about
// the game: it puts its parts together (the controls and their layout, the
// control map, the piece board, the desktop services and the dialogs, which
// play the roles of the play layer's port), builds the play flow (Game) over
// them, and forwards its own events to it: activation, resizing, closing and
// game files dropped on it.

#include <QMainWindow>
#include <QString>
#include <functional>
#include <memory>

#include "play/Game.h"
#include "play/GameView.h"
#include "ui/art/TwipScale.h"
#include "ui/main/ControlMap.h"
#include "ui/main/PieceBoard.h"
#include "ui/main/WindowDialogs.h"

namespace vortana::ui {

class BoardSurface;
class DesktopServices;
class DeveloperPanel;
class WindowLayout;

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    // Builds the play flow the window drives, over the window's port.
    using GameMaker = std::function<std::unique_ptr<Game>(GameView& view)>;

    // `fileName` is the record file the program was started with, exactly as
    // given (empty for none); `random` replaces the clock-seeded source (tests).
    explicit MainWindow(const QString& fileName = QString(), std::unique_ptr<RandomSource> random = nullptr,
                        QWidget* parent = nullptr);
    // The same over a play flow of the caller's making (tests script the computer's choices).
    MainWindow(const GameMaker& makeGame, const QString& fileName = QString(), QWidget* parent = nullptr);
    ~MainWindow() override;

    Game& GameFlow() { return *game_; }
    const GameState& State() const { return game_->State(); }

    // A size that shows the design comfortably on `available` (logical pixels).
    static QSize NaturalSize(QSize available);
    // The smallest drawing surface (logical pixels) at which every text still reads.
    static QSize MinimumSurface();

    // Runs the first activation now if it has not run yet (the window also
    // does so by itself once it is shown).
    void ActivateGame();

    // ---- Its parts, for the tests and tools ------------------------------------------------
    PieceBoard& Board() { return *board_; }
    const PieceBoard& Board() const { return *board_; }
    ControlMap& Controls() { return controls_; }
    const ControlMap& Controls() const { return controls_; }
    WindowDialogs& Dialogs() { return *dialogs_; }
    BoardSurface* Surface() const { return surface_; }
    const TwipScale& Scale() const { return scale_; }

    // Runs a command of a button, menu item or the booth, as a click does.
    void RunCommand(Command command);

signals:
    // After every command the window forwarded: whether a flow ran it.
    void CommandRun(vortana::Command command, bool ran);

protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    // Closing by the title bar or by the desktop runs Exit's questions; the
    // window stays open when they keep the program running.
    void closeEvent(QCloseEvent* event) override;
    // A game file (.vor or .txt) dragged from outside opens as Load Game opens one.
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // Runs an event handler's body; a failure goes to the error report.
    void Trap(const std::function<void()>& body);
    // What the player does to the controls that is not a command: typing
    // comments, and the check mark of Show Legal Moves.
    void WireEdits();
    void Relayout();

    BoardSurface* surface_ = nullptr;
    TwipScale scale_;
    ControlMap controls_;
    std::unique_ptr<WindowLayout> layout_;
    std::unique_ptr<PieceBoard> board_;
    std::unique_ptr<DesktopServices> desktop_;
    std::unique_ptr<WindowDialogs> dialogs_;
    std::unique_ptr<Game> game_;
    DeveloperPanel* developer_ = nullptr;
    bool activated_ = false;
    bool exitApproved_ = false;  // Exit's questions have let the program end
};

}  // namespace vortana::ui
