#pragma once
// What the play flow asks of the computer: its next half-move, and its
// answer to a tender. The game's computer player answers at the level it is
// set to; tests put a scripted chooser in its place.

#include <atomic>

#include "ai/ComputerPlayer.h"
#include "ai/ComputerTurn.h"
#include "ai/Levels.h"

namespace vortana {

class ComputerChooser {
public:
    virtual ~ComputerChooser() = default;

    // The level of the choices that follow; a chooser that plays one way
    // only ignores it.
    virtual void SetLevel(ComputerLevel) {}
    // A flag that, once set from another thread, ends the thinking early with
    // the best choice so far (null: none); a chooser that cannot stop early
    // ignores it.
    virtual void SetStop(const std::atomic<bool>*) {}

    // Chooses half-move `moveNumber` (1 Black's opening, 2 White's opening,
    // later an ordinary half-move) for `computerSide`; the candidates it
    // chose from are left in `moveList`. `progress` hears of the thinking.
    virtual ComputerTurn ChooseHalfMove(Side computerSide, int moveNumber, const PositionArray& history,
                                        const Position& working, PositionArray& moveList, RandomSource& random,
                                        const ProgressCallback& progress) = 0;

    // The computer's answer to the tender in the last row of `history`; the
    // legal answers are left in `answers`. By default the computer answers
    // as it always has: the fewest, cheapest pieces, never a refusal.
    virtual TenderAnswer AnswerTender(Side computerSide, const PositionArray& history, PositionArray& answers,
                                      RandomSource& random, const ProgressCallback& progress) {
        return ChooseLevelAnswer(ComputerLevel::Beginner, computerSide, history, answers, random, {},
                                 ThinkingControl{progress, nullptr});
    }
};

// The game's computer player at a level (Beginner unless told otherwise).
// One chooser thinks on one thread at a time; the stop flag, when set from
// another thread, ends the thinking early with the best choice so far.
class ComputerPlayerChooser final : public ComputerChooser {
public:
    explicit ComputerPlayerChooser(ComputerLevel level = ComputerLevel::Beginner) : level_(level) {}

    void SetLevel(ComputerLevel level) override { level_ = level; }
    ComputerLevel Level() const { return level_; }
    // The budget of each choice (the level's default when left empty).
    void SetLimits(const ThinkingLimits& limits) { limits_ = limits; }
    void SetStop(const std::atomic<bool>* stop) override { stop_ = stop; }

    ComputerTurn ChooseHalfMove(Side computerSide, int moveNumber, const PositionArray& history,
                                const Position& working, PositionArray& moveList, RandomSource& random,
                                const ProgressCallback& progress) override {
        return ChooseLevelTurn(level_, player_, computerSide, moveNumber, history, working, moveList, random, limits_,
                               ThinkingControl{progress, stop_});
    }

    TenderAnswer AnswerTender(Side computerSide, const PositionArray& history, PositionArray& answers,
                              RandomSource& random, const ProgressCallback& progress) override {
        return ChooseLevelAnswer(level_, computerSide, history, answers, random, limits_,
                                 ThinkingControl{progress, stop_});
    }

private:
    ComputerLevel level_;
    ThinkingLimits limits_;
    const std::atomic<bool>* stop_ = nullptr;
    ComputerPlayer player_;
};

}  // namespace vortana
