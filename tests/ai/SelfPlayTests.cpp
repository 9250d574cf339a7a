// Self-play: whole games without a breach, and the same seed replays the same game.

#include <gtest/gtest.h>

#include "ai/AiBenchmark.h"
#include "ai/SelfPlay.h"

namespace vortana {
namespace {

int OpeningPieces(const Position& row, int first) {
    int count = 0;
    // The twelve pieces from `first` are counted.
    for (int p = first; p < first + 12; ++p) count += row[p].MoveType == MoveOpening ? 1 : 0;
    return count;
}

TEST(SelfPlay, SeededGamesPassEveryCheckAndReplayExactly) {
    SelfPlayOptions options;
    options.MaxHalfMoves = 40;
    for (std::uint64_t seed : {3u, 4u}) {
        const SelfPlayGame game = PlaySelfPlayGame(seed, options);
        EXPECT_EQ(game.Failure, "") << "seed " << seed;
        // HalfMoves must equal the last row of the history, so no row is lost or added.
        EXPECT_GE(game.HalfMoves, 3);
        EXPECT_EQ(game.HalfMoves, LastRow(game.History));
        // At least one choice was timed.
        EXPECT_FALSE(game.ChooseMilliseconds.empty());
        // Black opened in row 1, White in row 2, two pieces each.
        EXPECT_EQ(OpeningPieces(game.History[1], 13), 2);
        EXPECT_EQ(OpeningPieces(game.History[2], 1), 2);

        // A second game from the same seed must give the same history and result.
        const SelfPlayGame replay = PlaySelfPlayGame(seed, options);
        EXPECT_EQ(replay.History, game.History) << "seed " << seed;
        EXPECT_EQ(replay.Result, game.Result);
    }
}

TEST(SelfPlay, DifferentSeedsPlayDifferentGames) {
    SelfPlayOptions options;
    options.MaxHalfMoves = 6;
    const SelfPlayGame a = PlaySelfPlayGame(100, options);
    const SelfPlayGame b = PlaySelfPlayGame(101, options);
    // Six half-moves are enough for seeds 100 and 101 to diverge.
    EXPECT_NE(a.History, b.History);
}

TEST(ComputerBenchmark, SamePositionsAndWorkEveryRun) {
    const auto positions = ComputerBenchmarkPositions();
    ASSERT_FALSE(positions.empty());
    const auto first = RunComputerBenchmark(positions);
    const auto second = RunComputerBenchmark(positions);
    // Each position yields exactly one choice.
    EXPECT_EQ(first.Choices, static_cast<int>(positions.size()));
    EXPECT_GT(first.Nodes, 0u);
    // The node count must be the same on both runs. This holds only if the search does not depend
    // on timing.
    EXPECT_EQ(first.Nodes, second.Nodes);
}

}  // namespace
}  // namespace vortana
