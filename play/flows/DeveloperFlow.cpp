/*
 * Developer commands over the shared game state. They regenerate the full move list with tenders,
 * snapshot the history into comparedHistory_ so CompareGames can report each difference, and
 * browse MoveList rows by the number in the subscript box. Out-of-range rows beep instead of
 * drawing.
 */
#include "play/flows/DeveloperFlow.h"

#include <charconv>

namespace vortana {

namespace {

// Skips leading spaces and reads an integer with from_chars. No digits or an out-of-range value
// gives 0, and trailing text is ignored. Examples: " 7" gives 7, "12abc" gives 12.
int ParseNumber(const std::string& text) {
    int value = 0;
    const char* first = text.data();
    const char* last = text.data() + text.size();
    while (first != last && *first == ' ') ++first;
    const auto result = std::from_chars(first, last, value);
    return result.ec == std::errc() ? value : 0;
}

}  // namespace

DeveloperFlow::DeveloperFlow(PlayContext& context) : context_(context), state_(context.State) {}

void DeveloperFlow::GenerateMoves() {
    const Position& lastRow = state_.GameHistory[static_cast<std::size_t>(state_.LastHistoryRow())];
    context_.Engine.GenerateMoves(state_.WorkingPosition, state_.MoveList, 1, PieceCount, GenerationMode::WithTenders,
                                  lastRow);
}

void DeveloperFlow::BackupGame() {
    // Starts from an empty array each time, then copies history rows 1..last.
    comparedHistory_ = EmptyPositionArray();
    for (int r = 1; r <= state_.LastHistoryRow(); ++r)
        AppendHistoryRow(state_.GameHistory, r, comparedHistory_, state_.Sides());
}

void DeveloperFlow::CompareGames() {
    for (const std::string& difference : CompareHistories(state_.GameHistory, comparedHistory_))
        context_.Message(difference);
}

void DeveloperFlow::ShowMoveListRow(int row) {
    // Valid rows are 1..LastRow(MoveList); any other number beeps.
    if (row >= 1 && row <= LastRow(state_.MoveList)) {
        context_.DrawPosition(state_.MoveList, row);
    } else {
        context_.Desktop.Beep();
    }
}

void DeveloperFlow::DisplayPosition() {
    ShowMoveListRow(ParseNumber(context_.Controls.ControlText(Control::SubscriptBox)));
}

void DeveloperFlow::StepPlus() {
    // The box is advanced even past the last row, where ShowMoveListRow then beeps. Example: "5"
    // becomes 6.
    const int next = ParseNumber(context_.Controls.ControlText(Control::SubscriptBox)) + 1;
    context_.Controls.SetCaption(Control::SubscriptBox, std::to_string(next));
    ShowMoveListRow(next);
}

void DeveloperFlow::StepMinus() {
    const int next = ParseNumber(context_.Controls.ControlText(Control::SubscriptBox)) - 1;
    // Going below row 1 beeps and leaves the box as it was; a value past the last row returns
    // silently.
    if (next <= 0) {
        context_.Desktop.Beep();
        return;
    }
    if (next > LastRow(state_.MoveList)) return;
    context_.Controls.SetCaption(Control::SubscriptBox, std::to_string(next));
    ShowMoveListRow(next);
}

void DeveloperFlow::PrintSubscript() {
    // Shows the move list's row count and the engine's end of White candidates in the developer
    // boxes.
    context_.Controls.SetCaption(Control::TotalBox, std::to_string(LastRow(state_.MoveList)));
    context_.Controls.SetCaption(Control::DividerBox, std::to_string(context_.Engine.WhiteCandidateEnd()));
}

}  // namespace vortana
