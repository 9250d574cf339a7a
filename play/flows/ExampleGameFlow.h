#pragma once
// Help > Example Game: the short finished game the program carries inside
// itself, opened for review at its first half-move so that a newcomer can
// step through it while the prompt comments on every half-move. The current
// game is offered for saving first, as before any game replaces it.

#include "play/PlayContext.h"
#include "play/flows/ReceivedGameFlow.h"
#include "play/flows/ReviewFlow.h"

namespace vortana {

class ExampleGameFlow {
public:
    ExampleGameFlow(PlayContext& context, ReviewFlow& review, ReceivedGameFlow& receivedGame);

    // The command: the save questions, then the example game on the board.
    void ExampleGame();

private:
    // Whether the current game may be replaced: it is saved, the player saved
    // it now, or he chose to let it go.
    bool CurrentGameMayGo();

    PlayContext& context_;
    GameState& state_;
    ReviewFlow& review_;
    ReceivedGameFlow& receivedGame_;
};

}  // namespace vortana
