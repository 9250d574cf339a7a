/*
 * Times the engine's move generation on a fixed set of positions. Those positions come from games
 * played with random moves from fixed seeds, using a random source built on std::mt19937_64 so
 * each seed yields the same game everywhere. RunGenerationBenchmark generates every move of each
 * position Repetitions times and reports the count of generated positions and the elapsed
 * milliseconds.
 */
#include "engine/Benchmark.h"

#include <chrono>
#include <random>

#include "engine/VortanaEngine.h"

namespace vortana {

namespace {
// A plain integer source, so that the positions are the same on every
// platform and library.
class IntegerRandom final : public RandomSource {
public:
    explicit IntegerRandom(unsigned long long seed) : engine_(seed) {}
    // The top 53 bits of a 64-bit draw, scaled by 2^-53, give a double in [0, 1).
    double Draw() override { return static_cast<double>(engine_() >> 11) * 0x1.0p-53; }
    // count must be non-zero; the result lies in 0..count-1.
    std::size_t Below(std::size_t count) { return static_cast<std::size_t>(engine_() % count); }

private:
    std::mt19937_64 engine_;
};

constexpr int Repetitions = 10000;
}  // namespace

Position RandomGamePosition(unsigned long long seed, int halfMoves) {
    IntegerRandom random(seed);
    VortanaEngine engine;
    PositionArray history = EmptyPositionArray();
    PositionArray start = EmptyPositionArray();
    SetInitialPosition(start);
    PositionArray list;

    engine.GenerateBlackOpenings(start, list, VortanaEngine::AnyPerimeterSquare, random);
    // Generated lists start at row 1, so 1 + Below(size - 1) picks one of rows 1 to size - 1.
    history.push_back(list[1 + random.Below(list.size() - 1)]);
    // Row 0 of start becomes Black's chosen opening, so White's openings are generated after it.
    start[0] = history.back();
    engine.GenerateWhiteOpenings(start, list, VortanaEngine::AnyPerimeterSquare, random);
    history.push_back(list[1 + random.Below(list.size() - 1)]);

    // Two half-moves are already played; with halfMoves 30, moves 2 to 29 add at most 28 more, and
    // halfMoves 2 returns White's opening.
    for (int move = 2; move < halfMoves; ++move) {
        // An even last row means Black moves next; after the two openings the last row is 2.
        const Side side = LastRow(history) % 2 == 0 ? Side::Black : Side::White;
        engine.GenerateMoves(history, LastRow(history), list, FirstPieceOf(side), LastPieceOf(side),
                             GenerationMode::MovesOnly, history.back());
        // The game ends early when the side to move has no move or a move wins.
        if (LastRow(list) < 1) break;
        const Position next = list[1 + random.Below(list.size() - 1)];
        history.push_back(next);
        if (IsWin(GameResult(next))) break;
    }
    return history.back();
}

std::vector<Position> BenchmarkPositions() {
    std::vector<Position> positions;
    positions.push_back(InitialPosition());
    positions.push_back(RandomGamePosition(11, 2));
    for (unsigned long long seed : {101ull, 202ull, 303ull, 404ull}) positions.push_back(RandomGamePosition(seed, 30));
    return positions;
}

GenerationBenchResult RunGenerationBenchmark() {
    const std::vector<Position> positions = BenchmarkPositions();
    // Row 0 stays default so the positions sit in rows 1 to n, the row numbering GenerateMoves
    // reads.
    PositionArray sources(positions.size() + 1);
    for (std::size_t i = 0; i < positions.size(); ++i) sources[i + 1] = positions[i];
    VortanaEngine engine;
    PositionArray list;
    GenerationBenchResult result;
    const auto begin = std::chrono::steady_clock::now();
    for (int rep = 0; rep < Repetitions; ++rep) {
        for (int row = 1; row <= LastRow(sources); ++row) {
            const Position& p = sources[static_cast<std::size_t>(row)];
            engine.GenerateMoves(sources, row, list, 1, PieceCount, GenerationMode::WithTenders, p);
            // Over 10000 repetitions of 6 positions this sums the lengths of 60000 generated
            // lists.
            result.Nodes += LastRow(list);
        }
    }
    const auto end = std::chrono::steady_clock::now();
    result.Milliseconds = std::chrono::duration<double, std::milli>(end - begin).count();
    return result;
}

}  // namespace vortana
