// The developer panel beyond the window's visible width: move lists, a copy
// of the game to compare against, and stepping through a move list.

#include <charconv>

#include "play/Game.h"

namespace vortana {

namespace {

// Skips leading spaces only and reads a decimal int, ignoring anything after it, so "12abc" gives
// 12 and "-3" gives -3. Empty text, a non-digit start or an out-of-range number gives 0.
int ParseNumber(const std::string& text) {
    int value = 0;
    const char* first = text.data();
    const char* last = text.data() + text.size();
    while (first != last && *first == ' ') ++first;
    const auto result = std::from_chars(first, last, value);
    return result.ec == std::errc() ? value : 0;
}

}  // namespace

void Game::OnGenMoves() {
    Guarded([&] {
        if (!state_.Shown.InputReady) return;
        const Position& lastRow = state_.GameHistory[static_cast<std::size_t>(state_.LastHistoryRow())];
        engine_.GenerateMoves(state_.WorkingPosition, 0, state_.MoveList, 1, PieceCount, GenerationMode::WithTenders, lastRow);
    });
}

void Game::OnBackupGame() {
    Guarded([&] {
        if (!state_.Shown.InputReady) return;
        // Row 0 of the copy stays as the empty array gives it; only rows 1 to last are appended.
        state_.ComparedHistory = EmptyPositionArray();
        for (int r = 1; r <= state_.LastHistoryRow(); ++r)
            AppendHistoryRow(state_.GameHistory, r, state_.ComparedHistory, state_.Sides());
    });
}

void Game::OnCompareGames() {
    Guarded([&] {
        if (!state_.Shown.InputReady) return;
        for (const std::string& difference : CompareHistories(state_.GameHistory, state_.ComparedHistory))
            Message(difference);
    });
}

// Row 0 and rows past the move list's last row only beep.
void Game::ShowMoveListRow(int row) {
    if (row >= 1 && row <= LastRow(state_.MoveList)) {
        DrawPosition(state_.MoveList, row);
    } else {
        view_.Beep();
    }
}

void Game::OnDisplayPosition() {
    Guarded([&] {
        if (!state_.Shown.InputReady) return;
        // Subscript keeps the typed number even when it is out of range.
        state_.Subscript = ParseNumber(view_.ControlText(Control::SubscriptBox));
        ShowMoveListRow(state_.Subscript);
    });
}

void Game::OnStepPlus() {
    Guarded([&] {
        if (!state_.Shown.InputReady) return;
        // An unreadable box counts as 0, so a step goes to row 1. The box is rewritten before the
        // row is checked, so a step past the end still updates the box and beeps.
        state_.Subscript = ParseNumber(view_.ControlText(Control::SubscriptBox)) + 1;
        view_.SetCaption(Control::SubscriptBox, std::to_string(state_.Subscript));
        ShowMoveListRow(state_.Subscript);
    });
}

void Game::OnStepMinus() {
    Guarded([&] {
        if (!state_.Shown.InputReady) return;
        // A result of 0 or less beeps, and one past the last row is ignored silently. Subscript
        // and the box change only when the row exists; for example, a box showing 1 beeps.
        const int next = ParseNumber(view_.ControlText(Control::SubscriptBox)) - 1;
        if (next <= 0) {
            view_.Beep();
            return;
        }
        if (next > LastRow(state_.MoveList)) return;
        state_.Subscript = next;
        view_.SetCaption(Control::SubscriptBox, std::to_string(next));
        ShowMoveListRow(next);
    });
}

void Game::OnPrintSub() {
    Guarded([&] {
        if (!state_.Shown.InputReady) return;
        // Shows the move list's last row and the engine's end of White's candidates.
        view_.SetCaption(Control::TotalBox, std::to_string(LastRow(state_.MoveList)));
        view_.SetCaption(Control::DividerBox, std::to_string(engine_.WhiteCandidateEnd()));
    });
}

}  // namespace vortana
