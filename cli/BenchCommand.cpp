// A fixed, deterministic benchmark. The node count depends only on what move
// generation produces, so it doubles as a signature of the engine.

#include <CLI/CLI.hpp>

#include <iostream>

#include "cli/Commands.h"
#include "engine/Benchmark.h"

namespace vortana::cli {

void AddBenchCommand(CLI::App& app) {
    auto* cmd = app.add_subcommand("bench",
                                   "Run a fixed benchmark of move generation; the last line is "
                                   "'nodes N time_ms T nps X', N being the same on every run of one engine");
    cmd->callback([] {
        const GenerationBenchResult result = RunGenerationBenchmark();
        const auto milliseconds = static_cast<long long>(result.Milliseconds + 0.5);
        const auto nps = result.Milliseconds > 0
                             ? static_cast<long long>(static_cast<double>(result.Nodes) * 1000.0 / result.Milliseconds)
                             : 0LL;
        std::cout << "nodes " << result.Nodes << " time_ms " << milliseconds << " nps " << nps << '\n';
    });
}

}  // namespace vortana::cli
