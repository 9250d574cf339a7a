#pragma once
// A fixed, repeatable measure of move generation speed for `vortana-cli bench`
// and similar tools: the same positions and the same amount of work on every
// run, so that Nodes never changes and only the time does.

#include <vector>

#include "engine/Position.h"

namespace vortana {

struct GenerationBenchResult {
    long long Nodes = 0;        // candidate rows generated in total
    double Milliseconds = 0.0;  // wall time spent generating
};

// The positions the benchmark generates from: an empty board, an opening, and
// middle games reached by seeded random play (crowded stacks, prisoners).
std::vector<Position> BenchmarkPositions();

// Plays a seeded random game of `halfMoves` half-moves from the openings and
// returns its last position (fewer moves when the game ends first).
Position RandomGamePosition(unsigned long long seed, int halfMoves);

GenerationBenchResult RunGenerationBenchmark();

}  // namespace vortana
