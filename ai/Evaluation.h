#pragma once
// Beginner's static score of a position and the worth it puts on the enemy
// pieces a side has captured: a piece whose kind its owner's opponent has
// seen is worth its kind, an unseen one what it resembles.

#include <array>

#include "engine/Position.h"

namespace vortana {

// Indexed by piece number 1..24 (slot 0 unused).
using PieceWorthTable = std::array<int, PieceCount + 1>;

// The worth of every piece as the Revealed marks of `position` make it.
PieceWorthTable PieceWorthFrom(const Position& position);

// The static score of `position` for `side`: own pieces on the board and
// kept hidden count for it, captured enemy pieces by their worth, own pieces
// lost by their value.
int EvaluatePosition(const Position& position, Side side, const PieceWorthTable& worth);

// The height and number of the highest piece of every square (0 on an empty square).
struct TopPieces {
    std::array<int, SquareCount> Height{};
    std::array<int, SquareCount> Piece{};
};
TopPieces FindTopPieces(const Position& position);

}  // namespace vortana
