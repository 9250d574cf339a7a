/*
 * Builds the play flows, maps each command to a flow method, and runs every input from the window
 * one flow at a time. RunFlow wraps each flow: it snapshots the play context, puts it back and
 * reports when the flow fails, refreshes the game status, and, when the outermost flow ends, runs
 * the commands, dropped files and close requests queued in the meantime. Piece presses and
 * double-clicks that arrive during a flow are refused with a beep rather than queued.
 */
#include "play/Game.h"

namespace vortana {

// Members are built in their declaration order, not in this list's order, so each flow handed to a
// later one must be declared before it in PlayFlows.
PlayFlows::PlayFlows(PlayContext& context)
    : Review(context), Help(context, Review), Turn(context, Review), Exchange(context),
      BoardDrop(context, Review, Turn, Exchange), MoveEntry(context, Review, Help, Turn, Exchange, BoardDrop),
      ComputerMove(context, Turn, Exchange), OpenRecord(context, Review, Exchange), Files(context, Review, OpenRecord),
      NewGame(context, Review, Files), StartUp(context, NewGame, OpenRecord), ExampleGame(context, Files, OpenRecord),
      Developer(context), Suggest(context, Review) {}

// A null random source or chooser is replaced by the default one; context_ is built from *random_
// and *computer_, so those two members must be declared before it.
Game::Game(const GameView& view, std::unique_ptr<RandomSource> random, std::unique_ptr<ComputerChooser> computer)
    : random_(random ? std::move(random) : std::make_unique<ClockRandom>()),
      computer_(computer ? std::move(computer) : std::make_unique<ComputerPlayerChooser>()),
      context_(view, *random_, *computer_), flows_(context_) {
    RegisterCommands();
}

// Each handler captures flows_ by reference, so the registered handlers stay valid only while this
// Game lives.
void Game::RegisterCommands() {
    CommandTable& table = context_.Commands;
    PlayFlows& f = flows_;
    table.Register(Command::ComputerMove, [&f] { f.ComputerMove.ComputerMove(); });
    table.Register(Command::Resign, [&f] { f.Turn.Resign(); });
    table.Register(Command::DoMoveOver, [&f] { f.Turn.DoMoveOver(); });

    table.Register(Command::Exchange, [&f] { f.Exchange.Exchange(); });
    table.Register(Command::CancelExchange, [&f] { f.Exchange.CancelOrReset(); });
    table.Register(Command::RefuseExchange, [&f] { f.Exchange.Refuse(); });

    table.Register(Command::FirstRow, [&f] { f.Review.FirstRow(); });
    table.Register(Command::Backward, [&f] { f.Review.Backward(); });
    table.Register(Command::Forward, [&f] { f.Review.Forward(); });
    table.Register(Command::LastRow, [&f] { f.Review.LastRow(); });
    table.Register(Command::RefreshScreen, [&f] { f.Review.RefreshScreen(); });

    table.Register(Command::StartNewGame, [&f] { f.NewGame.StartNewGame(); });
    table.Register(Command::LoadGame, [&f] { f.Files.Load(); });
    table.Register(Command::SaveGame, [&f] { f.Files.Save(); });
    table.Register(Command::SaveGameAs, [&f] { f.Files.SaveAs(); });
    table.Register(Command::SendByEmail, [&f] { f.Files.SendByEmail(); });
    table.Register(Command::CopyGame, [&f] { f.Files.Copy(); });
    table.Register(Command::PasteGame, [&f] { f.Files.Paste(); });
    table.Register(Command::Exit, [&f] { f.Files.Exit(); });
    table.Register(Command::EmailGamesHelp, [&f] { f.Files.EmailGamesHelp(); });

    table.Register(Command::ShowInformation, [&f] { f.Help.ShowInformation(); });
    table.Register(Command::OrderRealSet, [&f] { f.Help.OrderRealSet(); });
    table.Register(Command::FlippingPieces, [&f] { f.Help.FlippingPieces(); });
    table.Register(Command::DevelopmentNote, [&f] { f.Help.DevelopmentNote(); });
    table.Register(Command::About, [&f] { f.Help.About(); });
    table.Register(Command::ShowLegalMoves, [&f] { f.Help.ToggleLegalMoves(); });
    table.Register(Command::ExampleGame, [&f] { f.ExampleGame.ExampleGame(); });
    table.Register(Command::SuggestMove, [&f] { f.Suggest.SuggestMove(); });

    table.Register(Command::GenerateMoves, [&f] { f.Developer.GenerateMoves(); });
    table.Register(Command::BackupGame, [&f] { f.Developer.BackupGame(); });
    table.Register(Command::CompareGames, [&f] { f.Developer.CompareGames(); });
    table.Register(Command::StepPlus, [&f] { f.Developer.StepPlus(); });
    table.Register(Command::StepMinus, [&f] { f.Developer.StepMinus(); });
    table.Register(Command::DisplayPosition, [&f] { f.Developer.DisplayPosition(); });
    table.Register(Command::PrintSubscript, [&f] { f.Developer.PrintSubscript(); });
}

// flowDepth_ counts the flows in progress, including a flow started from inside another. The
// result is false when the body failed, after the context has been put back to the snapshot.
bool Game::RunFlow(const std::function<void()>& body) {
    ++flowDepth_;
    const PlaySnapshot before = context_.TakeSnapshot();
    const bool completed = RunTrapped(body, [&](const Failure& failure) {
        // The report is shown on the game as it was; a failure while putting
        // it back must not keep the report from showing.
        try {
            context_.Restore(before);
        } catch (...) {}
        context_.ReportError(failure.Number, failure.Description);
    });
    // What the flow changed of the game as a whole (or what a failure put back).
    ShowGameStatus();
    --flowDepth_;
    // Queued inputs wait for the outermost flow, so none of them runs in the middle of another
    // flow.
    if (flowDepth_ == 0) RunWaiting();
    return completed;
}

void Game::RunWaiting() {
    // Each item is removed before it runs, and the condition is checked again on every pass,
    // because running an item starts a flow of its own.
    while (!waiting_.empty() && !FlowRunning()) {
        const Waiting next = waiting_.front();
        waiting_.pop_front();
        RunNow(next);
    }
}

void Game::RunNow(const Waiting& waiting) {
    if (const auto* command = std::get_if<Command>(&waiting)) {
        // The click meets the controls as the flow left them.
        if (context_.MayBeClicked(*command)) {
            Run(*command);
        } else {
            Guarded([&] { context_.Desktop.Beep(); });
        }
    } else if (const auto* dropped = std::get_if<DroppedFile>(&waiting)) {
        FileDropped(dropped->Path);
    } else {
        // Anything else is a queued close request; the window closes only if the exit is
        // confirmed.
        if (CloseRequested()) Guarded([&] { context_.Desktop.CloseWindow(); });
    }
}

void Game::Load(const std::string& fileName) {
    RunFlow([&] {
        flows_.StartUp.Load(fileName);
        flows_.Help.LoadSettings();
    });
}

void Game::Activate() {
    RunFlow([&] { flows_.StartUp.Activate(); });
}

// Returns false when the command was queued, when input is not ready, or when the table did not
// run it.
bool Game::Run(Command command) {
    if (FlowRunning()) {
        waiting_.push_back(command);
        return false;
    }
    bool ran = false;
    RunFlow([&] {
        if (!context_.State.Shown.InputReady) return;
        ran = context_.Commands.Run(command);
    });
    return ran;
}

bool Game::CloseRequested() {
    if (FlowRunning()) {
        // The computer's thinking ends early, so that the questions come soon.
        context_.StopThinking();
        waiting_.push_back(CloseRequest{});
        return false;
    }
    bool mayClose = false;
    RunFlow([&] {
        if (!context_.State.Shown.InputReady) return;
        mayClose = flows_.Files.ConfirmExit();
    });
    return mayClose;
}

void Game::FileDropped(const std::string& path) {
    if (FlowRunning()) {
        waiting_.push_back(DroppedFile{path});
        return;
    }
    RunFlow([&] {
        if (!context_.State.Shown.InputReady) return;
        flows_.Files.OpenDroppedFile(path);
    });
}

// A gesture that begins while a flow runs belongs to no drag the board took
// hold of: refused at its press, and its moves and release come to nothing,
// also when they come after the flow.
void Game::PiecePressed(const PieceFace& piece) {
    // Every press sets the flag, so a press made outside a flow clears any refusal left over from
    // before.
    gestureRefused_ = FlowRunning();
    if (gestureRefused_) {
        Guarded([&] { context_.Desktop.Beep(); });
        return;
    }
    RunFlow([&] { flows_.MoveEntry.Press(piece); });
}

void Game::PieceDragged(const PieceFace& piece, bool buttonHeld, const DropPlace& centre) {
    if (FlowRunning() || gestureRefused_) return;
    RunFlow([&] { flows_.MoveEntry.Drag(piece, buttonHeld, centre); });
}

void Game::PieceReleased(const PieceFace& piece, const DropPlace& centre) {
    // A release during a flow leaves the flag as it is; the first release after the flow ends the
    // refused gesture.
    if (FlowRunning()) return;
    if (gestureRefused_) {
        gestureRefused_ = false;  // the refused gesture is over
        return;
    }
    RunFlow([&] { flows_.MoveEntry.Release(piece, centre); });
}

void Game::PieceDoubleClicked(const PieceFace& piece) {
    if (FlowRunning()) {
        Guarded([&] { context_.Desktop.Beep(); });
        return;
    }
    RunFlow([&] { flows_.MoveEntry.DoubleClick(piece); });
}

// Runs after every flow, whether it failed or not, so the title, the sending state and the
// suggestion availability match the game as it now stands.
void Game::ShowGameStatus() {
    Guarded([&] {
        context_.ShowGameTitle();
        flows_.Files.ShowSending();
        flows_.Suggest.ShowAvailability();
    });
}

}  // namespace vortana
