/*
 * Exercises three checks. CheckHistory returns the message of the first breached rule, by row and
 * then by piece, or nothing. CompareHistories lists field differences between two histories.
 * CheckInvariants catches breaches the history check lets through. Each case starts from
 * InitialPosition and breaks one rule, so the returned message shows which test fired.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/VortanaEngine.h"
#include "tests/support/Board.h"

using namespace vortana;
using vortana::testing::Stack;

namespace {
// Wraps one position as a one-row history so CheckHistory can judge it.
std::optional<std::string> CheckOne(const Position& p) { return CheckHistory(vortana::testing::Single(p)); }
}  // namespace

TEST(CheckHistory, EachTestAndItsMessage) {
    struct Case {
        const char* message;
        std::function<void(Position&)> breach;
    };
    // Each lambda breaks one rule on a fresh initial position. Stack puts the listed pieces on a
    // square at heights counting up from 1.
    const std::vector<Case> cases = {
        {"Square 16 Height > 0 Error", [](Position& p) { p[3].Height = 1; }},
        {"Zero Height on board Error", [](Position& p) { p[3].Square = 4; }},
        {"Gap in stack Error",
         [](Position& p) {
             Stack(p, 4, {3});
             // Piece 3 alone at height 2 leaves height 1 empty.
             p[3].Height = 2;
         }},
        {"Prisoner also on square.",
         [](Position& p) {
             Stack(p, 4, {3});
             p[3].Prisoner = 3;
         }},
        {"Weapon > 3 error", [](Position& p) { p[3].Weapon = static_cast<Face>(4); }},
        {"Tendered Prisoners from different armys.",
         [](Position& p) {
             p[3].MoveType = 5;
             p[15].MoveType = 5;
         }},
        {"MoveType Incompatibility with Onboard.",
         [](Position& p) {
             Stack(p, 0, {3});
             p[3].MoveType = 1;
             p[20].MoveType = 8;
         }},
        {"MoveType 2 mixed with Onboard.",
         [](Position& p) {
             Stack(p, 0, {3, 4});
             p[3].MoveType = 2;
             p[4].MoveType = 1;
         }},
        {"MoveType 2 mixed with Prisoner Exchange.",
         [](Position& p) {
             Stack(p, 0, {3});
             p[3].MoveType = 2;
             p[20].MoveType = 7;
         }},
    };
    for (const Case& c : cases) {
        Position p = InitialPosition();
        c.breach(p);
        const auto message = CheckOne(p);
        ASSERT_TRUE(message.has_value()) << c.message;
        EXPECT_EQ(*message, c.message);
    }
}

TEST(CheckHistory, APrisonerWithAHeightIsCaughtByAnEarlierTest) {
    Position p = InitialPosition();
    vortana::testing::Capture(p, 3);
    // A captured piece given a height is reported by the height test first; once its square is
    // changed, the prisoner test reports instead.
    p[3].Height = 2;
    EXPECT_EQ(*CheckOne(p), "Square 16 Height > 0 Error");
    p[3].Square = 17;
    EXPECT_EQ(*CheckOne(p), "Prisoner also on square.");
}

TEST(CheckHistory, StacksAndOrder) {
    Position p = InitialPosition();
    Stack(p, 0, {1, 2, 3});
    p[3].Height = 4;  // heights 1, 2, 4
    EXPECT_EQ(*CheckOne(p), "Gap in stack Error");
    Position q = InitialPosition();
    Stack(q, 0, {1, 2});
    Stack(q, 9, {13, 14});
    // Two proper stacks on different squares pass.
    EXPECT_FALSE(CheckOne(q).has_value());
    // Tenders of both armies fail at the second of them; a later breach is not reached.
    Position t = InitialPosition();
    vortana::testing::Capture(t, 2);
    vortana::testing::Capture(t, 20);
    t[2].MoveType = 5;
    t[20].MoveType = 5;
    // Piece 22 would fail the weapon test, but the tender breach at piece 20 comes first in piece
    // order.
    t[22].Weapon = static_cast<Face>(9);
    EXPECT_EQ(*CheckOne(t), "Tendered Prisoners from different armys.");
    // The first breach in row order wins, then piece order.
    PositionArray h = EmptyPositionArray();
    Position good = InitialPosition();
    Position bad = InitialPosition();
    bad[24].Weapon = static_cast<Face>(5);
    // Piece 10 comes before piece 24, so the height message is reported, not the weapon one.
    bad[10].Height = 3;
    h.push_back(good);
    h.push_back(bad);
    EXPECT_EQ(*CheckHistory(h), "Square 16 Height > 0 Error");
    // An empty history has nothing to report.
    EXPECT_FALSE(CheckHistory(EmptyPositionArray()).has_value());
    // Pieces sharing a height pass: only the separate invariant check sees them.
    Position same = InitialPosition();
    Stack(same, 0, {1, 2});
    Stack(same, 0, {3});
    same[3].Height = 2;
    EXPECT_FALSE(CheckOne(same).has_value());
    EXPECT_TRUE(CheckInvariants(same).has_value());
}

TEST(CompareHistories, MessagesInOrder) {
    PositionArray a = EmptyPositionArray();
    a.push_back(InitialPosition());
    a.push_back(InitialPosition());
    PositionArray b = a;
    EXPECT_TRUE(CompareHistories(a, b).empty());
    // For piece 1 both square and height differ, yet only the square message appears for it.
    b[1][1].Square = 3;  // square differs (and height): one message
    b[1][1].Height = 1;
    b[1][2].Height = 1;
    b[1][3].Prisoner = 3;
    b[1][4].Army = ViewCode::LocalMovable;
    b[1][5].Weapon = Face::Blue;
    b[1][6].MoveType = 2;
    b[1][7].Revealed = 1;  // not compared
    b[2][24].Weapon = Face::Blue;
    const std::vector<std::string> expected = {"square error", "height error",   "Prisoner error", "Army error",
                                               "Weapon error", "movetype error", "Weapon error"};
    // Messages follow piece order within a row, then row order.
    EXPECT_EQ(CompareHistories(a, b), expected);

    PositionArray shorter = b;
    shorter.pop_back();
    auto messages = CompareHistories(a, shorter);
    ASSERT_FALSE(messages.empty());
    EXPECT_EQ(messages[0], "CompareArrays Not Same Size");
    // The size message plus the six from row 1 gives 7, whichever argument is the shorter.
    EXPECT_EQ(messages.size(), 7u);  // row 2 is not read
    messages = CompareHistories(shorter, a);
    EXPECT_EQ(messages.size(), 7u);
}

TEST(CheckInvariants, CatchesWhatTheHistoryCheckLeaves) {
    EXPECT_FALSE(CheckInvariants(InitialPosition()).has_value());
    // Each lambda breaks one invariant on a fresh initial position, such as an out-of-range field,
    // a face the piece lacks, a shared or skipped height, or a prisoner left on a square.
    const std::vector<std::function<void(Position&)>> breaches = {
        [](Position& p) { p[1].Square = 17; },
        [](Position& p) { p[1].Square = -1; },
        [](Position& p) {
            p[1].Square = 0;
            p[1].Height = 25;
        },
        [](Position& p) {
            Stack(p, 0, {1, 2});
            p[2].Height = 1;
        },
        [](Position& p) {
            Stack(p, 0, {1, 2});
            p[2].Height = 3;
        },
        [](Position& p) { p[9].Weapon = Face::Red; },    // a Mute has no red face
        [](Position& p) { p[1].Weapon = Face::Blank; },  // the Ace has no blank face
        [](Position& p) { p[1].Prisoner = 0; },
        [](Position& p) { p[1].MoveType = 9; },
        [](Position& p) { p[1].Revealed = 2; },
        [](Position& p) {
            Stack(p, 0, {1});
            p[1].Prisoner = 1;
        },
    };
    for (std::size_t i = 0; i < breaches.size(); ++i) {
        Position p = InitialPosition();
        breaches[i](p);
        EXPECT_TRUE(CheckInvariants(p).has_value()) << "breach " << i;
    }
}
