#pragma once
// The path of a stack move as the board drop lays it out for the move dialog:
// the squares of each step, the stacks standing on them, their tops and enemy
// tops, and how many pieces start out moving. Pure functions of a position.

#include <array>

#include "engine/Position.h"

namespace vortana {

// One cell of the path table: the piece standing at a height on the square of
// a step. Height 0 holds piece 0 and the step's square.
struct MovePathCell {
    int Piece = 0;
    int Square = OffBoard;
    Face Weapon = Face::Blank;
    bool operator==(const MovePathCell&) const = default;
};

// Path step 0..3 by height 0..24.
using MovePathTable = std::array<std::array<MovePathCell, MaxHeight + 1>, 4>;

// Everything the board drop hands to MoveDialog.
struct MoveDefinition {
    int ActivePiece = 0;
    int FromSquare = OffBoard;
    int PathSquare1 = OffBoard;
    int PathSquare2 = OffBoard;
    int TargetSquare = OffBoard;
    int PathLength = 0;
    MovePathTable PathStacks{};
    // Highest occupied height per step, not counting ActivePiece except at the
    // target step (one more there); entry 3 is always the target top + 1.
    std::array<int, 4> PathTop{};
    // Height of the highest enemy piece per step (entry 3: the target's); 0 if none.
    std::array<int, 4> EnemyTop{};
    std::array<int, 4> EnemyTopPiece{};
    // The mover's pieces above the highest enemy piece of the start square, ActivePiece included.
    int MovingCount = 0;

    // The square of path step 0..3 (16 when the path has no such step).
    int StepSquare(int step) const { return PathStacks[static_cast<std::size_t>(step)][0].Square; }
    // Height of the target's top not counting ActivePiece.
    int TargetTop() const { return PathTop[3] - 1; }
    bool operator==(const MoveDefinition&) const = default;
};

// Lays out the move of `activePiece` (on the board, top of its square, showing
// its face in `working`) to `targetSquare`. The path follows the lines of the
// face it shows; when several lines reach the target the last one is taken,
// and a drop on its own square is a path of length 0.
// A target no line reaches, a piece off the board or a stack that would pass
// height 24 is a caller's mistake and throws VortanaError.
MoveDefinition ComputeMoveDefinition(const Position& working, int activePiece, int targetSquare);

// The position the move dialog starts from: `working` with its move types reset
// (as LoadWorkingPosition does) and ActivePiece already on top of the target, moved.
Position InitialPendingPosition(const Position& working, const MoveDefinition& definition, ViewSides sides);

}  // namespace vortana
