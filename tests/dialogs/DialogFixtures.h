#pragma once
// Hand-built positions for the dialog tests.

#include <initializer_list>

#include "engine/Position.h"
#include "engine/VortanaEngine.h"
#include "tests/support/Board.h"
#include "tests/support/ScriptedRandom.h"

namespace vortana::testing {

constexpr ViewSides BlackToMove{Side::Black, Side::Black};

// The draws of the onboarding dialog's comments: the ones given, then 0.
inline ScriptedRandom CommentDraws(std::initializer_list<double> draws) {
    ScriptedRandom random(draws);
    random.AfterScript(0.0);
    return random;
}

// Every result of `piece` from `position`, as the board drop lists them.
inline PositionArray CandidatesOf(VortanaEngine& engine, const Position& position, int piece) {
    const PositionArray source(1, position);
    PositionArray list = EmptyPositionArray();
    engine.GenerateMoves(source, 0, list, piece, piece, GenerationMode::MovesOnly, position);
    return list;
}

}  // namespace vortana::testing
