/*
 * Names each window command and lists the controls that issue it, through a static table indexed
 * by the Command value. CommandOf looks a control up in the reverse direction. ChangesTheGame
 * marks the commands that leave the game as it is. CommandTable::Run calls whichever handler was
 * registered for a command.
 */
#include "play/Commands.h"

#include <initializer_list>
#include <vector>

namespace vortana {

namespace {

struct CommandEntry {
    const char* Name;
    std::vector<Control> Controls;
};

// In the order of Command.
const std::array<CommandEntry, CommandCount>& Entries() {
    // EntryOf indexes this array by enum value, so the entries must stay in Command order. A
    // swapped entry gives a command another command's name and controls. Because the size is fixed
    // at CommandCount, a surplus entry fails to compile. A missing entry leaves a trailing element
    // with a null Name and no controls.
    static const std::array<CommandEntry, CommandCount> entries{{
        {"ComputerMove", {Control::ComputerMoveButton}},
        {"Resign", {Control::ResignButton}},
        {"DoMoveOver", {Control::DoMoveOverItem}},
        {"Exchange", {Control::ExchangeButton}},
        {"CancelExchange", {Control::ExchangeCancelButton}},
        {"RefuseExchange", {Control::ExchangeRefuseButton}},
        {"FirstRow", {Control::FirstRowButton}},
        {"Backward", {Control::BackwardButton}},
        {"Forward", {Control::ForwardButton}},
        {"LastRow", {Control::LastRowButton}},
        {"RefreshScreen", {Control::RefreshButton, Control::RefreshScreenItem}},
        {"StartNewGame", {Control::StartNewGameItem}},
        {"LoadGame", {Control::LoadGameItem}},
        {"SaveGame", {Control::SaveGameItem}},
        {"SaveGameAs", {Control::SaveGameAsItem}},
        {"SendByEmail", {Control::SendByEmailItem}},
        {"CopyGame", {Control::CopyGameItem}},
        {"PasteGame", {Control::PasteGameItem}},
        {"Exit", {Control::ExitItem}},
        {"ShowInformation", {Control::InfoBooth, Control::BoothQuestionMark, Control::InfoItem}},
        {"FlippingPieces", {Control::FlippingPiecesItem}},
        {"ExampleGame", {Control::ExampleGameItem}},
        {"OrderRealSet", {Control::OrderButton, Control::OrderingItem}},
        {"EmailGamesHelp", {Control::EmailGamesItem}},
        {"DevelopmentNote", {Control::DevelopmentItem}},
        {"About", {Control::AboutItem}},
        {"ShowLegalMoves", {Control::ShowLegalMovesItem}},
        {"SuggestMove", {Control::SuggestMoveItem}},
        {"GenerateMoves", {Control::GenMovesButton}},
        {"BackupGame", {Control::BackupGameButton}},
        {"CompareGames", {Control::CompareGamesButton}},
        {"StepPlus", {Control::StepPlusButton}},
        {"StepMinus", {Control::StepMinusButton}},
        {"DisplayPosition", {Control::DisplayPositionButton}},
        {"PrintSubscript", {Control::PrintSubscriptButton}},
        {"AutoMove", {Control::AutoMoveButton}},
    }};
    return entries;
}

const CommandEntry& EntryOf(Command command) { return Entries()[static_cast<std::size_t>(command)]; }

}  // namespace

const char* CommandName(Command command) { return EntryOf(command).Name; }

std::span<const Control> ControlsOf(Command command) { return EntryOf(command).Controls; }

// The scan is linear. A control listed under two commands yields the first of them in Command
// order, and a control under none yields nullopt.
std::optional<Command> CommandOf(Control control) {
    for (std::size_t i = 0; i < CommandCount; ++i) {
        for (Control c : Entries()[i].Controls)
            if (c == control) return static_cast<Command>(i);
    }
    return std::nullopt;
}

// A command is treated as changing the game unless it appears in this list. A newly added Command
// therefore falls to the default case and counts as game-changing until it is listed here.
bool ChangesTheGame(Command command) {
    switch (command) {
    case Command::SaveGame:
    case Command::SaveGameAs:
    case Command::CopyGame:
    case Command::Exit:
    case Command::RefreshScreen:
    case Command::ShowInformation:
    case Command::FlippingPieces:
    case Command::OrderRealSet:
    case Command::EmailGamesHelp:
    case Command::DevelopmentNote:
    case Command::About:
    case Command::ShowLegalMoves:
    case Command::DisplayPosition:
    case Command::PrintSubscript: return false;
    default: return true;
    }
}

// The handler is only called when one is registered. An empty slot returns false without doing
// anything.
bool CommandTable::Run(Command command) const {
    const Handler& handler = handlers_[Index(command)];
    if (!handler) return false;
    handler();
    return true;
}

}  // namespace vortana
