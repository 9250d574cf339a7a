// The computer player's choice over a fixed set of positions from seeded
// self-play, and a whole seeded self-play game.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "ai/AiBenchmark.h"
#include "ai/ComputerPlayer.h"
#include "ai/SelfPlay.h"

namespace {

using namespace vortana;

// Built once, on first use, as a function-local static, so the seeded self-play that produces the
// positions is never timed and both choice benchmarks work on the same list.
const std::vector<BenchmarkPosition>& Positions() {
    static const std::vector<BenchmarkPosition> positions = ComputerBenchmarkPositions();
    return positions;
}

// One iteration chooses once on every fixed position.
void BM_ChooseComputerMoveAll(benchmark::State& state) {
    const auto& positions = Positions();
    std::uint64_t nodes = 0;
    // Each iteration chooses on every position, and the node counts of all iterations are summed;
    // kIsRate divides that sum by the elapsed time, which gives the reported nodes per second.
    for (auto _ : state) {
        const ComputerBenchmarkResult result = RunComputerBenchmark(positions);
        nodes += result.Nodes;
        benchmark::DoNotOptimize(result.Choices);
    }
    // One item is one choice, so 10 iterations over 40 positions report 400 items.
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(positions.size()));
    state.counters["choices"] = static_cast<double>(positions.size());
    state.counters["nodes/s"] = benchmark::Counter(static_cast<double>(nodes), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ChooseComputerMoveAll)->Unit(benchmark::kMillisecond);

// The single slowest fixed position, chosen on repeatedly.
void BM_ChooseComputerMoveSlowest(benchmark::State& state) {
    // Each position is run and timed once by the wall clock before the measured loop. The strict
    // comparison keeps the first of two equally slow positions.
    const auto& positions = Positions();
    std::size_t slowest = 0;
    double worst = -1;
    for (std::size_t i = 0; i < positions.size(); ++i) {
        const auto begin = std::chrono::steady_clock::now();
        RunComputerBenchmark({positions[i]});
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count();
        if (ms > worst) {
            worst = ms;
            slowest = i;
        }
    }
    const BenchmarkPosition& p = positions[slowest];
    ComputerPlayer player;
    // The random source is made once outside the loop, so each iteration draws further along the
    // same seeded stream instead of restarting it.
    SeededRandom random(1);
    ChoiceContext context;
    context.History = &p.History;
    context.Working = &p.Working;
    context.Random = &random;
    for (auto _ : state) benchmark::DoNotOptimize(player.ChooseComputerMove(p.MoveList, p.Chooser, context));
    state.counters["candidates"] = static_cast<double>(LastRow(p.MoveList));
}
BENCHMARK(BM_ChooseComputerMoveSlowest)->Unit(benchmark::kMillisecond);

// A whole seeded game, openings included.
void BM_SelfPlayGame(benchmark::State& state) {
    // The seed grows by one each iteration, so the timing is a mean over the games of seeds 1, 2,
    // 3 and onward rather than one game repeated.
    std::uint64_t seed = 1;
    for (auto _ : state) {
        const SelfPlayGame game = PlaySelfPlayGame(seed++);
        benchmark::DoNotOptimize(game.HalfMoves);
    }
}
BENCHMARK(BM_SelfPlayGame)->Unit(benchmark::kMillisecond);

}  // namespace
