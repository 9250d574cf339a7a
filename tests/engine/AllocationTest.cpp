#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "engine/Benchmark.h"
#include "engine/VortanaEngine.h"
#include "tests/support/Board.h"

// Counts every allocation of this test program, so that a test can see that
// move generation reuses its storage once it has grown.
namespace {
std::atomic<long> allocations{0};
}

void* operator new(std::size_t size) {
    ++allocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

using namespace vortana;

TEST(Allocation, GenerationReusesItsStorage) {
    const std::vector<Position> positions = BenchmarkPositions();
    PositionArray sources = EmptyPositionArray();
    for (const Position& p : positions) sources.push_back(p);
    Position withPrisoners = positions.back();
    vortana::testing::Capture(withPrisoners, 1);
    vortana::testing::Capture(withPrisoners, 13);
    sources.push_back(withPrisoners);
    VortanaEngine engine;
    PositionArray list;
    PositionArray answers;
    for (int row = 1; row <= LastRow(sources); ++row)  // warm up: the list grows to its largest
        engine.GenerateMoves(sources, row, list, 1, 24, GenerationMode::WithTenders,
                             sources[static_cast<std::size_t>(row)]);
    const long before = allocations.load();
    long rows = 0;
    for (int round = 0; round < 3; ++round)
        for (int row = 1; row <= LastRow(sources); ++row) {
            engine.GenerateMoves(sources, row, list, 1, 24, GenerationMode::WithTenders,
                                 sources[static_cast<std::size_t>(row)]);
            rows += LastRow(list);
        }
    EXPECT_EQ(allocations.load() - before, 0);
    EXPECT_GT(rows, 0);
    // The counter does see allocations: a fresh list has to grow.
    PositionArray fresh;
    engine.GenerateMoves(sources, 1, fresh, 1, 24, GenerationMode::WithTenders, sources[1]);
    EXPECT_GT(allocations.load() - before, 0);
}
