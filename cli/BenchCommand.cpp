// A fixed, deterministic benchmark. The node count depends only on what move
// generation produces, so it doubles as a signature of the engine.

#include <CLI/CLI.hpp>

#include <iostream>

#include "ai/AiBenchmark.h"
#include "cli/Commands.h"
#include "engine/Benchmark.h"

namespace vortana::cli {

void AddBenchCommand(CLI::App& app) {
    auto* cmd = app.add_subcommand("bench",
                                   "Run a fixed benchmark of move generation and of the computer player's "
                                   "choices; the last line is 'nodes N time_ms T nps X', N (candidate rows "
                                   "generated in all) being the same on every run of one engine");
    cmd->callback([] {
        const auto line = [](const char* label, unsigned long long nodes, double ms) {
            // nps is nodes per second, computed from milliseconds: 500000 nodes in 250 ms give
            // 2000000. A zero time gives 0 rather than a division by zero. The time itself is
            // printed rounded to the nearest millisecond by adding 0.5 and truncating.
            const auto nps = ms > 0 ? static_cast<long long>(static_cast<double>(nodes) * 1000.0 / ms) : 0LL;
            std::cout << label << "nodes " << nodes << " time_ms " << static_cast<long long>(ms + 0.5) << " nps " << nps
                      << '\n';
        };
        const GenerationBenchResult generation = RunGenerationBenchmark();
        line("generation: ", static_cast<unsigned long long>(generation.Nodes), generation.Milliseconds);
        const ComputerBenchmarkResult computer = RunComputerBenchmark();
        std::cout << "computer: choices " << computer.Choices << ' ';
        line("", computer.Nodes, computer.Milliseconds);
        // The last line adds both stages, nodes and times, which makes it the line the command's
        // help describes.
        line("", static_cast<unsigned long long>(generation.Nodes) + computer.Nodes,
             generation.Milliseconds + computer.Milliseconds);
    });
}

}  // namespace vortana::cli
