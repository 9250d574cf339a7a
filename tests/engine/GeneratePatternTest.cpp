#include <gtest/gtest.h>

#include <map>
#include <regex>

#include "engine/VortanaEngine.h"
#include "tests/support/Board.h"

using namespace vortana;
using vortana::testing::Describe;
using vortana::testing::Stack;

namespace {

struct Generated {
    PositionArray list;
    std::vector<std::string> rows;
};

Generated Generate(const Position& p, int piece, const Position* lastHistory = nullptr, int first = 0, int last = 0,
                   GenerationMode mode = GenerationMode::MovesOnly) {
    VortanaEngine e;
    Generated g;
    std::array<int, 25> filter = VortanaEngine::IdentityFilter();
    if (piece != 0) {
        filter.fill(0);
        filter[static_cast<std::size_t>(piece)] = piece;
        first = first == 0 ? 1 : first;
        last = last == 0 ? 24 : last;
    }
    e.GenerateMoves(vortana::testing::Single(p), 1, g.list, first, last, filter, mode, lastHistory ? *lastHistory : p);
    for (int r = 1; r <= LastRow(g.list); ++r) g.rows.push_back(Describe(g.list[static_cast<std::size_t>(r)]));
    return g;
}

// Writes a row template with the square numbers of a line: "{1}" is step 1.
std::string OnLine(std::string text, const std::array<int, 4>& squares) {
    for (int k = 0; k <= 3; ++k)
        text = std::regex_replace(text, std::regex("\\{" + std::to_string(k) + "\\}"), std::to_string(squares[k]));
    return text;
}

std::vector<std::string> Slice(const std::vector<std::string>& rows, std::size_t from, std::size_t count) {
    if (from + count > rows.size()) return {};
    return std::vector<std::string>(rows.begin() + static_cast<long>(from),
                                    rows.begin() + static_cast<long>(from + count));
}

// A Black unit of three on square 0: Mute 21 at the bottom, Blue 19, Red 17 on top.
Position RedUnitOfThree() {
    Position p = InitialPosition();
    Stack(p, 0, {21, 19, 17});
    return p;
}

}  // namespace

TEST(Patterns, CarryAndDropAlongEmptyLinesInOrder) {
    const Generated g = Generate(RedUnitOfThree(), 17);
    // Red lines of square 0: 1-2-3, then 4-8-12. No enemy, so no standing capture.
    const std::vector<std::string> block = {
        // A: carry S to step R
        "0:21,19 {1}:17 | 17=2",
        "0:21,19 {2}:17 | 17=2",
        "0:21,19 {3}:17 | 17=2",
        "0:21 {1}:19,17 | 17=2 19=2",
        "0:21 {2}:19,17 | 17=2 19=2",
        "0:21 {3}:19,17 | 17=2 19=2",
        "{1}:21,19,17 | 17=2 19=2 21=2",
        "{2}:21,19,17 | 17=2 19=2 21=2",
        "{3}:21,19,17 | 17=2 19=2 21=2",
        // B: carry S to step R, drop k at step j
        "0:21 {1}:19 {2}:17 | 17=2 19=2",
        "{1}:21,19 {2}:17 | 17=2 19=2 21=2",
        "0:21 {1}:19 {3}:17 | 17=2 19=2",
        "{1}:21,19 {3}:17 | 17=2 19=2 21=2",
        "0:21 {2}:19 {3}:17 | 17=2 19=2",
        "{2}:21,19 {3}:17 | 17=2 19=2 21=2",
        "{1}:21 {2}:19,17 | 17=2 19=2 21=2",
        "{1}:21 {3}:19,17 | 17=2 19=2 21=2",
        "{2}:21 {3}:19,17 | 17=2 19=2 21=2",
        // C: one piece to each square
        "{1}:21 {2}:19 {3}:17 | 17=2 19=2 21=2",
    };
    std::vector<std::string> expected;
    for (const auto& line : {std::array<int, 4>{0, 1, 2, 3}, std::array<int, 4>{0, 4, 8, 12}})
        for (const auto& row : block) expected.push_back(OnLine(row, line));
    EXPECT_EQ(g.rows, expected);
    // Every moved row shows the unchanged face and stays unrevealed.
    for (int r = 1; r <= LastRow(g.list); ++r) {
        EXPECT_EQ(g.list[static_cast<std::size_t>(r)][17].Weapon, Face::Red);
        EXPECT_EQ(g.list[static_cast<std::size_t>(r)][17].Revealed, 0);
    }
}

TEST(Patterns, BlankDropRuleAndCaptureOnTheFirstSquare) {
    Position p = RedUnitOfThree();
    Stack(p, 1, {9});  // a White Mute on the first square of the first line
    const Generated g = Generate(p, 17);
    const std::vector<std::string> expected = {
        // A: landing on the Mute captures it, one capture per piece above it (the second stops: no enemy left)
        "0:21,19 1:17 P:9 | 9=3 17=4", "0:21,19 1:9 2:17 | 17=2", "0:21,19 1:9 3:17 | 17=2",
        "0:21 1:19,17 P:9 | 9=3 17=4 19=2", "0:21 1:9 2:19,17 | 17=2 19=2", "0:21 1:9 3:19,17 | 17=2 19=2",
        "1:21,19,17 P:9 | 9=3 17=4 19=2 21=2", "1:9 2:21,19,17 | 17=2 19=2 21=2", "1:9 3:21,19,17 | 17=2 19=2 21=2",
        // B: the Blue may be left on the Mute (no capture there); a group topped by the blank Mute may not
        "0:21 1:9,19 2:17 | 17=2 19=2", "1:9,21,19 2:17 | 17=2 19=2 21=2", "0:21 1:9,19 3:17 | 17=2 19=2",
        "1:9,21,19 3:17 | 17=2 19=2 21=2", "0:21 1:9 2:19 3:17 | 17=2 19=2", "1:9 2:21,19 3:17 | 17=2 19=2 21=2",
        "1:9 2:21 3:19,17 | 17=2 19=2 21=2",
        // C: the Mute would be left on the White Mute: rejected
    };
    EXPECT_EQ(Slice(g.rows, 0, expected.size()), expected);
    EXPECT_EQ(g.rows.size(), expected.size() + 19u);  // the second line is empty
}

TEST(Patterns, BlankUnitNeverStopsOnEnemyTops) {
    Position p = InitialPosition();
    Stack(p, 0, {23, 22, 21});
    int white = 1;
    for (int s : {1, 2, 3, 5, 10, 15, 4, 8, 12}) Stack(p, s, {white++});
    EXPECT_TRUE(Generate(p, 21).rows.empty());
    // One free square at the end of a line opens it again.
    p[5].Square = 16;
    p[5].Height = 0;  // square 10 empty
    const Generated g = Generate(p, 21);
    ASSERT_FALSE(g.rows.empty());
    for (const auto& r : g.rows) EXPECT_NE(r.find("10:"), std::string::npos) << r;
}

TEST(Patterns, PickUpAndLeaveOwnPiecesOnTheWay) {
    Position p = RedUnitOfThree();
    Stack(p, 1, {20});  // own Blue on the first square
    const Generated g = Generate(p, 17);
    const std::vector<std::string> expected = {
        // A
        "0:21,19 1:20,17 | 17=2",
        "0:21,19 1:20 2:17 | 17=2",
        "0:21,19 1:20 3:17 | 17=2",
        "0:21 1:20,19,17 | 17=2 19=2",
        "0:21 1:20 2:19,17 | 17=2 19=2",
        "0:21 1:20 3:19,17 | 17=2 19=2",
        "1:20,21,19,17 | 17=2 19=2 21=2",
        "1:20 2:21,19,17 | 17=2 19=2 21=2",
        "1:20 3:21,19,17 | 17=2 19=2 21=2",
        // B
        "0:21 1:20,19 2:17 | 17=2 19=2",
        "1:20,21,19 2:17 | 17=2 19=2 21=2",
        "0:21 1:20,19 3:17 | 17=2 19=2",
        "1:20,21,19 3:17 | 17=2 19=2 21=2",
        "0:21 1:20 2:19 3:17 | 17=2 19=2",
        "1:20 2:21,19 3:17 | 17=2 19=2 21=2",
        "1:20,21 2:19,17 | 17=2 19=2 21=2",
        "1:20,21 3:19,17 | 17=2 19=2 21=2",
        "1:20 2:21 3:19,17 | 17=2 19=2 21=2",
        // C
        "1:20,21 2:19 3:17 | 17=2 19=2 21=2",
        // D: the Blue picked up travels under the unit
        "0:21,19 2:20,17 | 17=2 20=2",
        "0:21,19 3:20,17 | 17=2 20=2",
        "0:21 2:20,19,17 | 17=2 19=2 20=2",
        "0:21 3:20,19,17 | 17=2 19=2 20=2",
        "2:20,21,19,17 | 17=2 19=2 20=2 21=2",
        "3:20,21,19,17 | 17=2 19=2 20=2 21=2",
        // E: picked up on the first square, left on the second
        "0:21,19 2:20 3:17 | 17=2 20=2",
        "0:21 2:20 3:19,17 | 17=2 19=2 20=2",
        "2:20 3:21,19,17 | 17=2 19=2 20=2 21=2",
        // F: unit pieces left on top of the picked-up Blue
        "0:21 2:20,19 3:17 | 17=2 19=2 20=2",
        "2:20,21,19 3:17 | 17=2 19=2 20=2 21=2",
        "2:20,21 3:19,17 | 17=2 19=2 20=2 21=2",
    };
    EXPECT_EQ(Slice(g.rows, 0, expected.size()), expected);
    EXPECT_EQ(g.rows.size(), expected.size() + 19u);
}

TEST(Patterns, SplitPickUpsAndPickUpsOnTwoSquares) {
    Position p = RedUnitOfThree();
    Stack(p, 1, {22, 20});  // own unit of two on the first square
    Stack(p, 2, {23});      // own Mute on the second
    const Generated g = Generate(p, 17);
    // A 9, B 9, C 1, D 12, E 6, F 6 come first (checked in other tests); then G, H, I.
    const std::vector<std::string> expected = {
        // G: pick up both, leave the lower on the second square, take the upper on
        "0:21,19 2:23,22 3:20,17 | 17=2 20=2 22=2",
        "0:21 2:23,22 3:20,19,17 | 17=2 19=2 20=2 22=2",
        "2:23,22 3:20,21,19,17 | 17=2 19=2 20=2 21=2 22=2",
        // H: pick up v on the first square and the Mute on the second, later pick-up lowest
        "0:21,19 1:22,20 3:23,17 | 17=2 23=2",
        "0:21,19 1:22 3:23,20,17 | 17=2 20=2 23=2",
        "0:21,19 3:23,22,20,17 | 17=2 20=2 22=2 23=2",
        "0:21 1:22,20 3:23,19,17 | 17=2 19=2 23=2",
        "0:21 1:22 3:23,20,19,17 | 17=2 19=2 20=2 23=2",
        "0:21 3:23,22,20,19,17 | 17=2 19=2 20=2 22=2 23=2",
        "1:22,20 3:23,21,19,17 | 17=2 19=2 21=2 23=2",
        "1:22 3:23,20,21,19,17 | 17=2 19=2 20=2 21=2 23=2",
        "3:23,22,20,21,19,17 | 17=2 19=2 20=2 21=2 22=2 23=2",
        // I: leave a on the first square, pick up on the second
        "0:21 1:22,20,19 3:23,17 | 17=2 19=2 23=2",
        "1:22,20,21,19 3:23,17 | 17=2 19=2 21=2 23=2",
        "1:22,20,21 3:23,19,17 | 17=2 19=2 21=2 23=2",
    };
    EXPECT_EQ(Slice(g.rows, 43, expected.size()), expected);
    // Pattern D lists the pick-ups innermost: S, then R, then v.
    EXPECT_EQ(Slice(g.rows, 19, 4),
              (std::vector<std::string>{"0:21,19 1:22 2:23,20,17 | 17=2 20=2", "0:21,19 2:23,22,20,17 | 17=2 20=2 22=2",
                                        "0:21,19 1:22 2:23 3:20,17 | 17=2 20=2",
                                        "0:21,19 2:23 3:22,20,17 | 17=2 20=2 22=2"}));
    EXPECT_EQ(g.rows.size(), 58u + 19u);
}

TEST(Patterns, PatternIStopsAtABlankDropOnAnEnemy) {
    Position p = InitialPosition();
    Stack(p, 0, {19, 21, 17});  // Red on a blank Mute on a Blue
    Stack(p, 1, {9});           // White on the first square
    Stack(p, 2, {23});          // own Mute on the second
    const Generated g = Generate(p, 17);
    std::vector<std::string> patternI;
    for (const auto& r : g.rows)
        if (r.find("1:9,") != std::string::npos && r.find("23=2") != std::string::npos) patternI.push_back(r);
    // Only S=2, a=1 leaves a weapon (the Blue) on the White piece.
    EXPECT_EQ(patternI, (std::vector<std::string>{"1:9,19 3:23,21,17 | 17=2 19=2 21=2 23=2"}));
}

TEST(Patterns, TwisterJumpsAndPicksUpOnTheWay) {
    Position p = InitialPosition();
    Stack(p, 0, {14});  // Black Twister showing its twister face
    Stack(p, 1, {21});  // own Mute on the square passed over
    const Generated g = Generate(p, 14);
    // Lines: twister 1-6 and 4-9, blank 1-2-3, 5-10-15, 4-8-12; faces twister, blank, blank, twister, blank.
    const std::vector<std::string> expected = {
        "1:21 6:14 | 14=2",     // A, never stopping on the square passed over
        "6:21,14 | 14=2 21=2",  // D: the Mute picked up on the way
        "1:21,14 | 14=2",       // blank, one step onto its own Mute
        "1:21 5:14 | 14=2",    "1:21 9:14 | 14=2", "1:21 4:14 | 14=2",
    };
    EXPECT_EQ(g.rows, expected);
    constexpr Face T = Face::Twister, B = Face::Blank;
    const Face faces[6] = {T, T, B, B, T, B};
    for (int r = 1; r <= 6; ++r) {
        EXPECT_EQ(g.list[static_cast<std::size_t>(r)][14].Weapon, faces[r - 1]) << r;
        EXPECT_EQ(g.list[static_cast<std::size_t>(r)][14].Revealed, faces[r - 1] == T ? 0 : 1) << r;
    }
}

TEST(Patterns, FaceOrderAlternatesByDirectionAndRevealedFollowsTheHistory) {
    Position p = InitialPosition();
    Stack(p, 5, {13});  // Black Ace, red
    const Generated g = Generate(p, 13);
    const std::vector<int> squares = {1, 2, 10, 6, 9, 8, 0, 4};
    constexpr Face R = Face::Red, U = Face::Blue;
    const std::vector<Face> faces = {R, U, U, R, R, U, U, R};
    ASSERT_EQ(g.rows.size(), squares.size());
    for (std::size_t i = 0; i < squares.size(); ++i) {
        const PieceRecord& r = g.list[i + 1][13];
        EXPECT_EQ(r.Square, squares[i]);
        EXPECT_EQ(r.Weapon, faces[i]);
        EXPECT_EQ(r.Revealed, faces[i] == R ? 0 : 1);
    }
    // Turned over in the working position but still red in the history: the red rows reveal it.
    Position turned = p;
    turned[13].Weapon = Face::Blue;
    const Generated h = Generate(turned, 13, &p);
    ASSERT_EQ(h.rows.size(), squares.size());
    const std::vector<int> turnedSquares = {2, 1, 6, 10, 8, 9, 4, 0};
    for (std::size_t i = 0; i < squares.size(); ++i) {
        const PieceRecord& r = h.list[i + 1][13];
        EXPECT_EQ(r.Square, turnedSquares[i]);
        EXPECT_EQ(r.Revealed, r.Weapon == Face::Red ? 0 : 1);
    }
    // Once revealed, always revealed.
    Position known = p;
    known[13].Revealed = 1;
    const Generated k = Generate(known, 13);
    for (int r = 1; r <= LastRow(k.list); ++r) EXPECT_EQ(k.list[static_cast<std::size_t>(r)][13].Revealed, 1);
}

TEST(Patterns, APositionOnItsOwnGivesTheListOfItsRow) {
    Position p = RedUnitOfThree();
    Stack(p, 5, {2, 1});
    vortana::testing::Capture(p, 13);
    vortana::testing::Capture(p, 9);
    VortanaEngine e;
    PositionArray byRow;
    e.GenerateMoves(vortana::testing::Single(p), 1, byRow, 1, 24, GenerationMode::WithTenders, p);
    ASSERT_GT(LastRow(byRow), 1);
    const int whiteEnd = e.WhiteCandidateEnd();

    PositionArray byPosition;
    e.GenerateMoves(p, byPosition, 1, 24, GenerationMode::WithTenders, p);
    EXPECT_EQ(byPosition, byRow);
    EXPECT_EQ(e.WhiteCandidateEnd(), whiteEnd);

    // The position and the last history row may be rows of the list being filled.
    PositionArray inList = vortana::testing::Single(p);
    e.GenerateMoves(inList[1], inList, 1, 24, VortanaEngine::IdentityFilter(), GenerationMode::WithTenders, inList[1]);
    EXPECT_EQ(inList, byRow);
}

TEST(Captures, EnemyOwnEnemySquare) {
    Position p = InitialPosition();
    Stack(p, 0, {17});
    Stack(p, 1, {9, 22, 10});
    const Generated one = Generate(p, 17);
    ASSERT_FALSE(one.rows.empty());
    EXPECT_EQ(one.rows[0], "1:9,22,17 P:10 | 10=3 17=4");  // 4 - 3 = 1 capture
    EXPECT_EQ(one.list[1][10], (PieceRecord{16, 0, 10, p[10].Army, p[10].Weapon, 3, 1}));

    Position two = InitialPosition();
    Stack(two, 0, {21, 17});
    Stack(two, 1, {9, 22, 10});
    const Generated g = Generate(two, 17);
    // Row 3 is S=2, R=1: 5 - 3 = 2 captures, the lower one from under the own piece.
    ASSERT_GE(g.rows.size(), 3u);
    EXPECT_EQ(g.rows[2], "1:22,21,17 P:9,10 | 9=3 10=3 17=4 21=2");
}

TEST(Captures, StandingUnitCapturesBelowItself) {
    struct Case {
        std::vector<int> stack;  // bottom to top, the mover last
        int mover;
        Face face;
        std::vector<std::string> standing;
    };
    const std::vector<Case> cases = {
        {{9, 10, 21, 17}, 17, Face::Red, {"5:21,17 P:9,10 | 9=3 10=3 17=4"}},
        {{9, 21, 17}, 17, Face::Red, {"5:21,17 P:9 | 9=3 17=4"}},
        {{9, 17}, 17, Face::Red, {"5:17 P:9 | 9=3 17=4"}},
        {{9, 14}, 14, Face::Twister, {"5:14 P:9 | 9=3 14=4"}},  // Twister: its blank side never captures
        {{9, 15}, 15, Face::Blank, {"5:15 P:9 | 9=3 15=4"}},    // Red Mask showing blank stands up red
        {{9, 16}, 16, Face::Blue, {"5:16 P:9 | 9=3 16=4"}},
        {{9, 13}, 13, Face::Red, {"5:13 P:9 | 9=3 13=4"}},  // the Ace only with the face it shows
        {{9, 21}, 21, Face::Blank, {}},                     // a Mute never captures
    };
    for (const Case& c : cases) {
        Position p = InitialPosition();
        for (int j : c.stack) Stack(p, 5, {j});
        p[c.mover].Weapon = c.face;
        const Generated g = Generate(p, c.mover);
        std::vector<std::string> standing;
        for (int r = 1; r <= LastRow(g.list); ++r)
            if (g.list[static_cast<std::size_t>(r)][c.mover].Square == 5) {
                standing.push_back(g.rows[static_cast<std::size_t>(r - 1)]);
                EXPECT_EQ(r, LastRow(g.list)) << "standing rows come last";
                const PieceRecord& m = g.list[static_cast<std::size_t>(r)][c.mover];
                EXPECT_EQ(m.Revealed, m.Weapon != c.face ? 1 : 0);
            }
        EXPECT_EQ(standing, c.standing) << c.mover;
    }
}

TEST(Captures, APickedUpPieceDoesNotCaptureAgain) {
    Position p = InitialPosition();
    Stack(p, 0, {14});         // Black Twister
    Stack(p, 1, {17});         // Black Red on the square passed over, free to move itself
    Stack(p, 6, {9, 10, 11});  // three White Mutes where the dog-leg ends
    const Generated g = Generate(p, 0, nullptr, 13, 24);
    std::vector<std::string> twisterRows;
    for (int r = 1; r <= LastRow(g.list); ++r)
        if (g.list[static_cast<std::size_t>(r)][14].MoveType == MoveCaptureTop)
            twisterRows.push_back(g.rows[static_cast<std::size_t>(r - 1)]);
    ASSERT_GE(twisterRows.size(), 2u);
    EXPECT_EQ(twisterRows[0], "1:17 6:9,10,14 P:11 | 11=3 14=4");
    // Twister and Red capture two; the Red's own later pass leaves the third Mute alone.
    EXPECT_EQ(twisterRows[1], "6:9,17,14 P:10,11 | 10=3 11=3 14=4 17=2");
}

TEST(Tenders, ModeOneAddsTheTendersOfBothSides) {
    Position p = InitialPosition();
    vortana::testing::Capture(p, 13);  // held by White
    vortana::testing::Capture(p, 21);  // held by White
    vortana::testing::Capture(p, 9);   // held by Black
    const Generated g = Generate(p, 0, nullptr, 1, 24, GenerationMode::WithTenders);
    std::vector<std::string> tenders;
    std::vector<int> at;
    for (std::size_t i = 0; i < g.rows.size(); ++i)
        if (g.rows[i].find("=5") != std::string::npos) {
            tenders.push_back(g.rows[i]);
            at.push_back(static_cast<int>(i + 1));
        }
    const std::vector<std::string> expected = {"P:9,13,21 | 13=5", "P:9,13,21 | 21=5", "P:9,13,21 | 13=5 21=5",
                                               "P:9,13,21 | 9=5"};
    EXPECT_EQ(tenders, expected);
    // White's tenders follow piece 12's onboarding rows (16 squares); Black's come last.
    ASSERT_EQ(at.size(), 4u);
    EXPECT_EQ(at[0], 11 * 16 + 4 * 16 + 1);  // pieces 1..12 minus the captured Mute 9; four two-faced
    EXPECT_EQ(at[3], static_cast<int>(g.rows.size()));
    EXPECT_EQ(Generate(p, 0, nullptr, 1, 24, GenerationMode::MovesOnly).rows.size(), g.rows.size() - 4);

    Position oneSided = InitialPosition();
    vortana::testing::Capture(oneSided, 13);
    const Generated none = Generate(oneSided, 0, nullptr, 1, 24, GenerationMode::WithTenders);
    for (const auto& r : none.rows) EXPECT_EQ(r.find("=5"), std::string::npos);
}
