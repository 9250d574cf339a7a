#pragma once
// The play flow of the main window, without any toolkit. The window owns one
// Game, forwards every gesture and every command to it, and implements the
// roles of GameView so that the flows can show and ask. Game only holds the shared
// context and the flows and hands each call to the flow that owns it.
//
// Every entry point runs as one flow, to its end, and all or nothing: a
// failure puts the game back as it was before it (state and window), then
// shows the error report. No flow starts inside another: flows let the
// window's events run while they draw, think or ask, and whatever reaches
// Game then (a command, a dropped file, a close request) waits and runs once
// the flow has ended; a gesture on a piece is refused with a beep.

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <variant>

#include "ai/ComputerChooser.h"
#include "play/Commands.h"
#include "play/DropPlace.h"
#include "play/PlayContext.h"
#include "play/flows/BoardDropFlow.h"
#include "play/flows/ComputerMoveFlow.h"
#include "play/flows/DeveloperFlow.h"
#include "play/flows/ExampleGameFlow.h"
#include "play/flows/ExchangeFlow.h"
#include "play/flows/FilesFlow.h"
#include "play/flows/HelpFlow.h"
#include "play/flows/MoveEntryFlow.h"
#include "play/flows/NewGameFlow.h"
#include "play/flows/OpenRecordFlow.h"
#include "play/flows/ReviewFlow.h"
#include "play/flows/StartUpFlow.h"
#include "play/flows/SuggestFlow.h"
#include "play/flows/TurnFlow.h"

namespace vortana {

// Every flow of the play layer, built in the order they depend on each other:
// a flow gets the flows it uses in its constructor, so each appears after
// those it needs.
struct PlayFlows {
    explicit PlayFlows(PlayContext& context);

    ReviewFlow Review;
    HelpFlow Help;
    TurnFlow Turn;
    ExchangeFlow Exchange;
    BoardDropFlow BoardDrop;
    MoveEntryFlow MoveEntry;
    ComputerMoveFlow ComputerMove;
    OpenRecordFlow OpenRecord;
    FilesFlow Files;
    NewGameFlow NewGame;
    StartUpFlow StartUp;
    ExampleGameFlow ExampleGame;
    DeveloperFlow Developer;
    SuggestFlow Suggest;
};

class Game {
public:
    // A null random source means the clock-seeded one; a null chooser the
    // game's own computer player.
    explicit Game(const GameView& view, std::unique_ptr<RandomSource> random = nullptr,
                  std::unique_ptr<ComputerChooser> computer = nullptr);
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    GameState& State() { return context_.State; }
    const GameState& State() const { return context_.State; }
    PlayContext& Context() { return context_; }
    PlayFlows& Flows() { return flows_; }

    // ---- Start-up ------------------------------------------------------------------
    // Load of the main window: start values; the record file the program was
    // started with (its name as given, or empty) is kept for the first activation.
    void Load(const std::string& fileName = std::string());
    // Activate of the main window: sets up the default game or the named file,
    // once; later activations do nothing.
    void Activate();

    // ---- Commands -------------------------------------------------------------------
    // Runs a button, menu item or booth click; nothing happens for a command
    // no flow carries. During another flow it waits for that flow's end, and
    // runs then if one of its controls is still enabled (otherwise the
    // desktop beeps). Returns whether a flow ran it now.
    bool Run(Command command);
    bool HasFlow(Command command) const { return context_.Commands.Has(command); }

    // ---- Gestures on a piece, as the board shows it -----------------------------------
    void PiecePressed(const PieceFace& piece);
    void PieceDragged(const PieceFace& piece, bool buttonHeld, const DropPlace& centre);
    void PieceReleased(const PieceFace& piece, const DropPlace& centre);
    void PieceDoubleClicked(const PieceFace& piece);

    // The player typed in the comments box.
    void CommentsEdited(const std::string& text) { context_.CommentsTyped(text); }

    // Whether a flow is running now (the window's events run inside it).
    bool FlowRunning() const { return flowDepth_ > 0; }
    // Whether the board may let the player take hold of a piece now.
    // Not during a flow, nor for the rest of a gesture whose press was refused.
    bool TakesInput() const { return !FlowRunning() && !gestureRefused_ && context_.State.Shown.InputReady; }

    // ---- The window itself ----------------------------------------------------------------
    // The window is asked to close (its title bar, the desktop ending the
    // program): Exit's questions decide. Returns whether it may close; while
    // a flow runs it may not: the questions come when the flow has ended, and
    // the window is closed then if they let it.
    bool CloseRequested();
    // A file dropped on the window: opened as Load Game opens one (after the
    // flow that runs, if one does).
    void FileDropped(const std::string& path);

    // Runs `body`; any failure is trapped and reported. Returns false after a failure.
    template <class Body>
    bool Guarded(Body&& body) {
        return context_.Guarded(std::forward<Body>(body));
    }

private:
    struct DroppedFile {
        std::string Path;
    };
    struct CloseRequest {};
    using Waiting = std::variant<Command, DroppedFile, CloseRequest>;

    // Which flow carries which command: the one place a new flow's commands are added.
    void RegisterCommands();
    // Runs `body` as one flow: all or nothing, and then whatever waited for it.
    // Returns false after a failure.
    bool RunFlow(const std::function<void()>& body);
    // Runs, in order, what arrived while a flow ran.
    void RunWaiting();
    void RunNow(const Waiting& waiting);
    // Shows what a flow changed of the game as a whole: the title (the
    // game's name, unsaved changes) and whether the game can be sent.
    void ShowGameStatus();

    std::unique_ptr<RandomSource> random_;
    std::unique_ptr<ComputerChooser> computer_;
    PlayContext context_;
    PlayFlows flows_;
    int flowDepth_ = 0;
    bool gestureRefused_ = false;  // the piece pressed last was pressed during a flow
    std::deque<Waiting> waiting_;
};

}  // namespace vortana
