// Speed of move generation on fixed positions, in candidate rows per second.

#include <benchmark/benchmark.h>

#include "engine/Benchmark.h"
#include "engine/VortanaEngine.h"

using namespace vortana;

namespace {

// Stacks the pieces above whatever already stands on `square`: it finds the highest Height there
// among pieces 1..PieceCount and gives the listed pieces the next heights from the bottom up. If a
// square holds pieces at heights 1 and 2, Put(p, square, {5, 6}) puts 5 at height 3 and 6 at
// height 4.
void Put(Position& p, int square, std::initializer_list<int> bottomToTop) {
    std::int16_t h = 0;
    for (int j = 1; j <= PieceCount; ++j)
        if (p[j].Square == square && p[j].Height > h) h = p[j].Height;
    for (int piece : bottomToTop) {
        p[piece].Square = static_cast<std::int16_t>(square);
        p[piece].Height = ++h;
    }
}

// Makes `piece` a revealed prisoner: it goes off the board with Height 0, so a later Put no longer
// counts it, and its Prisoner field holds its own number.
void Take(Position& p, int piece) {
    p[piece].Square = OffBoard;
    p[piece].Height = 0;
    p[piece].Prisoner = static_cast<std::int16_t>(piece);
    p[piece].Revealed = 1;
}

Position EmptyBoard() { return InitialPosition(); }

// Two 2-stacks on opposite squares: 14 under 13 on square 0, and 2 under 1 on square 15.
Position Opening() {
    Position p = InitialPosition();
    Put(p, 0, {14, 13});
    Put(p, 15, {2, 1});
    return p;
}

// Stacks of four and more, both armies interleaved, many reserves left.
Position CrowdedMiddleGame() {
    Position p = InitialPosition();
    Put(p, 5, {21, 9, 19, 17, 13});  // Black unit of three on a White Mute on a Black Mute
    Put(p, 6, {22, 20});             // Black unit of two to pick up
    Put(p, 7, {10, 18});
    Put(p, 10, {5, 7, 3, 1});  // White unit of four
    Put(p, 9, {11, 6});
    Put(p, 11, {23, 8, 4});
    Put(p, 0, {12, 14, 15});
    Put(p, 15, {24, 2});
    return p;
}

// Both sides hold prisoners, so mode 1 adds tenders.
Position Prisoners() {
    // After 14 and 15 are taken, only piece 12 is still counted on square 0, at height 1, so Put
    // sets 16 directly on it at height 2.
    Position p = CrowdedMiddleGame();
    Take(p, 12);
    Take(p, 6);
    Take(p, 11);
    Take(p, 24);
    Take(p, 14);
    Take(p, 15);
    Put(p, 0, {16});
    return p;
}

// The position becomes row 1 of the source, after the empty row 0. The output list is reused by
// every call. `rows` adds up LastRow over all calls and is reported as a rate, while rows_per_call
// is the size of the last list.
void Generate(benchmark::State& state, const Position& position, int first, int last) {
    VortanaEngine engine;
    PositionArray source = EmptyPositionArray();
    source.push_back(position);
    PositionArray list;
    long long rows = 0;
    for (auto _ : state) {
        // The same position also serves as the last history row, so it decides Revealed, and
        // WithTenders adds prisoner tenders to onboarding and movement.
        engine.GenerateMoves(source, 1, list, first, last, GenerationMode::WithTenders, position);
        rows += LastRow(list);
        benchmark::DoNotOptimize(list.data());
    }
    state.counters["rows"] = benchmark::Counter(static_cast<double>(rows), benchmark::Counter::kIsRate);
    state.counters["rows_per_call"] = static_cast<double>(LastRow(list));
}

void BM_EmptyBoard(benchmark::State& s) { Generate(s, EmptyBoard(), 13, 24); }
void BM_Opening(benchmark::State& s) { Generate(s, Opening(), 13, 24); }
// BM_CrowdedBlack and BM_CrowdedWhite generate from the same position, one for pieces 13..24 and
// one for pieces 1..12.
void BM_CrowdedBlack(benchmark::State& s) { Generate(s, CrowdedMiddleGame(), 13, 24); }
void BM_CrowdedWhite(benchmark::State& s) { Generate(s, CrowdedMiddleGame(), 1, 12); }
void BM_PrisonersBothSides(benchmark::State& s) { Generate(s, Prisoners(), 1, 24); }
void BM_RandomPlayMiddleGame(benchmark::State& s) { Generate(s, RandomGamePosition(303, 30), 1, 24); }

// Runs the same fixed benchmark as 'vortana-cli bench'. Its rows counter divides by the
// benchmark's own measured milliseconds, not by the library's timer.
void BM_CliBenchmark(benchmark::State& state) {
    for (auto _ : state) {
        const GenerationBenchResult r = RunGenerationBenchmark();
        state.counters["rows"] = benchmark::Counter(static_cast<double>(r.Nodes) / (r.Milliseconds / 1000.0));
        state.counters["nodes"] = static_cast<double>(r.Nodes);
    }
}

}  // namespace

BENCHMARK(BM_EmptyBoard);
BENCHMARK(BM_Opening);
BENCHMARK(BM_CrowdedBlack);
BENCHMARK(BM_CrowdedWhite);
BENCHMARK(BM_PrisonersBothSides);
BENCHMARK(BM_RandomPlayMiddleGame);
// A single iteration, because the benchmark is long and fixed and its counters describe one run.
BENCHMARK(BM_CliBenchmark)->Iterations(1)->Unit(benchmark::kMillisecond);
