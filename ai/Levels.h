#pragma once
// The computer's levels: one table says what each is called, how it
// chooses and how long it may think.
//
// Beginner is the game's first computer player (ComputerPlayer): it reads
// the whole position. Intermediate and Expert decide only on what their
// side can know (Knowledge.h): they draw positions that agree with it and
// weigh their candidates in each (LevelThinker.h).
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
#include <vector>

#include "ai/Progress.h"
#include "engine/GameCodes.h"  // ComputerLevel

namespace vortana {

// How a level makes its choice.
enum class LevelStrategy {
    ReadsWholePosition,  // Beginner, the game's first computer player: sees every piece
    WeighsDrawnWorlds,   // weighs its candidates over positions drawn from what its side knows
};

// One stage of the weighing of candidates over drawn worlds: how many
// candidates go on from the stage before (0: all), how many half-moves after
// each are searched (1: the opponent's replies), how many are followed below
// the first (0: all), and the share of the budget it may use.
struct SearchStage {
    int Keep = 0;
    int Depth = 1;
    int Beam = 0;
    int SharePercent = 100;
};

// How a level that weighs drawn worlds weighs them.
struct LevelParameters {
    std::vector<SearchStage> Stages;
    // A half-move back into a position seen before (as the side saw it)
    // loses this much standing for each time it was seen, up to three, when
    // it stands above RepeatMargin: a side that is ahead goes round in
    // circles only when nothing else is nearly as good. 0: no such care.
    int RepeatPenalty = 0;
    int RepeatMargin = 0;
    // White's opening is weighed against Black's replies over every free
    // perimeter square instead of drawn as Beginner draws it.
    bool SearchWhiteOpening = false;
};

struct LevelSettings {
    ComputerLevel Level;
    const char* Name;   // "beginner": the command line's word
    const char* Title;  // "Beginner": the window's
    LevelStrategy Strategy;
    std::uint64_t DefaultNodes;  // the node budget of a choice by default (0: none needed)
    LevelParameters Search;      // for WeighsDrawnWorlds
};

// The row of the table for a level.
const LevelSettings& SettingsOf(ComputerLevel level);
// Every level, weakest first.
const std::vector<LevelSettings>& AllLevels();

inline const char* LevelName(ComputerLevel level) { return SettingsOf(level).Name; }
inline const char* LevelTitle(ComputerLevel level) { return SettingsOf(level).Title; }
inline std::uint64_t DefaultNodeBudget(ComputerLevel level) { return SettingsOf(level).DefaultNodes; }
inline const LevelParameters& ParametersOf(ComputerLevel level) { return SettingsOf(level).Search; }
// A level from its name (any case); nothing for another word.
std::optional<ComputerLevel> LevelFromName(std::string_view name);

// How long one choice may think. At most one of the three is set by a
// caller; with none, the level's default (a node budget and a guard).
struct ThinkingLimits {
    std::optional<std::uint64_t> Nodes;  // exactly this many nodes at most: repeatable
    std::optional<int> Milliseconds;     // this long by the clock
    // Exactly this many drawn worlds in each stage of the weighing, whatever
    // they cost: the benchmark's, whose node count then tells how the search
    // went (what it pruned, which candidates it kept).
    std::optional<int> WorldsPerStage;
    // With the default budget, whether the clock guard may end the thinking
    // early. A match between levels turns it off, so that its games repeat
    // whatever the load of the machine.
    bool ClockGuard = true;
};

constexpr int DefaultGuardMilliseconds = 4000;

// What a caller on another thread needs: progress and a way to stop early.
struct ThinkingControl {
    ProgressCallback Progress;                // (done, total): called from the thinking thread
    const std::atomic<bool>* Stop = nullptr;  // set to end the thinking; the best choice so far is kept
};

}  // namespace vortana
