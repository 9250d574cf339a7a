#pragma once
// The computer playing both sides, from the openings on, with every row
// checked as it enters the history. Each side plays at its own level; a
// tender is answered (or refused) at the answering side's level. A game is
// fixed by its seed: the same seed plays the same game again (for
// Intermediate and Expert, when they think with a node budget).

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <array>

#include "ai/ComputerTurn.h"
#include "ai/Levels.h"

namespace vortana {

struct SelfPlayOptions {
    int MaxHalfMoves = 300;  // the game stops unfinished when the history reaches this row
    ComputerLevel Black = ComputerLevel::Beginner;
    ComputerLevel White = ComputerLevel::Beginner;
    ThinkingLimits Limits;  // for Intermediate and Expert (their defaults when empty)
    // A side that refuses this many tenders in one game stops it unfinished:
    // a tenderer and a refuser could otherwise go round for ever.
    int MaxRefusals = 50;
    // Called after each ordinary half-move Beginner chooses with what it chose
    // from (history, working position, candidates, the side choosing).
    std::function<void(const PositionArray&, const Position&, const PositionArray&, Side)> AfterBeginnerChoice;
};

struct SelfPlayGame {
    std::uint64_t Seed = 0;
    GameOutcome Result = GameOutcome::None;                  // GameResult of the last row when Finished
    bool Finished = false;                                   // someone won
    bool NoMove = false;                                     // stopped because the side to move had no candidate
    int HalfMoves = 0;                                       // last history row
    PositionArray History;                                   // the whole game, row 0 included
    std::vector<double> ChooseMilliseconds;                  // one entry per ordinary half-move or answer chosen
    std::array<std::vector<double>, 2> SideMilliseconds;     // the same by side (SideIndex)
    std::array<std::vector<double>, 2> SideCpuMilliseconds;  // the thread's processor time of each
    int Refusals = 0;                                        // tenders refused
    std::string Failure;                                     // empty when every check passed
};

// Plays one game with SeededRandom(seed).
SelfPlayGame PlaySelfPlayGame(std::uint64_t seed, const SelfPlayOptions& options = {});

}  // namespace vortana
