#pragma once
// The computer's levels and how long each may think.
//
// Beginner is the game's first computer player (ComputerPlayer): it reads
// the whole position. Intermediate and Expert decide only on what their
// side can know (Knowledge.h): they draw positions that agree with it and
// look ahead in each (LevelThinker.h).
//
// A level's thinking is bounded by a budget of nodes (candidate rows
// generated), which makes a choice repeatable: the same seed and the same
// budget give the same choice on any machine and under any load. The
// default budgets were measured to take a median of about 0.2 s
// (Intermediate) and 1.4 s (Expert) per half-move on one core of the machine
// the levels were tuned on, never 4 s; a clock guard stops the default
// thinking well before 5 s on a slow or busy machine.

#include <atomic>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "ai/Progress.h"
#include "engine/GameCodes.h"  // ComputerLevel

namespace vortana {

// "beginner", "intermediate", "expert".
const char* LevelName(ComputerLevel level);
// "Beginner", "Intermediate", "Expert".
const char* LevelTitle(ComputerLevel level);
// A level from its name (any case); nothing for another word.
std::optional<ComputerLevel> LevelFromName(std::string_view name);

// How long one choice may think. At most one of the two is set by a
// caller; with neither, the level's default (a node budget and a guard).
struct ThinkingLimits {
    std::optional<std::uint64_t> Nodes;  // exactly this many nodes at most: repeatable
    std::optional<int> Milliseconds;     // this long by the clock
    // With the default budget, whether the clock guard may end the thinking
    // early. A match between levels turns it off, so that its games repeat
    // whatever the load of the machine.
    bool ClockGuard = true;
};

// The node budget a level thinks with by default, and the clock guard that goes with it.
std::uint64_t DefaultNodeBudget(ComputerLevel level);
constexpr int DefaultGuardMilliseconds = 4000;

// What a caller on another thread needs: progress and a way to stop early.
struct ThinkingControl {
    ProgressCallback Progress;                // (done, total): called from the thinking thread
    const std::atomic<bool>* Stop = nullptr;  // set to end the thinking; the best choice so far is kept
};

}  // namespace vortana
