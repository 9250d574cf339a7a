#pragma once
// Replaying a game history: every row must be reachable from the row before
// it by a half-move the rules allow. A record that reads and passes the stack
// checks can still hold a changed letter, swapped rows or a hand-edited
// position; replaying it is the one way to notice.

#include <optional>
#include <string>

#include "engine/VortanaEngine.h"

namespace vortana {

struct IllegalHalfMove {
    int Row = 0;         // the half-move (history row) that no legal move reaches
    std::string Reason;  // what is wrong with it, in a player's words
};

// The first row of `history` (rows 1..last) that is not the result of a legal
// half-move from the row before: an opening 2-stack (rows 1 and 2; the first
// piece alone only in the last row), a candidate of move generation, a
// prisoner tender (only as the last row, still waiting for its answer) or
// an answer to a tender of the side whose half-move it is. A refused tender
// leaves no row, so it needs no rule here. Faces of pieces off the board are
// not compared: a player may turn them over in his reserve at any time and
// they show whichever face he chooses when they come on. Nothing when every
// row is reachable.
std::optional<IllegalHalfMove> FindIllegalHalfMove(const PositionArray& history, VortanaEngine& engine);

}  // namespace vortana
