#pragma once
// What the play flow asks of the computer: its next half-move, or its answer
// to the player's tender, at the level it is set to. Tests put a scripted
// chooser in its place.

#include <atomic>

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

    // Chooses what `history` asks for next for the side whose turn it is:
    // an opening, a half-move, or the answer to the tender in its last row
    // (LevelChooser::Choose). `candidates` receives the list the choice is a
    // row of; `progress` hears of the thinking.
    virtual ComputerTurn Choose(const PositionArray& history, const Position& working, PositionArray& candidates,
                                RandomSource& random, const ProgressCallback& progress) = 0;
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

    ComputerTurn Choose(const PositionArray& history, const Position& working, PositionArray& candidates,
                        RandomSource& random, const ProgressCallback& progress) override {
        return chooser_.Choose(LevelRequest{level_, limits_, ThinkingControl{progress, stop_}}, history, working,
                               candidates, random);
    }

private:
    ComputerLevel level_;
    ThinkingLimits limits_;
    const std::atomic<bool>* stop_ = nullptr;
    LevelChooser chooser_;
};

}  // namespace vortana
