#pragma once
// What every flow of the play layer shares: the game state, the four roles
// of the window's port, the rules engine, the one source of chance, the computer, the table
// of commands, and the small steps every flow takes (switching controls,
// prompts and messages, drawing a row, the saving menu items), with the
// keeper of the turn.
// Game owns one context; each flow keeps a reference to it.

#include <array>
#include <atomic>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ai/ComputerChooser.h"
#include "engine/VortanaEngine.h"
#include "play/Commands.h"
#include "play/Drawing.h"
#include "play/GameState.h"
#include "play/GameView.h"
#include "play/TurnKeeper.h"
#include "play/WindowMemory.h"
#include "support/ApplicationTitle.h"
#include "support/ErrorReport.h"

namespace vortana {

// The game as it was before a command: its state and what the window was
// told to show.
struct PlaySnapshot {
    GameState State;
    BoardMemory::Told Board;
    ControlsMemory::Told Controls;
    std::array<bool, static_cast<std::size_t>(Control::ControlCount)> Enabled{};
    PositionDrawing LastDrawing;
};

class PlayContext {
public:
    PlayContext(const GameView& view, RandomSource& random, ComputerChooser& computer)
        : boardMemory_(view.Board), controlsMemory_(view.Controls), Dialogs(view.Dialogs), Desktop(view.Desktop),
          Random(random), Computer(computer) {}
    PlayContext(const PlayContext&) = delete;
    PlayContext& operator=(const PlayContext&) = delete;

private:
    // In front of the window's board and controls, so that a failed command
    // can show again what was shown before it.
    BoardMemory boardMemory_;
    ControlsMemory controlsMemory_;

public:
    GameState State;
    // The one writer of the turn and of the saving flags in State.
    TurnKeeper Keeper{State};
    BoardView& Board = boardMemory_;
    ControlsView& Controls = controlsMemory_;
    DialogsView& Dialogs;
    DesktopView& Desktop;
    VortanaEngine Engine;
    RandomSource& Random;
    ComputerChooser& Computer;
    CommandTable Commands;

    // ---- Controls ------------------------------------------------------------------
    // Enables or disables a control and remembers it. A control whose command
    // no flow carries yet stays disabled whatever is asked.
    void Enable(Control c, bool enabled, int index = 0);
    bool IsEnabled(Control c) const { return enabled_[static_cast<std::size_t>(c)]; }
    // The commands open whenever the game takes input: Refresh Screen, the
    // four row buttons, the order button, the info booth and the File, Edit
    // and Help menu items.
    void EnableGameCommands(bool on);
    // Disables every control of a command that no flow carries.
    void DisableCommandsWithoutFlow();
    // The three saving menu items and CanSave, switched together.
    void EnableSaving();
    void DisableSaving();
    // Every piece that is a prisoner in WorkingPosition may be taken hold of again.
    void MakePrisonersDraggable();
    void MakeAllDraggable();
    // Hides the six captions of a prisoner row.
    void HidePrisonerCaptions(Control captions);

    // ---- Texts -------------------------------------------------------------------------
    // PromptText becomes `text` and is shown. A prompt never begins with
    // spaces: a description made to follow another sentence brings its own,
    // which are dropped when it stands first.
    void SetPrompt(const std::string& text);
    // Shows `text` in the prompt pane, the same way, without keeping it as PromptText.
    void ShowPrompt(const std::string& text);
    // A message box with the application's title and an OK button.
    void Message(const std::string& text);
    // The comments box shows `text`, and the state keeps it.
    void SetComments(const std::string& text);
    void SetGameTypeLabel();
    // Tells the window's title the game's name and whether it has unsaved
    // changes, when either differs from what the title shows.
    void ShowGameTitle();
    // The last history row becomes the shown row, in both row boxes.
    void ShowRowNumbers();

    // ---- The game ------------------------------------------------------------------------
    // Paints row `row` of `table` (GameHistory or MoveList).
    // The latest history row of a game in play shows every piece with the
    // face the working position gives it: a piece the player turned over is
    // seen as he will play it, whatever redraws the board.
    void DrawPosition(const PositionArray& table, int row);
    // Paints a position held on its own (the working, pending or tender
    // position), coloured as a row with nothing before it.
    void DrawPosition(const Position& position);
    // Row `row` of `source` (or `source` itself) becomes the newest history
    // row, and the working position is taken from it as the history keeps
    // it: a piece turned over and not played shows its old face again once
    // the half-move is made.
    void RecordHalfMove(const PositionArray& source, int row);
    void RecordHalfMove(const Position& source);
    // What the last DrawPosition painted.
    const PositionDrawing& LastDrawing() const { return lastDrawing_; }

    // ---- The computer's thinking --------------------------------------------------------------
    // Runs `think` to its end while the window's events run: on a thread of
    // its own when the desktop lets it (the window repaints, moves and can be
    // closed), otherwise here with LetEventsRun at every report. The progress
    // bar follows the reports, and the commands that change the game are
    // switched off meanwhile. `think` gets the progress report to call and
    // the stop flag to heed.
    void Think(const std::function<void(const ThinkingControl&)>& think);
    // Asks the thinking under way to end early with its best choice so far.
    void StopThinking() { stopThinking_ = true; }
    // How much a suggestion may think (the expert's default when empty).
    ThinkingLimits SuggestionLimits;

    // ---- All or nothing --------------------------------------------------------------------
    PlaySnapshot TakeSnapshot() const;
    // The state becomes the snapshot's, and the window is told again what it
    // showed then: the board redrawn, every control that changed since put back.
    void Restore(const PlaySnapshot& snapshot);
    // Whether a control of `command` can be clicked now, as the window was told.
    bool MayBeClicked(Command command) const;
    // The player typed in the comments box: the state keeps it, and the
    // window already shows it.
    void CommentsTyped(const std::string& text);

    // ---- Failures ------------------------------------------------------------------------
    // Shows the one error report and makes the window take input again.
    void ReportError(int number, const std::string& description);
    // Runs `body`; any failure is trapped and reported. Returns false after a failure.
    template <class Body>
    bool Guarded(Body&& body) {
        return RunTrapped(std::forward<Body>(body),
                          [this](const Failure& failure) { ReportError(failure.Number, failure.Description); });
    }

private:
    // Switches off every control of a command that changes the game; returns
    // what each was, to be told again.
    std::vector<std::pair<Control, bool>> HoldGameCommands();
    // How the board is drawn as the game stands (without played faces).
    DrawingContext DrawingContextNow();
    void ShowDrawing(PositionDrawing drawing);

    std::atomic<bool> stopThinking_{false};
    std::array<bool, static_cast<std::size_t>(Control::ControlCount)> enabled_{};
    PositionDrawing lastDrawing_;
    std::optional<std::pair<std::string, bool>> titleShown_;
};

}  // namespace vortana
