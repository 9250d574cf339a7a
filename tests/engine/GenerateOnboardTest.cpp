/*
 * Tests the generation of onboarding moves, in which a piece from reserve is placed on a square.
 * The local Generate helper wraps a position in a one-row list, runs GenerateMoves, and renders
 * rows 1..LastRow with Describe for string comparison. The tests cover the exact order and count
 * on an empty board, the placement rules relative to own and enemy pieces, which face each row
 * shows, CandidateExists lookups, and the cases of prisoners, an all-zero filter and out-of-range
 * bounds.
 */
#include <gtest/gtest.h>

#include "engine/VortanaEngine.h"
#include "tests/support/Board.h"

using namespace vortana;
using vortana::testing::Describe;
using vortana::testing::Stack;

namespace {
// With a null filter this calls the GenerateMoves overload that takes no filter array.
std::vector<std::string> Generate(const Position& p, int first, int last,
                                  GenerationMode mode = GenerationMode::MovesOnly,
                                  const std::array<int, 25>* filter = nullptr) {
    VortanaEngine e;
    PositionArray list;
    const PositionArray src = vortana::testing::Single(p);
    if (filter)
        e.GenerateMoves(src, 1, list, first, last, *filter, mode, p);
    else
        e.GenerateMoves(src, 1, list, first, last, mode, p);
    std::vector<std::string> rows;
    // Generated rows start at index 1, and row 0 is left as a default Position, as the next test
    // checks.
    for (int r = 1; r <= LastRow(list); ++r) rows.push_back(Describe(list[static_cast<std::size_t>(r)]));
    return rows;
}
}  // namespace

TEST(Onboarding, EmptyBoardGivesTheTwoHundredFiftySixRowsInOrder) {
    const Position start = InitialPosition();
    VortanaEngine e;
    PositionArray list;
    e.GenerateMoves(vortana::testing::Single(start), 1, list, 13, 24, GenerationMode::MovesOnly, start);
    // The expected count is 256: twelve Black pieces on 16 squares give 192 rows, and pieces
    // 13..16 have a second face, which adds 4 × 16 = 64.
    ASSERT_EQ(LastRow(list), 256);
    EXPECT_EQ(list[0], Position{});
    // Only Black pieces 13..24 were generated, so there is no White row to mark.
    EXPECT_EQ(e.WhiteCandidateEnd(), 0);
    int row = 1;
    // The expected order is piece, then square, then face, with the start face before the other
    // face.
    for (int n = 13; n <= 24; ++n) {
        for (int s = 0; s < 16; ++s) {
            std::vector<Face> faces = {StartFace(n)};
            if (n <= 16) faces.push_back(OtherFace(n, StartFace(n)));
            for (Face face : faces) {
                Position expected = start;
                expected[n].Square = static_cast<std::int16_t>(s);
                expected[n].Height = 1;
                expected[n].Weapon = face;
                expected[n].MoveType = MoveOnboarded;
                ASSERT_EQ(list[static_cast<std::size_t>(row)], expected) << "row " << row;
                ++row;
            }
        }
    }
}

TEST(Onboarding, NeverOnTopOfOrBetweenEnemyPieces) {
    Position p = InitialPosition();
    Stack(p, 6, {17, 1});  // own Red at 1, White Ace at 2
    // Only entry 21 is nonzero, so among pieces 1..24 only piece 21 produces rows.
    std::array<int, 25> onlyMute{};
    onlyMute[21] = 21;
    const auto rows = Generate(p, 1, 24, GenerationMode::MovesOnly, &onlyMute);
    std::vector<std::string> expected;
    for (int s = 0; s < 16; ++s) {
        if (s == 6) {
            expected.push_back("6:21,17,1 | 21=1");  // below the own Red
            expected.push_back("6:17,21,1 | 21=1");  // above it, under the White Ace; never on top of the Ace
        } else {
            // Describe lists squares in ascending order, so the new square is written before or
            // after square 6 depending on which is smaller.
            expected.push_back((s < 6 ? std::to_string(s) + ":21 6:17,1" : "6:17,1 " + std::to_string(s) + ":21") +
                               " | 21=1");
        }
    }
    EXPECT_EQ(rows, expected);
}

TEST(Onboarding, AboveAndBelowOwnPiecesWithoutDuplicates) {
    Position p = InitialPosition();
    // Square 0: Black 17, Black 18, White 5, Black 19.
    Stack(p, 0, {17, 18, 5, 19});
    std::array<int, 25> onlyBlueMask{};
    // Piece 16 has two faces, so each placement appears as two identical strings.
    onlyBlueMask[16] = 16;
    const auto rows = Generate(p, 13, 24, GenerationMode::MovesOnly, &onlyBlueMask);
    const std::vector<std::string> expected = {
        // height 1, both faces; height 2 (above 17, below 18); height 3 (above 18, below 5 - not above 5);
        // height 4 (below 19), height 5 (above 19)
        "0:16,17,18,5,19 | 16=1", "0:16,17,18,5,19 | 16=1", "0:17,16,18,5,19 | 16=1", "0:17,16,18,5,19 | 16=1",
        "0:17,18,16,5,19 | 16=1", "0:17,18,16,5,19 | 16=1", "0:17,18,5,16,19 | 16=1", "0:17,18,5,16,19 | 16=1",
        "0:17,18,5,19,16 | 16=1", "0:17,18,5,19,16 | 16=1",
    };
    ASSERT_GE(rows.size(), expected.size());
    EXPECT_EQ(std::vector<std::string>(rows.begin(), rows.begin() + 10), expected);
    // The count is 10 rows on square 0 plus 15 empty squares × 2 faces = 40.
    EXPECT_EQ(rows.size(), 10u + 15u * 2u);
}

TEST(Onboarding, SecondRowShowsTheActualOtherFace) {
    Position p = InitialPosition();
    p[13].Weapon = Face::Blue;  // back from an exchange showing its second face
    VortanaEngine e;
    PositionArray list;
    std::array<int, 25> onlyAce{};
    onlyAce[13] = 13;
    e.GenerateMoves(vortana::testing::Single(p), 1, list, 13, 13, onlyAce, GenerationMode::MovesOnly, p);
    // 16 squares × 2 faces = 32 rows.
    ASSERT_EQ(LastRow(list), 32);
    // Row 1 uses the face the piece currently shows, which is Blue here, and row 2 uses its other
    // face.
    EXPECT_EQ(list[1][13].Weapon, Face::Blue);
    EXPECT_EQ(list[2][13].Weapon, Face::Red);
    // Piece 13 entering square 5 is found at height 1 and under AnyHeightSameFace, but not at
    // height 2. Piece 14, which generated no rows, and out-of-range number 99 are also not found.
    EXPECT_TRUE(VortanaEngine::CandidateExists(list, p, 13, 5, 1));
    EXPECT_TRUE(VortanaEngine::CandidateExists(list, p, 13, 5, VortanaEngine::AnyHeightSameFace));
    EXPECT_FALSE(VortanaEngine::CandidateExists(list, p, 13, 5, 2));
    EXPECT_FALSE(VortanaEngine::CandidateExists(list, p, 14, 5, 1));
    EXPECT_FALSE(VortanaEngine::CandidateExists(list, p, 99, 5, 1));
}

TEST(Onboarding, PrisonersAndFilteredPiecesGiveNothing) {
    Position p = InitialPosition();
    vortana::testing::Capture(p, 13);
    std::array<int, 25> none{};
    EXPECT_TRUE(Generate(p, 13, 13).empty());
    EXPECT_TRUE(Generate(InitialPosition(), 13, 24, GenerationMode::MovesOnly, &none).empty());
    // The 512 rows are 256 for each side, the same count as the empty-board test.
    EXPECT_EQ(Generate(InitialPosition(), -5, 40).size(), 512u);  // bounds clamp to 1..24
}
