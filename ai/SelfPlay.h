#pragma once
// The computer playing both sides, from the openings on, with every row
// checked as it enters the history. A game is fixed by its seed: the same
// seed plays the same game again.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "ai/ComputerPlayer.h"

namespace vortana {

struct SelfPlayOptions {
    int MaxHalfMoves = 300;  // the game stops unfinished when the history reaches this row
    // Called just before each ChooseComputerMove with what it is about to be
    // given (history, working position, candidates, the side choosing).
    std::function<void(const PositionArray&, const PositionArray&, const PositionArray&, Side)> BeforeChoice;
};

struct SelfPlayGame {
    std::uint64_t Seed = 0;
    GameOutcome Result = GameOutcome::None;  // GameResult of the last row when Finished
    bool Finished = false;                   // someone won
    bool NoMove = false;                     // stopped because the side to move had no candidate
    int HalfMoves = 0;                       // last history row
    PositionArray History;                   // the whole game, row 0 included
    std::vector<double> ChooseMilliseconds;  // one entry per ChooseComputerMove
    std::string Failure;                     // empty when every check passed
};

// Plays one game with SeededRandom(seed).
SelfPlayGame PlaySelfPlayGame(ComputerPlayer& player, std::uint64_t seed, const SelfPlayOptions& options = {});

}  // namespace vortana
