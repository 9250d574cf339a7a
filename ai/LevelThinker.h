#pragma once
// How Intermediate and Expert decide: from what their side knows only.
//
// The candidates are listed on a position that agrees with the knowledge;
// they are the same half-moves, in the same order, as the real position's,
// because a side's own candidates do not depend on which of the opponent's
// pieces is which. A half-move that wins at once is taken. Otherwise the
// candidates are weighed over positions drawn from the knowledge (each a
// "world" in which every hidden piece has an identity): in every world each
// candidate still in the running is searched to the depth of the stage, and
// its values are averaged over the worlds. Each stage keeps the best of the
// previous one and looks deeper; the last stage decides. A tender the
// opponent may refuse is never better than the best other half-move and is
// left out; a tender that must be answered is worth its worst answer.
//
// Everything that varies comes from the seed, and the work is counted in
// nodes: the same knowledge, seed and node budget give the same choice.

#include <cstdint>
#include <vector>

#include "ai/Knowledge.h"
#include "ai/Levels.h"
#include "ai/SearchEvaluation.h"

namespace vortana {

struct LevelChoice {
    Position Chosen{};        // the chosen row (of the position the knowledge gives)
    int Row = 0;              // its number in the list it came from; 0 when there was nothing to choose
    bool Refuse = false;      // answering a tender: refuse it
    bool Stopped = false;     // the stop flag, the clock or the budget ended the thinking
    std::uint64_t Nodes = 0;  // nodes used
    int Worlds = 0;           // positions drawn
};

class LevelThinker {
public:
    explicit LevelThinker(ComputerLevel level);
    LevelThinker(ComputerLevel level, LevelParameters parameters);

    // The half-move of knowledge.Me, one of the candidates (tenders
    // included) of its position.
    LevelChoice ChooseMove(const SideKnowledge& knowledge, std::uint64_t seed, const ThinkingLimits& limits,
                           const ThinkingControl& control = {});
    // An opening 2-stack of knowledge.Me on `square` (a perimeter square).
    LevelChoice ChooseOpening(const SideKnowledge& knowledge, int square, std::uint64_t seed,
                              const ThinkingControl& control = {});
    // White's opening 2-stack on any free perimeter square, weighed as a
    // half-move is against Black's replies. Openings that show a Twister's or
    // a Mask's colour, or put one of them or the Ace at the bottom, are left
    // out as Beginner leaves them out.
    LevelChoice ChooseWhiteOpening(const SideKnowledge& knowledge, std::uint64_t seed, const ThinkingLimits& limits,
                                   const ThinkingControl& control = {});
    bool SearchesWhiteOpening() const { return parameters_.SearchWhiteOpening; }
    // The answer of knowledge.Me to the tender in the last history row: a
    // row of the engine's answer list, or a refusal when `mayRefuse`.
    LevelChoice ChooseAnswer(const SideKnowledge& knowledge, bool mayRefuse, std::uint64_t seed,
                             const ThinkingLimits& limits, const ThinkingControl& control = {});

    ComputerLevel Level() const { return level_; }

private:
    ComputerLevel level_;
    LevelParameters parameters_;
};

}  // namespace vortana
