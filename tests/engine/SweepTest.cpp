/*
 * Plays 40 seeded random games from the Black and White openings. At every position it generates
 * all rows with tenders and checks each row with CheckInvariants and CheckHistory. It also counts
 * captured and tendered pieces so the test can require both to occur. The move actually played is
 * chosen only from the moving side's own rows. A second test applies CheckInvariants to the
 * benchmark positions.
 */
#include <gtest/gtest.h>

#include <random>

#include "engine/Benchmark.h"
#include "engine/VortanaEngine.h"
#include "tests/support/Board.h"

using namespace vortana;

namespace {
// Plays seeded random candidate rows from the openings and checks every
// candidate of every position on the way.
struct Sweep {
    long long rows = 0;
    long long captures = 0;
    long long tenders = 0;
    int positions = 0;
};

Sweep PlayAndCheck(unsigned seed, int halfMoves) {
    // One seed drives both the row choices made here and the engine's own random source, so any
    // failing seed can be replayed.
    std::mt19937_64 rng(seed);
    SeededRandom random(seed);
    VortanaEngine e;
    PositionArray history = EmptyPositionArray();
    PositionArray start = EmptyPositionArray();
    SetInitialPosition(start);
    PositionArray list;
    Sweep out;
    e.GenerateBlackOpenings(start, list, VortanaEngine::AnyPerimeterSquare, random);
    // With AnyPerimeterSquare, Black has 232 openings, and White has 132 whichever Black opening
    // was chosen.
    EXPECT_EQ(LastRow(list), 232);
    history.push_back(list[1 + rng() % 232]);
    start[0] = history.back();
    e.GenerateWhiteOpenings(start, list, VortanaEngine::AnyPerimeterSquare, random);
    EXPECT_EQ(LastRow(list), 132);
    EXPECT_EQ(e.WhiteCandidateEnd(), 132);
    EXPECT_NE(list[1][1].Square, history.back()[13].Square);
    history.push_back(list[1 + rng() % 132]);
    for (int move = 2; move < halfMoves; ++move) {
        // History holds two openings before the loop starts, and an even LastRow means Black is to
        // move.
        const Side side = LastRow(history) % 2 == 0 ? Side::Black : Side::White;
        e.GenerateMoves(history, LastRow(history), list, 1, 24, GenerationMode::WithTenders, history.back());
        ++out.positions;
        int own = 0;
        for (int r = 1; r <= LastRow(list); ++r) {
            const Position& c = list[static_cast<std::size_t>(r)];
            const auto breach = CheckInvariants(c);
            // The text after << is built only when the check fails, so *breach is read only when
            // it holds a value.
            EXPECT_FALSE(breach.has_value()) << *breach << " in " << vortana::testing::Describe(c) << " from "
                                             << vortana::testing::Describe(history.back());
            EXPECT_FALSE(CheckHistory(vortana::testing::Single(c)).has_value());
            // Ends this game at the first broken row so one fault is not reported again in every
            // later position.
            if (breach) return out;
            bool mover = false;
            for (int j = 1; j <= 24; ++j) {
                if (c[j].MoveType == MoveCaptured) ++out.captures;
                if (c[j].MoveType == MoveTendered) ++out.tenders;
                // A row counts for the mover when any of that side's pieces changed other than by
                // being captured.
                if (c[j].MoveType != MoveUnchanged && c[j].MoveType != MoveCaptured && SideOfPiece(j) == side)
                    mover = true;
            }
            if (mover) ++own;
        }
        out.rows += LastRow(list);
        // Play one of the side's own rows (not a tender).
        e.GenerateMoves(history, LastRow(history), list, FirstPieceOf(side), LastPieceOf(side),
                        GenerationMode::MovesOnly, history.back());
        // If the side has no row of its own, this game ends.
        if (LastRow(list) < 1) break;
        history.push_back(list[1 + rng() % static_cast<std::size_t>(LastRow(list))]);
        if (IsWin(GameResult(history.back()))) break;
    }
    return out;
}
}  // namespace

TEST(GenerationSweep, EveryCandidateKeepsTheInvariants) {
    Sweep total;
    for (unsigned seed = 1; seed <= 40; ++seed) {
        const Sweep s = PlayAndCheck(seed, 60);
        total.rows += s.rows;
        total.captures += s.captures;
        total.tenders += s.tenders;
        total.positions += s.positions;
    }
    // Across 40 games of up to 60 half moves, more than 1000 positions must be reached, and
    // captures and tenders must each appear at least once.
    EXPECT_GT(total.positions, 1000);
    EXPECT_GT(total.captures, 0);
    EXPECT_GT(total.tenders, 0);
}

TEST(GenerationSweep, BenchmarkPositionsAreSound) {
    for (const Position& p : BenchmarkPositions()) EXPECT_FALSE(CheckInvariants(p).has_value());
}
