#pragma once
// Texts the Computer Move button shows: what the computer just did, and the
// prisoners it tenders. Plain functions over the game history, no toolkit.

#include <string>

#include "engine/Position.h"

namespace vortana {

// Kinds of half-move a history row can hold.
enum class RowKindCode { Nothing, Onboard, Move, Capture, Tender, Exchange, Opening };

struct RowKind {
    RowKindCode Kind = RowKindCode::Nothing;
    int Piece = 0;  // the piece that marks the kind (0 when none)
};

// The kind of half-move in row `row` of a history and one piece concerned:
// the pieces are scanned in number order; an onboard, capture, tender,
// exchange or opening mark decides at once, a moved piece only when nothing
// later decides (the last moved piece is kept).
RowKind ClassifyRow(const PositionArray& history, int row);

// The description review gives of a half-move, for a row that is not (yet)
// in the history: `row` would be history row `rowNumber`, following `before`.
// With `capturesHidden` the captured pieces are not named (as review says it
// while captures are hidden). No leading spaces.
std::string DescribeHalfMove(const Position& before, const Position& row, int rowNumber, bool capturesHidden);

// "Red(5 points)": a piece's name and value as tenders and answers list them.
std::string PieceWithPoints(int piece);

// What a capture took, as every prompt words it: "one piece on the red
// square: Red" or "3 pieces on the red square: - Red - Blue - Mute", then
// `end`. While the names may not be seen yet, `hidden` stands in for them
// and `end`. Empty when the row captured nothing.
std::string CapturedPiecesText(const Position& row, const char* end, const char* hidden = nullptr);

// What the computer did in the last history row, as the prompt announces it;
// empty for a row of any other kind.
std::string ComputerAnnouncement(const PositionArray& history);

// "The computer has tendered the following prisoners for exchange: " with
// every piece of `localSide` that the row tenders; empty when the row
// tenders none of them.
std::string ComputerTenderText(const Position& row, Side localSide);

// The whole prompt shown while the player answers the computer's tender.
std::string ComputerTenderPrompt(const Position& row, Side localSide);

}  // namespace vortana
