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

    ComputerTurn Choose(const PositionArray& history, const Position& working, PositionArray& candidates,
                        RandomSource& random, const ProgressCallback& progress) override {
        const HalfMoveDue due = WhatIsDue(history);
        if (due.Due == HalfMoveDue::What::Answer) return Answer(history, working, candidates, random, progress);
        if (!Wanted) return real_.Choose(history, working, candidates, random, progress);
        engine_.GenerateMoves(working, candidates, FirstPieceOf(due.Mover), LastPieceOf(due.Mover),
                              VortanaEngine::IdentityFilter(), GenerationMode::WithTenders, history.back());
        ComputerTurn turn;
        turn.Mover = due.Mover;
        turn.RowNumber = due.MoveNumber;
        turn.Candidates = LastRow(candidates);
        for (int r = 1; r <= turn.Candidates; ++r) {
            const Position& row = candidates[static_cast<std::size_t>(r)];
            if (!Wanted(row)) continue;
            turn.SelectedRow = r;
            turn.Kind = KindOfChosenRow(row, due.Mover);
            break;
        }
        return turn;
    }

private:
    // The computer's answer as it always was (the fewest, cheapest pieces),
    // or a refusal where RefusesTenders asks for one.
    ComputerTurn Answer(const PositionArray& history, const Position& working, PositionArray& answers,
                        RandomSource& random, const ProgressCallback& progress) {
        AnswerLevels.push_back(level_);
        LevelChooser beginner;
        ComputerTurn answer =
            beginner.Choose(LevelRequest{ComputerLevel::Beginner, {}, ThinkingControl{progress, nullptr}}, history,
                            working, answers, random);
        engine_.ListTenderResponses(history, LastRow(history), answers);
        if (RefusesTenders && CanRefuseTender(TenderPoints(history.back()), engine_.LowestAnswer())) {
            answer.Kind = ComputerTurnKind::Refusal;
            answer.SelectedRow = 0;
        }
        return answer;
    }

    ComputerLevel level_ = ComputerLevel::Beginner;
    ComputerPlayerChooser real_;
    VortanaEngine engine_;
};

}  // namespace vortana::testing
