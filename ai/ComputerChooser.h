#pragma once
// What the play flow asks of the computer: its next half-move. The game's own
// computer player answers; tests put a scripted chooser in its place.

#include "ai/ComputerPlayer.h"
#include "ai/ComputerTurn.h"

namespace vortana {

class ComputerChooser {
public:
    virtual ~ComputerChooser() = default;

    // Chooses half-move `moveNumber` (1 Black's opening, 2 White's opening,
    // later an ordinary half-move) for `computerSide`; the candidates it
    // chose from are left in `moveList`. `progress` hears of every candidate
    // examined.
    virtual ComputerTurn ChooseHalfMove(Side computerSide, int moveNumber, const PositionArray& history,
                                        const PositionArray& working, PositionArray& moveList, RandomSource& random,
                                        const ProgressCallback& progress) = 0;
};

// The game's computer player.
class ComputerPlayerChooser final : public ComputerChooser {
public:
    ComputerTurn ChooseHalfMove(Side computerSide, int moveNumber, const PositionArray& history,
                                const PositionArray& working, PositionArray& moveList, RandomSource& random,
                                const ProgressCallback& progress) override {
        return ChooseComputerTurn(player_, computerSide, moveNumber, history, working, moveList, random, progress);
    }

private:
    ComputerPlayer player_;
};

}  // namespace vortana
