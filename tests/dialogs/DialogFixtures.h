#pragma once
// Hand-built positions for the dialog tests.

#include <initializer_list>

#include "engine/Position.h"
#include "engine/VortanaEngine.h"

namespace vortana::testing {

struct Placed {
    int Piece = 0;
    int Square = 0;
    int Height = 0;
    int Weapon = -1;  // -1: the piece's start face
};

// The starting position with the given pieces on the board, seen by Black to move.
inline Position Board(std::initializer_list<Placed> pieces) {
    Position p = InitialPosition();
    for (const Placed& q : pieces) {
        p[q.Piece].Square = static_cast<std::int16_t>(q.Square);
        p[q.Piece].Height = static_cast<std::int16_t>(q.Height);
        if (q.Weapon >= 0) p[q.Piece].Weapon = static_cast<std::int16_t>(q.Weapon);
    }
    SetViewCodes(p, ViewSides{Side::Black, Side::Black});
    return p;
}

constexpr ViewSides BlackToMove{Side::Black, Side::Black};

// Every result of `piece` from `position`, as the board drop lists them.
inline PositionArray CandidatesOf(VortanaEngine& engine, const Position& position, int piece) {
    const PositionArray source(1, position);
    PositionArray list = EmptyPositionArray();
    engine.GenerateMoves(source, 0, list, piece, piece, GenerationMode::MovesOnly, position);
    return list;
}

}  // namespace vortana::testing
