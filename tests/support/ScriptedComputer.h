#pragma once
// A computer that plays the first of its candidates that `Wanted` accepts
// (and chooses as the game's own computer does while `Wanted` is empty), so
// that a test can make it tender, answer or move exactly as it needs. A
// `Wanted` that accepts nothing leaves the computer without a move.

#include <cstddef>
#include <functional>

#include "ai/ComputerChooser.h"
#include "engine/VortanaEngine.h"

namespace vortana::testing {

class ScriptedComputer final : public ComputerChooser {
public:
    std::function<bool(const Position&)> Wanted;

    ComputerTurn ChooseHalfMove(Side computerSide, int moveNumber, const PositionArray& history,
                                const PositionArray& working, PositionArray& moveList, RandomSource& random,
                                const ProgressCallback& progress) override {
        if (!Wanted)
            return real_.ChooseHalfMove(computerSide, moveNumber, history, working, moveList, random, progress);
        engine_.GenerateMoves(working, 0, moveList, FirstPieceOf(computerSide), LastPieceOf(computerSide),
                              VortanaEngine::IdentityFilter(), GenerationMode::WithTenders, history.back());
        ComputerTurn turn;
        turn.Candidates = LastRow(moveList);
        for (int r = 1; r <= turn.Candidates; ++r) {
            const Position& row = moveList[static_cast<std::size_t>(r)];
            if (!Wanted(row)) continue;
            turn.SelectedRow = r;
            turn.Kind = KindOfChosenRow(row, computerSide);
            break;
        }
        return turn;
    }

private:
    ComputerPlayerChooser real_;
    VortanaEngine engine_;
};

}  // namespace vortana::testing
