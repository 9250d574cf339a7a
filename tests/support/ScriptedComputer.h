#pragma once
// A computer that plays the first of its candidates that `Wanted` accepts
// (and chooses as the game's own computer does while `Wanted` is empty), so
// that a test can make it tender, answer or move exactly as it needs. A
// `Wanted` that accepts nothing leaves the computer without a move.

#include <cstddef>
#include <functional>
#include <vector>

#include "ai/ComputerChooser.h"
#include "engine/VortanaEngine.h"
#include "exchange/Exchange.h"

namespace vortana::testing {

class ScriptedComputer final : public ComputerChooser {
public:
    std::function<bool(const Position&)> Wanted;
    // Set: a tender that may be refused is refused. The level each answer
    // was asked at is kept.
    bool RefusesTenders = false;
    std::vector<ComputerLevel> AnswerLevels;

    void SetLevel(ComputerLevel level) override { level_ = level; }

    ComputerTurn ChooseHalfMove(Side computerSide, int moveNumber, const PositionArray& history,
                                const Position& working, PositionArray& moveList, RandomSource& random,
                                const ProgressCallback& progress) override {
        if (!Wanted)
            return real_.ChooseHalfMove(computerSide, moveNumber, history, working, moveList, random, progress);
        engine_.GenerateMoves(working, moveList, FirstPieceOf(computerSide), LastPieceOf(computerSide),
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

    TenderAnswer AnswerTender(Side computerSide, const PositionArray& history, PositionArray& answers,
                              RandomSource& random, const ProgressCallback& progress) override {
        AnswerLevels.push_back(level_);
        TenderAnswer answer = ComputerChooser::AnswerTender(computerSide, history, answers, random, progress);
        engine_.ListTenderResponses(history, LastRow(history), answers);
        if (RefusesTenders && CanRefuseTender(TenderPoints(history.back()), engine_.LowestAnswer())) {
            answer.Refuse = true;
            answer.Row = 0;
        }
        return answer;
    }

private:
    ComputerLevel level_ = ComputerLevel::Beginner;
    ComputerPlayerChooser real_;
    VortanaEngine engine_;
};

}  // namespace vortana::testing
