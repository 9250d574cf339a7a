#pragma once
// A fixed, repeatable workload for the computer player: positions taken from
// seeded self-play, each chosen on again with a fixed seed.

#include <cstdint>
#include <vector>

#include "engine/Position.h"

namespace vortana {

struct BenchmarkPosition {
    PositionArray History;       // row 0 and the game's last row (all a choice reads of the history)
    Position Working;            // the working position
    PositionArray MoveList;      // the candidates
    Side Chooser = Side::White;  // the side to choose for
};

struct ComputerBenchmarkResult {
    int Choices = 0;
    std::uint64_t Nodes = 0;  // positions generated while choosing
    double Milliseconds = 0;  // time spent in ChooseComputerMove only
};

// The fixed positions: every choice of a few seeded self-play games.
std::vector<BenchmarkPosition> ComputerBenchmarkPositions();

// Chooses once on every fixed position (seeded, identical on every run).
ComputerBenchmarkResult RunComputerBenchmark();
ComputerBenchmarkResult RunComputerBenchmark(const std::vector<BenchmarkPosition>& positions);

// The levels' search from every fortieth fixed position: Expert, then
// Intermediate, then Expert again, each from what its side knows, with a
// fixed seed and a fixed number of drawn worlds, each choice played on for
// the next. Its node count changes with anything that changes how the
// levels search or what they choose.
ComputerBenchmarkResult RunSearchBenchmark();
ComputerBenchmarkResult RunSearchBenchmark(const std::vector<BenchmarkPosition>& positions);

}  // namespace vortana
