/*
 * Implements the steps the play layer's flows share, on top of board and control views that
 * remember what they were told. These steps cover switching controls while mirroring them in
 * enabled_, prompt and message texts, drawing a position and keeping that drawing, and recording
 * half-moves into the history. They also cover running the computer's thinking with the
 * game-changing commands held off, and snapshotting and restoring the state along with the
 * window's memory. DrawPosition clears InputReady, and ShowDrawing sets it again after painting.
 */
#include "play/PlayContext.h"

#include <exception>
#include <thread>

namespace vortana {

namespace {

// Text of the game-type label. Only the computer type names its level, as "Computer Opponent (" +
// LevelTitle + ")". A value outside the three cases gives an empty caption.
std::string GameTypeCaption(GameType type, ComputerLevel level) {
    switch (type) {
    case GameType::Computer: return std::string("Computer Opponent (") + LevelTitle(level) + ")";
    case GameType::Email: return "Email Opponent";
    case GameType::Review: return "Review Game.";
    }
    return "";
}

}  // namespace

void PlayContext::Enable(Control c, bool enabled, int index) {
    const std::optional<Command> command = CommandOf(c);
    // A control tied to a command that the table lacks is forced off, whatever was asked.
    if (command && !Commands.Has(*command)) enabled = false;
    const auto i = static_cast<std::size_t>(c);
    // Only index 0 is mirrored in enabled_, so IsEnabled reports the first control of an indexed
    // group. The view still gets every call.
    if (i < enabled_.size() && index == 0) enabled_[i] = enabled;
    Controls.SetEnabled(c, enabled, index);
}

void PlayContext::EnableGameCommands(bool on) {
    static constexpr Control controls[] = {
        Control::RefreshButton,    Control::FirstRowButton,  Control::BackwardButton, Control::ForwardButton,
        Control::LastRowButton,    Control::OrderButton,     Control::InfoBooth,      Control::BoothQuestionMark,
        Control::StartNewGameItem, Control::LoadGameItem,    Control::SaveGameItem,   Control::SaveGameAsItem,
        Control::DoMoveOverItem,   Control::CopyGameItem,    Control::PasteGameItem,  Control::RefreshScreenItem,
        Control::InfoItem,         Control::ExampleGameItem, Control::OrderingItem,   Control::EmailGamesItem,
        Control::DevelopmentItem,  Control::AboutItem,
    };
    // Each control goes through Enable, so controls of commands without a flow stay off even when
    // `on` is true.
    for (Control c : controls) Enable(c, on);
}

void PlayContext::DisableCommandsWithoutFlow() {
    // Walks every command index from 0 to CommandCount-1. It switches off all the controls of each
    // command that has no flow in the table.
    for (std::size_t i = 0; i < CommandCount; ++i) {
        const auto command = static_cast<Command>(i);
        if (Commands.Has(command)) continue;
        for (Control c : ControlsOf(command)) Enable(c, false);
    }
}

void PlayContext::EnableSaving() {
    Enable(Control::SaveGameItem, true);
    Enable(Control::SaveGameAsItem, true);
    Enable(Control::CopyGameItem, true);
    // Keeper is told as well, so its saving flag agrees with the three menu items.
    Keeper.AllowSaving(true);
}

void PlayContext::DisableSaving() {
    Enable(Control::SaveGameItem, false);
    Enable(Control::SaveGameAsItem, false);
    Enable(Control::CopyGameItem, false);
    Keeper.AllowSaving(false);
}

void PlayContext::MakePrisonersDraggable() {
    const Position& working = State.WorkingPosition;
    for (int p = 1; p <= PieceCount; ++p) {
        const PieceRecord& r = working[p];
        // A prisoner is made draggable only when HasFace holds for it and its current weapon.
        if (r.IsPrisoner() && HasFace(p, r.Weapon)) Board.SetDraggable(p, true);
    }
}

void PlayContext::MakeAllDraggable() {
    for (int p = 1; p <= PieceCount; ++p) Board.SetDraggable(p, true);
}

void PlayContext::HidePrisonerCaptions(Control captions) {
    // Caption indices run 1 to 6, the same 1-based slots ShowPrisonerCaption uses.
    for (int i = 1; i <= 6; ++i) Controls.SetVisible(captions, false, i);
}

namespace {

// Drops only leading spaces: "  Click" gives "Click". An empty or all-space text gives an empty
// string.
std::string WithoutLeadingSpaces(const std::string& text) {
    const std::size_t first = text.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : text.substr(first);
}

}  // namespace

void PlayContext::SetPrompt(const std::string& text) {
    State.Shown.PromptText = WithoutLeadingSpaces(text);
    Controls.ShowPrompt(State.Shown.PromptText);
}

void PlayContext::ShowPrompt(const std::string& text) { Controls.ShowPrompt(WithoutLeadingSpaces(text)); }

void PlayContext::Message(const std::string& text) {
    Desktop.ShowMessage(MessageKind::OK, ApplicationTitle, text, Answer::OK);
}

void PlayContext::SetComments(const std::string& text) {
    State.Saving.Comments = text;
    Controls.SetCaption(Control::CommentsBox, text);
}

void PlayContext::SetGameTypeLabel() {
    Controls.SetCaption(Control::GameTypeLabel, GameTypeCaption(State.Turn.Type, State.Turn.Level));
}

void PlayContext::ShowGameTitle() {
    // Compares the name and the unsaved flag with what the title last showed. The optional starts
    // empty, so the first call always shows the title.
    std::pair<std::string, bool> title{State.Identity.GameName, !State.Saving.GameSaved};
    if (titleShown_ == title) return;
    Controls.ShowGameTitle(title.first, title.second);
    titleShown_ = std::move(title);
}

void PlayContext::ShowRowNumbers() {
    State.Shown.Row = State.LastHistoryRow();
    const std::string row = std::to_string(State.Shown.Row);
    Controls.SetCaption(Control::ShownRowBox, row);
    Controls.SetCaption(Control::LastRowBox, row);
}

DrawingContext PlayContext::DrawingContextNow() {
    DrawingContext context;
    context.Type = State.Turn.Type;
    context.CapturesHidden = State.Shown.CapturesHidden;
    // Prisoner captions are kept while the exchange button is on, or while a tender is pending and
    // the shown row is the newest.
    context.KeepPrisonerCaptions =
        IsEnabled(Control::ExchangeButton) ||
        (State.Turn.Phase == GamePhase::TenderPending && State.Shown.Row >= State.LastHistoryRow());
    return context;
}

void PlayContext::DrawPosition(const PositionArray& table, int row) {
    State.Shown.InputReady = false;
    DrawingContext context = DrawingContextNow();
    // Played faces apply only to the newest GameHistory row of a live game. The table is compared
    // by address, so MoveList rows never qualify.
    if (&table == &State.GameHistory && row == State.LastHistoryRow() && State.Turn.Type != GameType::Review &&
        !State.Turn.MovesLocked)
        context.PlayedFaces = &State.WorkingPosition;
    ShowDrawing(ComputeDrawing(table, row, context));
}

void PlayContext::DrawPosition(const Position& position) {
    State.Shown.InputReady = false;
    ShowDrawing(ComputeDrawing(position, DrawingContextNow()));
}

void PlayContext::ShowDrawing(PositionDrawing drawing) {
    lastDrawing_ = std::move(drawing);
    // A suggestion is for the position it was made on.
    if (State.Shown.SuggestionShown) {
        State.Shown.SuggestionShown = false;
        // A shown suggestion is cleared by passing an empty reach map.
        Board.ShowLegalSquares(ReachMap{});
    }
    Board.DrawPosition(lastDrawing_);
    // Events run before InputReady turns back on, so handlers that check it ignore input that
    // arrives during drawing.
    Desktop.LetEventsRun();
    State.Shown.InputReady = true;
}

void PlayContext::RecordHalfMove(const PositionArray& source, int row) {
    AppendHistoryRow(source, row, State.GameHistory, State.Sides());
    // The working position is reloaded from the history just appended, so faces turned only in the
    // working position are dropped.
    LoadWorkingPosition(State.GameHistory, State.LastHistoryRow(), State.WorkingPosition, State.Sides());
}

void PlayContext::RecordHalfMove(const Position& source) {
    AppendHistoryRow(source, State.GameHistory, State.Sides());
    LoadWorkingPosition(State.GameHistory, State.LastHistoryRow(), State.WorkingPosition, State.Sides());
}

// Records each control's clickability from the controls memory, then disables it directly on
// Controls. This bypasses Enable, so enabled_ keeps its earlier values.
std::vector<std::pair<Control, bool>> PlayContext::HoldGameCommands() {
    std::vector<std::pair<Control, bool>> held;
    for (std::size_t i = 0; i < CommandCount; ++i) {
        const auto command = static_cast<Command>(i);
        if (!ChangesTheGame(command)) continue;
        for (Control c : ControlsOf(command)) {
            held.emplace_back(c, controlsMemory_.MayBeClicked(c));
            Controls.SetEnabled(c, false, 0);
        }
    }
    return held;
}

void PlayContext::Think(const std::function<void(const ThinkingControl&)>& think) {
    stopThinking_ = false;
    // Release is built before either thinking path. Its destructor restores the held controls and
    // clears the progress bar on return or exception. It swallows its own failures because it may
    // run during unwinding.
    struct Release {
        PlayContext& context;
        std::vector<std::pair<Control, bool>> held;
        ~Release() {
            try {
                for (const auto& [c, enabled] : held) context.Controls.SetEnabled(c, enabled, 0);
                context.Desktop.ShowProgress(0, 0);
            } catch (...) {}
        }
    } release{*this, HoldGameCommands()};

    // Without a separate thread, thinking runs here, and each progress report repaints and lets
    // events run.
    if (!Desktop.ThinksAside()) {
        const ProgressCallback progress = [this](int done, int total) {
            Desktop.ShowProgress(done, total);
            Desktop.LetEventsRun();
        };
        think(ThinkingControl{progress, &stopThinking_});
        return;
    }

    // The worker writes done and total, and this thread polls them after each wait of up to 20 ms.
    // `failure` is read only after the join.
    std::atomic<int> done{0};
    std::atomic<int> total{0};
    std::atomic<bool> finished{false};
    std::exception_ptr failure;
    const ProgressCallback progress = [&done, &total](int d, int t) {
        total = t;
        done = d;
    };
    std::thread worker([&] {
        try {
            think(ThinkingControl{progress, &stopThinking_});
        } catch (...) {
            failure = std::current_exception();
        }
        finished = true;
    });
    // However the waiting ends, the thinking ends before what it reads goes away.
    struct Join {
        // Join is declared after release, so it is destroyed first. If the wait loop throws, it
        // sets the stop flag and joins, so the worker never outlives the locals it uses. After the
        // normal join it does nothing.
        std::thread& worker;
        std::atomic<bool>& stop;
        ~Join() {
            if (!worker.joinable()) return;
            stop = true;
            worker.join();
        }
    } join{worker, stopThinking_};
    // Starting at -1 makes the first poll show progress even for 0 of 0.
    int shownDone = -1;
    int shownTotal = -1;
    while (!finished) {
        Desktop.WaitForEvents(20);
        const int t = total;
        const int d = done;
        if (d == shownDone && t == shownTotal) continue;
        Desktop.ShowProgress(d, t);
        shownDone = d;
        shownTotal = t;
    }
    // Joined before rethrowing, so an exception from `think` reaches this thread's caller.
    worker.join();
    if (failure) std::rethrow_exception(failure);
}

PlaySnapshot PlayContext::TakeSnapshot() const {
    return PlaySnapshot{State, boardMemory_.WhatWasTold(), controlsMemory_.WhatWasTold(), enabled_, lastDrawing_};
}

void PlayContext::Restore(const PlaySnapshot& snapshot) {
    // State and the local mirrors are replaced first, then both memories replay what the window
    // was told then.
    State = snapshot.State;
    enabled_ = snapshot.Enabled;
    lastDrawing_ = snapshot.LastDrawing;
    controlsMemory_.TellAgain(snapshot.Controls);
    boardMemory_.TellAgain(snapshot.Board);
    Desktop.ShowProgress(0, 0);
}

// True when any control of the command is clickable according to the controls memory.
bool PlayContext::MayBeClicked(Command command) const {
    for (Control c : ControlsOf(command))
        if (controlsMemory_.MayBeClicked(c)) return true;
    return false;
}

void PlayContext::CommentsTyped(const std::string& text) {
    State.Saving.Comments = text;
    // NoteTyped records the typed text as already shown, so a later snapshot and restore sees what
    // the box displays.
    controlsMemory_.NoteTyped(Control::CommentsBox, text);
}

void PlayContext::ReportError(int number, const std::string& description) {
    // The report must never itself escape an event handler.
    try {
        Desktop.ShowMessage(MessageKind::OK, ApplicationTitle, ComposeErrorReport(number, description), Answer::OK);
        Desktop.LetEventsRun();
    } catch (...) {}
    State.Shown.InputReady = true;
}

}  // namespace vortana
