#pragma once
// Every parameterless command of the main window (its buttons, menu items,
// the info booth and the developer panel) and the table that hands each to
// the flow that carries it out. A command without a flow in the table is
// never enabled on screen; a new flow registers its commands and its
// controls come alive.

#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <span>

#include "play/ControlsView.h"

namespace vortana {

enum class Command {
    // Turn
    ComputerMove,
    Resign,
    DoMoveOver,
    // Prisoner exchange
    Exchange,        // "Tender" while tendering, "Exchange" while answering
    CancelExchange,  // "Cancel" or "Reset"
    RefuseExchange,
    // Review
    FirstRow,
    Backward,
    Forward,
    LastRow,
    RefreshScreen,
    // Games, files and the clipboard
    StartNewGame,
    LoadGame,
    SaveGame,
    SaveGameAs,
    SendByEmail,  // saves the game and opens a new message with it in the player's mail program
    CopyGame,
    PasteGame,
    Exit,
    // Help
    ShowInformation,  // the information window on its general page
    FlippingPieces,
    ExampleGame,
    OrderRealSet,
    EmailGamesHelp,
    DevelopmentNote,
    About,
    ShowLegalMoves,  // switches the tints of a dragged piece's legal squares on or off
    SuggestMove,     // the expert's choice for the local player, shown and described, not played
    // Developer panel
    GenerateMoves,
    BackupGame,
    CompareGames,
    StepPlus,
    StepMinus,
    DisplayPosition,
    PrintSubscript,
    AutoMove,

    Count
};

constexpr std::size_t CommandCount = static_cast<std::size_t>(Command::Count);

// Short name of a command, for logs and test messages.
const char* CommandName(Command command);
// The controls that issue `command` (a button, a menu item, or several).
std::span<const Control> ControlsOf(Command command);
// The command a control issues, if it issues one.
std::optional<Command> CommandOf(Control control);

// Whether `command` changes the game or what it shows of it (a half-move,
// another game, another row): none may be clicked while the computer thinks.
bool ChangesTheGame(Command command);

class CommandTable {
public:
    using Handler = std::function<void()>;

    void Register(Command command, Handler handler) { handlers_[Index(command)] = std::move(handler); }
    bool Has(Command command) const { return static_cast<bool>(handlers_[Index(command)]); }
    // Runs the command's flow; false when no flow carries it.
    bool Run(Command command) const;

private:
    static std::size_t Index(Command command) { return static_cast<std::size_t>(command); }
    std::array<Handler, CommandCount> handlers_{};
};

}  // namespace vortana
