/*
 * Exercises VortanaEngine's opening generators and AppendCandidate. GenerateBlackOpenings and
 * GenerateWhiteOpenings read row 0 of a start array, or a lone Position, and write one list row
 * per two-piece opening stack. They either take a fixed square or draw one from a random source,
 * drawing again when the square holds Black's stack. ScriptedRandom feeds fixed draws and counts
 * them, and WhiteCandidateEnd reports where White's candidate rows end after each call.
 */
#include <gtest/gtest.h>

#include <deque>
#include <set>

#include "engine/VortanaEngine.h"
#include "tests/support/Board.h"
#include "tests/support/ScriptedRandom.h"

using namespace vortana;
using vortana::testing::Describe;
using vortana::testing::ScriptedRandom;

namespace {
// A one-row array whose row 0 is the initial position, the input both generators read.
PositionArray Start() {
    PositionArray a = EmptyPositionArray();
    SetInitialPosition(a);
    return a;
}
}  // namespace

TEST(Openings, BlackRowsInOrder) {
    VortanaEngine e;
    PositionArray list;
    // The script is never read when the square is given, which Draws() confirms.
    ScriptedRandom never{0.5};
    e.GenerateBlackOpenings(Start(), list, 7, never);
    EXPECT_EQ(never.Draws(), 0);
    // Four two-faced Black pieces and eight one-faced ones give 16 faces in all. Ordered pairs of
    // distinct pieces over every face combination number 16 x 16 minus the same-piece terms 4 x 4
    // + 8, that is 256 - 24 = 232.
    ASSERT_EQ(LastRow(list), 232);
    EXPECT_EQ(e.WhiteCandidateEnd(), 0);
    // Top Ace (red, then blue) on bottom Twister (twister, then blank), then on the Red Mask...
    struct Pair {
        int Top;
        Face TopFace;
        int Bottom;
        Face BottomFace;
    };
    const Pair expected[6] = {{13, Face::Red, 14, Face::Twister},  {13, Face::Red, 14, Face::Blank},
                              {13, Face::Blue, 14, Face::Twister}, {13, Face::Blue, 14, Face::Blank},
                              {13, Face::Red, 15, Face::Red},      {13, Face::Red, 15, Face::Blank}};
    constexpr ViewCode unseen = ViewCode::OpponentInReserve;  // the start row's code, kept
    for (int r = 1; r <= 6; ++r) {
        const Position& p = list[static_cast<std::size_t>(r)];
        const Pair& pair = expected[r - 1];
        const int t = pair.Top, b = pair.Bottom;
        // The top piece stands at height 2 and the bottom at height 1, both on square 7 with the
        // opening mark. Prisoner 25 and revealed 0 are the start row's values.
        EXPECT_EQ(p[t], (PieceRecord{7, 2, 25, unseen, pair.TopFace, MoveOpening, 0})) << r;
        EXPECT_EQ(p[b], (PieceRecord{7, 1, 25, unseen, pair.BottomFace, MoveOpening, 0})) << r;
        for (int j = 1; j <= 24; ++j) {
            if (j == t || j == b) continue;
            EXPECT_EQ(p[j], Start()[0][j]);
        }
    }
    // The last row: Mute 24 on Mute 23.
    EXPECT_EQ(Describe(list[232]), "7:23,24 | 23=8 24=8");
    // Every pair of distinct pieces appears, each face combination once.
    std::set<std::vector<int>> seen;
    for (int r = 1; r <= 232; ++r) {
        std::vector<int> key;
        // The key packs each Black piece's height and face code, so two rows with the same stack
        // and faces would collide; 232 distinct keys means no row repeats.
        for (int j = 13; j <= 24; ++j)
            key.push_back(list[static_cast<std::size_t>(r)][j].Height * 10 +
                          CodeNumber(list[static_cast<std::size_t>(r)][j].Weapon));
        seen.insert(key);
    }
    EXPECT_EQ(seen.size(), 232u);
}

TEST(Openings, WhiteNeverTurnsOverAndAvoidsBlacksSquare) {
    VortanaEngine e;
    PositionArray start = Start();
    start[0][20].Square = 11;
    start[0][20].Height = 1;
    start[0][18].Square = 11;
    start[0][18].Height = 2;
    PositionArray list;
    // 0.5 -> index 6 -> square 11 (Black's): drawn again; 0.125 -> 1.5 -> 2 -> square 1.
    ScriptedRandom random{0.5, 0.5, 0.125};
    // Square 11 holds Black's stack, so both 0.5 draws are rejected and the third draw settles on
    // square 1.
    e.GenerateWhiteOpenings(start, list, VortanaEngine::AnyPerimeterSquare, random);
    EXPECT_EQ(random.Draws(), 3);
    // White's 12 pieces never turn over, so the rows are the 12 x 11 ordered pairs, one face each.
    ASSERT_EQ(LastRow(list), 132);
    EXPECT_EQ(e.WhiteCandidateEnd(), 132);
    // Describe lists each stack bottom first, so the first row is Ace 1 on Twister 2.
    EXPECT_EQ(Describe(list[1]), "1:2,1 11:20,18 | 1=8 2=8");
    EXPECT_EQ(Describe(list[132]), "1:11,12 11:20,18 | 11=8 12=8");
    for (int r = 1; r <= 132; ++r)
        for (int j = 1; j <= 12; ++j) EXPECT_EQ(list[static_cast<std::size_t>(r)][j].Weapon, StartFace(j));
}

TEST(Openings, APositionOnItsOwnGivesTheOpeningsOfRowZero) {
    VortanaEngine e;
    ScriptedRandom never{0.5};
    PositionArray byRow;
    PositionArray byPosition;
    e.GenerateBlackOpenings(Start(), byRow, 7, never);
    e.GenerateBlackOpenings(InitialPosition(), byPosition, 7, never);
    ASSERT_EQ(LastRow(byRow), 232);
    EXPECT_EQ(byPosition, byRow);

    PositionArray blackStack = Start();
    blackStack[0] = byRow[1];
    // White's openings are built on Black's first opening, with square 0 given.
    e.GenerateWhiteOpenings(blackStack, byRow, 0, never);
    // byPosition[1] is a row of the list being rewritten, yet the result must equal the run from a
    // separate start array.
    e.GenerateWhiteOpenings(byPosition[1], byPosition, 0, never);  // the start may live in the list
    ASSERT_GT(LastRow(byRow), 1);
    EXPECT_EQ(byPosition, byRow);
    EXPECT_EQ(e.WhiteCandidateEnd(), LastRow(byRow));
    EXPECT_THROW(e.GenerateBlackOpenings(InitialPosition(), byPosition, 17, never), VortanaError);
}

TEST(Openings, RandomSquareIndexing) {
    struct Case {
        double draw;
        int square;
    };
    // index = 12 x draw rounded half to even; 0 counts as 1; entries of 0 1 2 3 7 11 15 14 13 12 8 4.
    const Case cases[] = {{0.0, 0},   {0.04, 0}, {1.0 / 24, 0}, {0.125, 1}, {0.5, 11},
                          {0.54, 11}, {0.99, 4}, {0.9, 8},      {0.2, 1},   {0.25, 2}};
    // Each case uses a fresh engine and a source whose only answer is c.draw. Passing 16 makes the
    // generator draw, and piece 13 in the first row shows the chosen square. For 0.99, 12 x 0.99 =
    // 11.88 rounds to 12, whose entry is square 4.
    for (const Case& c : cases) {
        VortanaEngine e;
        PositionArray list;
        ScriptedRandom r;
        r.AfterScript(c.draw);
        e.GenerateBlackOpenings(Start(), list, 16, r);
        EXPECT_EQ(list[1][13].Square, c.square) << c.draw;
    }
}

TEST(Openings, StuckRandomSourceDoesNotHang) {
    VortanaEngine e;
    PositionArray start = Start();
    start[0][13].Square = 0;
    start[0][13].Height = 1;
    PositionArray list;
    ScriptedRandom stuck;
    stuck.AfterScript(0.0);  // always square 0, Black's own
    // Every draw lands on Black's square 0, yet generation ends with 132 rows and White's stack
    // off square 0.
    e.GenerateWhiteOpenings(start, list, VortanaEngine::AnyPerimeterSquare, stuck);
    ASSERT_EQ(LastRow(list), 132);
    EXPECT_NE(list[1][1].Square, 0);
    EXPECT_THROW(e.GenerateWhiteOpenings(start, list, 17, stuck), VortanaError);
    EXPECT_THROW(e.GenerateBlackOpenings(start, list, -1, stuck), VortanaError);
}

TEST(AppendCandidate, SentinelsLiftAndWhiteEnd) {
    Position p = InitialPosition();
    vortana::testing::Stack(p, 4, {13, 3, 14});
    p[3].MoveType = 2;
    PositionArray src = vortana::testing::Single(p);
    VortanaEngine e;
    PositionArray list;
    using E = VortanaEngine;
    // Onboard White Red at height 2 of square 4.
    e.AppendCandidate(src, 1, list, 5, 4, 2, E::KeepPrisoner, E::KeepViewCode, E::KeepFace, MoveOnboarded);
    ASSERT_EQ(LastRow(list), 1);
    // Inserting piece 5 at height 2 lifts 3 and 14 by one, giving 13, 5, 3, 14 from the bottom.
    EXPECT_EQ(Describe(list[1]), "4:13,5,3,14 | 5=1");
    EXPECT_EQ(list[1][5], (PieceRecord{4, 2, 25, ViewCode::OpponentInReserve, Face::Red, MoveOnboarded, 0}));
    EXPECT_EQ(e.WhiteCandidateEnd(), 1);
    // Only prisoner, view code and face change.
    e.AppendCandidate(src, 1, list, 14, E::KeepSquare, E::KeepHeight, 14, CodeNumber(ViewCode::OpponentCaptured),
                      CodeNumber(Face::Blank), E::KeepMoveType);
    // The Keep sentinels take square 4 and height 3 from the source row. Only the chosen fields of
    // piece 14 change, and piece 3's mark 2 becomes 13.
    EXPECT_EQ(list[2][14], (PieceRecord{4, 3, 14, ViewCode::OpponentCaptured, Face::Blank, MoveUnchanged, 0}));
    EXPECT_EQ(list[2][3].MoveType, 13);
    // Appending a Black piece's row leaves WhiteCandidateEnd at the row of the White candidate.
    EXPECT_EQ(e.WhiteCandidateEnd(), 1);
    // Piece 25 and source row 2 are both out of range.
    EXPECT_THROW(e.AppendCandidate(src, 1, list, 25, 4, 1, 25, 20, 4, 1), VortanaError);
    EXPECT_THROW(e.AppendCandidate(src, 2, list, 5, 4, 1, 25, 20, 4, 1), VortanaError);
    // A stack already 24 high cannot take another piece.
    Position full = InitialPosition();
    full[20].Square = 9;
    full[20].Height = 24;
    PositionArray fullSrc = vortana::testing::Single(full);
    try {
        e.AppendCandidate(fullSrc, 1, list, 21, 9, 1, 25, 20, 4, 1);
        FAIL();
    } catch (const VortanaError& err) {
        EXPECT_EQ(err.Number(), ErrorNumber::LimitExceeded);
    }
}
