#pragma once
// A fresh game on the board for the identities and sides already chosen.
// Start New Game (the new-game dialog and the choice of opponent and side)
// belongs here as it is built.

#include <string>

#include "play/PlayContext.h"

namespace vortana {

class NewGameFlow {
public:
    explicit NewGameFlow(PlayContext& context);

    // Puts the starting position on the board as row 1 and asks for the first move.
    void OpenGame();

private:
    // The prompt of the first move: the welcome of the default game, Black's
    // opening, or the computer's opening when the player plays White.
    std::string FirstPrompt() const;

    PlayContext& context_;
    GameState& state_;
    GameView& view_;
};

}  // namespace vortana
