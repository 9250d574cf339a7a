/*
 * Feeds the engine records at or beyond its limits, and random in-range records. Generation must
 * either succeed with heights and squares in bounds or throw VortanaError with LimitExceeded. The
 * other analysis calls must not throw on the same data, and the source list may also serve as the
 * destination.
 */
#include <gtest/gtest.h>

#include <random>

#include "engine/VortanaEngine.h"
#include "tests/support/Board.h"

using namespace vortana;

TEST(Robustness, TallStacksGiveAClearError) {
    Position p = InitialPosition();
    p[13].Square = 3;
    p[13].Height = 24;  // a record may claim any height up to 24
    VortanaEngine e;
    PositionArray list;
    PositionArray src = vortana::testing::Single(p);
    // FAIL() is reached only if the call returns instead of throwing.
    try {
        e.GenerateMoves(src, 1, list, 14, 14, GenerationMode::MovesOnly,
                        p);  // onboarding above the Ace would be height 25
        FAIL();
    } catch (const VortanaError& err) {
        EXPECT_EQ(err.Number(), ErrorNumber::LimitExceeded);
    }
    // Onboarding at the bottom of that square would lift it to 25 as well.
    EXPECT_THROW(e.GenerateMoves(src, 1, list, 1, 1, GenerationMode::MovesOnly, p), VortanaError);
    // Moving it away lifts nothing.
    EXPECT_NO_THROW(e.GenerateMoves(src, 1, list, 13, 13, GenerationMode::MovesOnly, p));
    EXPECT_GT(LastRow(list), 0);
    // A height of 25 lies beyond what a record may claim, so even a full generation with tenders
    // throws.
    p[13].Height = 25;
    src = vortana::testing::Single(p);
    EXPECT_THROW(e.GenerateMoves(src, 1, list, 1, 24, GenerationMode::WithTenders, p), VortanaError);
    p[13].Height = 1;
    // A Face value outside the 0..3 that the random test draws makes generation throw.
    p[13].Weapon = static_cast<Face>(7);
    src = vortana::testing::Single(p);
    EXPECT_THROW(e.GenerateMoves(src, 1, list, 13, 13, GenerationMode::MovesOnly, p), VortanaError);
    EXPECT_THROW(e.GenerateMoves(src, 2, list, 1, 24, GenerationMode::MovesOnly, p), VortanaError);
}

TEST(Robustness, GarbageInRangeNeverBreaksBounds) {
    // Any field values a record may carry: squares 0..16, heights 0..24 with gaps and repeats.
    std::mt19937 rng(99);
    VortanaEngine e;
    PositionArray list;
    PositionArray answers;
    int errors = 0;
    // Seed 99 makes the 3000 positions identical on every run.
    for (int i = 0; i < 3000; ++i) {
        Position p;
        for (int j = 1; j <= 24; ++j) {
            // In field order the draws are: 0..16, 0..24, 1..25, army 0..12, face 0..3, move type
            // 1..13, and 0 or 1.
            p[j] = PieceRecord{static_cast<std::int16_t>(rng() % 17),
                               static_cast<std::int16_t>(rng() % 25),
                               static_cast<std::int16_t>(1 + rng() % 25),
                               static_cast<ViewCode>(rng() % 13),
                               static_cast<Face>(rng() % 4),
                               static_cast<std::int16_t>(1 + rng() % 13),
                               static_cast<std::int16_t>(rng() % 2)};
            // On odd iterations each piece has a two-in-three chance of Prisoner 25, giving far
            // more non-prisoner records than the uniform draw would.
            if (i % 2 && rng() % 3) p[j].Prisoner = 25;
        }
        PositionArray src = vortana::testing::Single(p);
        try {
            e.GenerateMoves(src, 1, list, 1, 24, GenerationMode::WithTenders, p);
            for (int r = 1; r <= LastRow(list); ++r)
                for (int j = 1; j <= 24; ++j) {
                    ASSERT_LE(list[static_cast<std::size_t>(r)][j].Height, 24);
                    ASSERT_LE(list[static_cast<std::size_t>(r)][j].Square, 16);
                }
        } catch (const VortanaError& err) {
            // Only the limit error is acceptable here; any other error number fails the test.
            EXPECT_EQ(err.Number(), ErrorNumber::LimitExceeded);
            ++errors;
        }
        // These calls have no checks of their own, so any exception they throw fails the test.
        e.ListTenderResponses(src, 1, answers);
        (void)GameResult(p);
        (void)CheckHistory(src);
        (void)CheckInvariants(p);
        // i % 2 and (i / 2) % 2 cycle through all four pairs of sides.
        SetViewCodes(p, ViewSides{*SideFromNumber(i % 2), *SideFromNumber((i / 2) % 2)});
    }
    // At least one random position must generate without an error.
    EXPECT_LT(errors, 3000);
}

TEST(Robustness, SourceMayBeTheListItself) {
    Position p = InitialPosition();
    vortana::testing::Stack(p, 0, {13});
    PositionArray list = vortana::testing::Single(p);
    VortanaEngine e;
    PositionArray expected;
    e.GenerateMoves(list, 1, expected, 1, 24, GenerationMode::MovesOnly, p);
    // The destination is also the source, and the last history position is taken from it too. The
    // rows must match those generated into a separate array.
    e.GenerateMoves(list, 1, list, 1, 24, GenerationMode::MovesOnly, list[1]);
    EXPECT_EQ(list, expected);
}
