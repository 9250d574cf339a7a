#pragma once
// Suggest a Move: what the expert would play in the local player's place,
// decided from what the local player can know, shown on the board with the
// tints of Show Legal Moves and described in the prompt in the words of
// review. Nothing is played.

#include "engine/Reach.h"
#include "play/PlayContext.h"
#include "play/flows/ReviewFlow.h"

namespace vortana {

class SuggestFlow {
public:
    SuggestFlow(PlayContext& context, ReviewFlow& review);

    void SuggestMove();
    // Suggest a Move is offered only while a suggestion could be played:
    // in the local player's turn of a game that goes on.
    bool LocalTurnOn() const;
    void ShowAvailability();

private:
    PlayContext& context_;
    GameState& state_;
    ReviewFlow& review_;
};

// The squares a suggested half-move of `side` touches, from `before` to
// `after`: where its unit stood (Start) and where it goes (Move, or Capture
// when it captures there). A tender or an answer touches none.
ReachMap SuggestedSquares(const Position& before, const Position& after, Side side);

}  // namespace vortana
