#pragma once
// The Computer Move button: the computer chooses its half-move, it is
// recorded and announced; a tender of prisoners hands over to the exchange,
// where the player answers.

#include "play/PlayContext.h"
#include "play/flows/ExchangeFlow.h"
#include "play/flows/TurnFlow.h"

namespace vortana {

class ComputerMoveFlow {
public:
    ComputerMoveFlow(PlayContext& context, TurnFlow& turn, ExchangeFlow& exchange);

    void ComputerMove();

private:
    // The computer's choice, the developer boxes filled in.
    ComputerTurn Choose();
    // One handler per kind of computer turn.
    void RecordNoMove(bool buttonWasEnabled);
    void RecordTender(const ComputerTurn& turn);
    void RecordOpening(const ComputerTurn& turn);
    void RecordMove(const ComputerTurn& turn);
    // After an opening or a move: the turn is the player's.
    void HandOver();

    PlayContext& context_;
    GameState& state_;
    TurnFlow& turn_;
    ExchangeFlow& exchange_;
};

}  // namespace vortana
