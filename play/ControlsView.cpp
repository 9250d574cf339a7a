/*
 * Gives each Control enumerator a short name by indexing a table that is kept in the same order as
 * the enumeration. ControlName returns an empty string for any value outside the table.
 */
#include "play/ControlsView.h"

#include <array>
#include <cstddef>

namespace vortana {

namespace {
// The array's size is fixed at ControlCount. Too many names fails to compile, and too few leaves
// the last entries null, which the assertion below catches.
constexpr std::array<const char*, static_cast<std::size_t>(Control::ControlCount)> ControlNames{
    "ComputerMoveButton",
    "ResignButton",
    "ExchangeButton",
    "ExchangeCancelButton",
    "ExchangeRefuseButton",
    "RefreshButton",
    "OrderButton",
    "FirstRowButton",
    "BackwardButton",
    "ForwardButton",
    "LastRowButton",
    "StartNewGameItem",
    "LoadGameItem",
    "SaveGameItem",
    "SaveGameAsItem",
    "SendByEmailItem",
    "ExitItem",
    "DoMoveOverItem",
    "CopyGameItem",
    "PasteGameItem",
    "RefreshScreenItem",
    "InfoItem",
    "FlippingPiecesItem",
    "ExampleGameItem",
    "OrderingItem",
    "EmailGamesItem",
    "DevelopmentItem",
    "AboutItem",
    "ShowLegalMovesItem",
    "SuggestMoveItem",
    "PromptPane",
    "GameNameLabel",
    "GameTypeLabel",
    "InfoBooth",
    "BoothQuestionMark",
    "HeldExtraCaptures",
    "LostExtraCaptures",
    "HeldPrisonerCaption",
    "LostPrisonerCaption",
    "CommentsBox",
    "ShownRowBox",
    "LastRowBox",
    "ComputerProgress",
    "GenMovesButton",
    "BackupGameButton",
    "CompareGamesButton",
    "StepPlusButton",
    "StepMinusButton",
    "DisplayPositionButton",
    "PrintSubscriptButton",
    "AutoMoveButton",
    "ClipControlsBox",
    "PieceNumberBox",
    "SubscriptBox",
    "SelectedRowBox",
    "TotalBox",
    "DividerBox",
};
// A control added to the enumeration without a name here would shift every
// name after it.
static_assert(ControlNames.back() != nullptr, "every control has a name");
}  // namespace

const char* ControlName(Control c) {
    const auto index = static_cast<std::size_t>(c);
    // ControlCount itself, or any cast value past it, gives "".
    return index < ControlNames.size() ? ControlNames[index] : "";
}

}  // namespace vortana
