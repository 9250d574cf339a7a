#pragma once
// Texts the Computer Move button shows: what the computer just did, and the
// prisoners it tenders. Plain functions over the game history, no toolkit.

#include <string>

#include "engine/Position.h"

namespace vortana {

// Kinds of half-move a history row can hold.
namespace RowKindCode {
constexpr int Nothing = 0;
constexpr int Onboard = 1;
constexpr int Move = 2;
constexpr int Capture = 3;
constexpr int Tender = 5;
constexpr int Exchange = 7;
constexpr int Opening = 8;
}  // namespace RowKindCode

struct RowKind {
    int Kind = RowKindCode::Nothing;
    int Piece = 0;  // the piece that marks the kind (0 when none)
};

// The kind of half-move in row `row` of a history and one piece concerned:
// the pieces are scanned in number order; an onboard, capture, tender,
// exchange or opening mark decides at once, a moved piece only when nothing
// later decides (the last moved piece is kept).
RowKind ClassifyRow(const PositionArray& history, int row);

// What the computer did in the last history row, as the prompt announces it;
// empty for a row of any other kind.
std::string ComputerAnnouncement(const PositionArray& history);

// "The computer has tendered the following prisoners for exchange: " with
// every piece of `localSide` (0 White, 1 Black) that the row tenders; empty
// when the row tenders none of them.
std::string ComputerTenderText(const Position& row, int localSide);

// The whole prompt shown while the player answers the computer's tender.
std::string ComputerTenderPrompt(const Position& row, int localSide);

}  // namespace vortana
