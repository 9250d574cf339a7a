#pragma once
// The turn itself: what follows a half-move of the local player, the end of
// the game, resignation and Do Move Over.

#include <string>

#include "play/PlayContext.h"
#include "play/flows/ReviewFlow.h"

namespace vortana {

class TurnFlow {
public:
    TurnFlow(PlayContext& context, ReviewFlow& review);

    // ---- Commands ------------------------------------------------------------------
    void Resign();
    void DoMoveOver();

    // ---- Steps of the other flows ---------------------------------------------------
    // After the local player's half-move: against the computer its button is
    // armed and `computerPrompt` shown; by e-mail the moves lock and
    // `emailPrompt` asks to send the game.
    void LocalHalfMoveDone(const std::string& computerPrompt, const std::string& emailPrompt);
    // When the last history row wins the game: the game becomes a finished
    // one shown for review, and the win is announced. Returns whether it ended.
    bool EndGame();

private:
    // Nothing is left to move, tender or answer once the game is over (or
    // waits only for the opponent to confirm a resignation): no button of the
    // turn stays enabled with a handler that would do nothing, and a tender
    // being put together or answered goes with the game.
    void DisarmTurnControls();
    // Takes the last history row back and gives the turn to `sideToMove`.
    void Undo(Side sideToMove, GamePhase phase);
    // The refusal of Do Move Over in the state the game is in; empty when the half-move may be taken back.
    std::string UndoRefusal() const;

    PlayContext& context_;
    GameState& state_;
    ReviewFlow& review_;
};

}  // namespace vortana
