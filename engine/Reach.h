#pragma once
// Where one piece on the board can go: the squares its unit may stop on and
// the squares where it would capture, from move generation of the position
// shown. The information window paints this as its map of a dropped piece;
// the main window can tint the board with it while a piece is dragged.

#include <array>
#include <cstdint>

#include "engine/Position.h"

namespace vortana {

class VortanaEngine;

enum class ReachMark : std::uint8_t {
    None,     // the piece cannot get there
    Start,    // the square the piece stands on (when it cannot capture there)
    Move,     // the piece can move there without capturing
    Capture,  // the piece can capture there (standing on its own square, or at the end of a move)
};

using ReachMap = std::array<ReachMark, SquareCount>;

// The reach of `piece` (1..24) in `shown`, judged as its owner's next
// half-move; `lastHistoryRow` is the last row of the game (it decides which
// pieces count as revealed, as in every generation). A square where the
// piece can both move and capture is a capture square. A piece off the board
// (in reserve or a prisoner), or a number outside 1..24, reaches nothing.
// Throws what GenerateMoves throws (a stack beyond the program's limits).
ReachMap ComputeReach(VortanaEngine& engine, const Position& shown, const Position& lastHistoryRow, int piece);
ReachMap ComputeReach(const Position& shown, const Position& lastHistoryRow, int piece);

}  // namespace vortana
