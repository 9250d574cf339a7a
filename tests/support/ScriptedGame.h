#pragma once
// A game whose computer plays the first of its candidates that `Wanted`
// accepts (and chooses as usual while `Wanted` is empty), so that a test can
// make the computer tender, answer or move exactly as it needs.

#include <cstddef>
#include <functional>

#include "ai/ComputerTurn.h"
#include "engine/VortanaEngine.h"
#include "play/Game.h"

namespace vortana::testing {

class ScriptedGame : public Game {
public:
    using Game::Game;
    std::function<bool(const Position&)> Wanted;

protected:
    ComputerTurn ChooseComputerHalfMove(const ProgressCallback& progress) override {
        if (!Wanted) return Game::ChooseComputerHalfMove(progress);
        GameState& s = State();
        const int last = LastPieceOf(s.OpponentSide);
        Engine().GenerateMoves(s.WorkingPosition, 0, s.MoveList, last - 11, last, VortanaEngine::IdentityFilter(), GenerationMode::WithTenders,
                               s.GameHistory.back());
        ComputerTurn turn;
        turn.Candidates = LastRow(s.MoveList);
        for (int r = 1; r <= turn.Candidates; ++r) {
            const Position& row = s.MoveList[static_cast<std::size_t>(r)];
            if (!Wanted(row)) continue;
            turn.SelectedRow = r;
            turn.Kind = KindOfChosenRow(row, s.OpponentSide);
            break;
        }
        return turn;
    }
};

}  // namespace vortana::testing
