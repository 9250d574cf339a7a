/*
 * Checks GenerateMoves against ReferenceGenerator on random crowded positions, requiring both to
 * give the same rows in the same order. Each trial draws a position, a history row with some faces
 * turned, a mode and sometimes a partial filter, then feeds the same inputs to both generators. A
 * second test recomputes WhiteCandidateEnd from the move marks in the generated rows. Fixed seeds
 * make both runs repeatable.
 */
#include <gtest/gtest.h>

#include <random>

#include "engine/VortanaEngine.h"
#include "tests/engine/ReferenceGenerator.h"
#include "tests/support/Board.h"

using namespace vortana;
using vortana::testing::Describe;

namespace {

// A random sound position: pieces in reserve, prisoners, and stacks on a few
// squares so that units are tall and step squares are crowded.
Position RandomPosition(std::mt19937& rng) {
    Position p = InitialPosition();
    std::uniform_int_distribution<int> percent(0, 99);
    // This picks between 2 and 8 squares. Draws can repeat, so there may be fewer distinct
    // squares.
    const int squareCount = 2 + static_cast<int>(rng() % 7);
    std::vector<int> squares;
    for (int i = 0; i < squareCount; ++i) squares.push_back(static_cast<int>(rng() % 16));
    std::vector<int> onBoard;
    for (int j = 1; j <= 24; ++j) {
        // About 25% of pieces stay in reserve, 10% become prisoners and 65% go on the board.
        const int roll = percent(rng);
        if (roll < 25) continue;  // reserve
        if (roll < 35) {
            vortana::testing::Capture(p, j);
            continue;
        }
        onBoard.push_back(j);
    }
    // Shuffling before stacking gives random heights and mixes the two sides within stacks.
    std::shuffle(onBoard.begin(), onBoard.end(), rng);
    for (int j : onBoard) vortana::testing::Stack(p, squares[rng() % squares.size()], {j});
    for (int j = 1; j <= 24; ++j) {
        // The following fields are randomized for every piece, including pieces in reserve and
        // prisoners.
        if (CanTurnOver(j) && rng() % 2) p[j].Weapon = OtherFace(j, StartFace(j));
        p[j].Revealed = static_cast<std::int16_t>(rng() % 2);
        p[j].Army = static_cast<ViewCode>(7 + rng() % 6);
        // MoveType is 13 with probability two thirds and otherwise a value from 1 to 8.
        p[j].MoveType = static_cast<std::int16_t>(rng() % 3 ? 13 : 1 + rng() % 8);
    }
    return p;
}

void ExpectSameRows(const PositionArray& engine, const PositionArray& reference, const Position& source,
                    const std::string& what) {
    // An ASSERT inside a void helper leaves only the helper, so the caller checks HasFailure
    // afterwards.
    ASSERT_EQ(LastRow(engine), LastRow(reference)) << what << " from " << Describe(source);
    for (int r = 1; r <= LastRow(engine); ++r) {
        ASSERT_EQ(engine[static_cast<std::size_t>(r)], reference[static_cast<std::size_t>(r)])
            << what << " row " << r << ": engine " << Describe(engine[static_cast<std::size_t>(r)]) << " reference "
            << Describe(reference[static_cast<std::size_t>(r)]) << " from " << Describe(source);
    }
}

}  // namespace

TEST(GenerateReference, RandomCrowdedPositionsMatchRowForRow) {
    std::mt19937 rng(20240611);
    VortanaEngine engine;
    vortana::testing::ReferenceGenerator reference;
    PositionArray list;
    long long rows = 0;
    for (int i = 0; i < 1500; ++i) {
        const Position p = RandomPosition(rng);
        Position last = p;
        // Each of pieces 1..4 has a one-in-three chance of a different face in the history row.
        for (int j = 1; j <= 4; ++j)
            if (rng() % 3 == 0) last[j].Weapon = OtherFace(j, p[j].Weapon);
        const GenerationMode mode = rng() % 2 == 0 ? GenerationMode::MovesOnly : GenerationMode::WithTenders;
        std::array<int, 25> filter = VortanaEngine::IdentityFilter();
        // Every fifth position gets a filter with roughly a third of its pieces zeroed.
        if (i % 5 == 0)
            for (int j = 1; j <= 24; ++j)
                if (rng() % 3 == 0) filter[static_cast<std::size_t>(j)] = 0;
        const PositionArray src = vortana::testing::Single(p);
        engine.GenerateMoves(src, 1, list, 1, 24, filter, mode, last);
        reference.Generate(p, 1, 24, filter, mode, last);
        ExpectSameRows(list, reference.list, p, "position " + std::to_string(i));
        // This stops at the first mismatching position instead of reporting 1500 of them.
        if (HasFailure()) return;
        rows += LastRow(list);
    }
    // Requiring more than 100000 rows in total, an average above 66 per position, shows the
    // comparison covered real output.
    EXPECT_GT(rows, 100000);
}

TEST(GenerateReference, WhiteCandidateEndMarksTheLastWhiteRow) {
    std::mt19937 rng(7);
    VortanaEngine engine;
    PositionArray list;
    for (int i = 0; i < 200; ++i) {
        const Position p = RandomPosition(rng);
        engine.GenerateMoves(vortana::testing::Single(p), 1, list, 1, 24, GenerationMode::WithTenders, p);
        // This stays 0 when no row has a White mover.
        int expected = 0;
        for (int r = 1; r <= LastRow(list); ++r) {
            // The mover of a row is the lowest-numbered piece with a move mark of its own side's action.
            const Position& c = list[static_cast<std::size_t>(r)];
            bool white = false;
            for (int j = 1; j <= 12; ++j)
                if (c[j].MoveType == 1 || c[j].MoveType == 2 || c[j].MoveType == 4) white = true;
            for (int j = 13; j <= 24; ++j)
                if (c[j].MoveType == 5) white = true;  // White tenders Black prisoners
            if (white) expected = r;
        }
        EXPECT_EQ(engine.WhiteCandidateEnd(), expected);
    }
}
