// The opening choosers and their tests.

#include <gtest/gtest.h>

#include "ai/ComputerPlayer.h"
#include "tests/support/Board.h"
#include "tests/support/ScriptedRandom.h"

namespace vortana {
namespace {

using testing::Board;
using testing::Rows;
using testing::ScriptedRandom;

// An opening stack is sound when no Ace is at the bottom and no Twister or
// Mask is at the bottom or shows a colour.
void ExpectSoundOpening(const Position& row, int first) {
    // Only the four pieces from `first` are checked. Any of them that took part in the opening
    // must be at height 2, the top of the stack, and each of them except an Ace must show
    // Face::Blank.
    for (int p = first; p < first + 4; ++p) {
        if (row[p].MoveType != MoveOpening) continue;
        EXPECT_EQ(row[p].Height, 2) << "piece " << p << " at the bottom";
        if (KindOf(p) != PieceKind::Ace) {
            EXPECT_EQ(row[p].Weapon, Face::Blank) << "piece " << p << " shows a colour";
        }
    }
}

TEST(ChooseBlackOpening, NeverBottomsAnAceNorShowsATwisterOrMaskBadly) {
    ComputerPlayer player;
    const PositionArray start = PositionArray{InitialPosition()};
    PositionArray list = EmptyPositionArray();
    bool sawSpecialOnTop = false;
    // One SeededRandom feeds both the generator and the chooser, so each of the 300 seeds gives
    // its own list and its own choice.
    for (std::uint64_t seed = 1; seed <= 300; ++seed) {
        SeededRandom random(seed);
        player.Engine().GenerateBlackOpenings(start, list, VortanaEngine::AnyPerimeterSquare, random);
        // Rows are numbered from 1. A LastRow of 0 means no opening, which is also what the
        // chooser returns for an empty list.
        ASSERT_GT(LastRow(list), 0);
        const int row = player.ChooseBlackOpening(list, random);
        ASSERT_GE(row, 1);
        ASSERT_LE(row, LastRow(list));
        const Position& chosen = list[static_cast<std::size_t>(row)];
        ExpectSoundOpening(chosen, 13);
        // ExpectSoundOpening has already required pieces 13 to 16 to be on top when they open. So
        // this flag records whether any chosen row puts one of them on top at all.
        for (int p = 13; p <= 16; ++p) sawSpecialOnTop |= chosen[p].MoveType == MoveOpening;
    }
    // The deferral is a chance, not a ban.
    EXPECT_TRUE(sawSpecialOnTop);
}

TEST(ChooseBlackOpening, EmptyListIsNoOpening) {
    ComputerPlayer player;
    ScriptedRandom random;
    EXPECT_EQ(player.ChooseBlackOpening(EmptyPositionArray(), random), 0);
    // An empty list is answered before any draw is taken.
    EXPECT_EQ(random.Draws(), 0);
}

TEST(ChooseBlackOpening, PoolIndexZeroCountsAsOne) {
    ComputerPlayer player;
    Board mutes;
    // Neither row moves one of pieces 13 to 16. The choice then comes from the draw scaled by the
    // two rows, as the comments on the draws show.
    mutes.Place(21, 0, 1).Place(22, 0, 2).Mark(21, MoveOpening).Mark(22, MoveOpening);
    Board reds;
    reds.Place(17, 0, 1).Place(18, 0, 2).Mark(17, MoveOpening).Mark(18, MoveOpening);
    const PositionArray list = Rows({mutes, reds});
    ScriptedRandom low{0.1};  // 0.2 -> 0, taken as 1
    EXPECT_EQ(player.ChooseBlackOpening(list, low), 1);
    ScriptedRandom high{0.8};  // 1.6 -> 2
    EXPECT_EQ(player.ChooseBlackOpening(list, high), 2);
}

TEST(DeferOpeningSpecial, AceAtTheBottomAtOnceOthersByChance) {
    Board aceBottom;
    aceBottom.Place(13, 0, 1).Place(21, 0, 2).Mark(13, MoveOpening).Mark(21, MoveOpening);
    ScriptedRandom none;
    // Piece 13 at height 1 decides the answer on its own, without consuming a draw.
    EXPECT_TRUE(ComputerPlayer::DeferOpeningSpecial(aceBottom, none));
    EXPECT_EQ(none.Draws(), 0);

    Board twisterTop;
    twisterTop.Place(21, 0, 1).Place(14, 0, 2, Face::Blank).Mark(14, MoveOpening).Mark(21, MoveOpening);
    // The threshold is a float widened to double. The draws below probe it exactly, so a
    // comparison against the decimal 0.9 would give a different answer for the last draw.
    const double limit = static_cast<double>(0.9f);  // 0.89999997615814...
    // The draws in order are 0.5, the limit itself, the double just below the limit, and a value
    // just above the limit. The expected answers show that only draws strictly below the limit
    // defer.
    ScriptedRandom draws{0.5, limit, std::nextafter(limit, 0.0), 0.8999999999};
    EXPECT_TRUE(ComputerPlayer::DeferOpeningSpecial(twisterTop, draws));
    EXPECT_FALSE(ComputerPlayer::DeferOpeningSpecial(twisterTop, draws));
    EXPECT_TRUE(ComputerPlayer::DeferOpeningSpecial(twisterTop, draws));
    // Above the single-precision limit though below the decimal 0.9.
    EXPECT_FALSE(ComputerPlayer::DeferOpeningSpecial(twisterTop, draws));

    // Two special pieces: a failed draw for the first moves on to the second.
    Board twoSpecial;
    twoSpecial.Place(16, 0, 1, Face::Blank).Place(14, 0, 2, Face::Blank).Mark(14, MoveOpening).Mark(16, MoveOpening);
    ScriptedRandom two{0.95, 0.1};
    EXPECT_TRUE(ComputerPlayer::DeferOpeningSpecial(twoSpecial, two));
    // Two draws show that the refused first draw did not end the check. The answer is true because
    // the second draw succeeded.
    EXPECT_EQ(two.Draws(), 2);
}

TEST(IsBadOpeningFace, ColouredOrBottomTwisterAndMasks) {
    struct Case {
        int piece, height;
        Face face;
        bool bad;
    };
    // Piece 13 at the bottom is not a bad face, because only DeferOpeningSpecial handles that
    // case. Pieces 2 and 4 show that the rule also covers White's pieces, not only Black's 14 to
    // 16.
    const Case cases[] = {
        {14, 2, Face::Blank, false}, {14, 2, Face::Twister, true}, {14, 1, Face::Blank, true},
        {15, 2, Face::Red, true},    {16, 2, Face::Blank, false},  {13, 1, Face::Red, false},
        {17, 1, Face::Red, false},   {2, 2, Face::Twister, true},  {4, 1, Face::Blank, true},
    };
    for (const Case& c : cases) {
        Board b;
        b.Place(c.piece, 0, c.height, c.face).Mark(c.piece, MoveOpening);
        EXPECT_EQ(ComputerPlayer::IsBadOpeningFace(b), c.bad) << "piece " << c.piece;
    }
    Board notOpening;
    notOpening.Place(14, 0, 1, Face::Twister);
    // A piece not marked MoveOpening is never judged, even at the bottom showing a Twister.
    EXPECT_FALSE(ComputerPlayer::IsBadOpeningFace(notOpening));
}

// Black's opening: `top` over a Mute on square 0.
Board BlackOpening(int top, Face face) {
    Board b;
    // Piece 21 sits at height 1 and `top` at height 2 on square 0, and both are marked as this
    // row's opening.
    b.Place(21, 0, 1).Place(top, 0, 2, face).Mark(21, MoveOpening).Mark(top, MoveOpening);
    return b;
}

// White's candidate opening (a Red over a Mute) on `square` after Black's.
Board WhiteOpeningAfter(const Board& black, int square) {
    Board b = black;
    // Black's pieces are re-marked MoveUnchanged, so the only opening marks left on the row are
    // White's.
    for (int p = 13; p <= 24; ++p) b.Mark(p, MoveUnchanged);
    b.Place(9, square, 1).Place(5, square, 2).Mark(9, MoveOpening).Mark(5, MoveOpening);
    return b;
}

TEST(IsRiskyWhiteOpening, ACertainCaptureNeedsNoDraw) {
    ComputerPlayer player;
    const Board black = BlackOpening(17, Face::Red);
    const PositionArray list = Rows({WhiteOpeningAfter(black, 1), WhiteOpeningAfter(black, 15)});
    ScriptedRandom none;
    // Black's top shows Red, so the answer is certain in both rows and no draw is consumed.
    EXPECT_TRUE(player.IsRiskyWhiteOpening(list, 1, black, none));   // the Red on 0 reaches 1
    EXPECT_FALSE(player.IsRiskyWhiteOpening(list, 2, black, none));  // 15 is out of reach
    EXPECT_EQ(none.Draws(), 0);
}

TEST(IsRiskyWhiteOpening, BlankBlackTopIsAnEvenChance) {
    ComputerPlayer player;
    const Board black = BlackOpening(22, Face::Blank);
    const PositionArray list = Rows({WhiteOpeningAfter(black, 15)});
    ScriptedRandom random{0.49, 0.5};
    // With a blank Black top, even square 15 is judged by chance. A draw of 0.49 makes the row
    // risky and a draw of 0.5 does not.
    EXPECT_TRUE(player.IsRiskyWhiteOpening(list, 1, black, random));
    EXPECT_FALSE(player.IsRiskyWhiteOpening(list, 1, black, random));
}

TEST(ChooseWhiteOpening, PoolNeverBottomsAnAceNorShowsATwisterOrMask) {
    ComputerPlayer player;
    const Board black = BlackOpening(22, Face::Blank);
    Board source = black;
    for (int p = 13; p <= 24; ++p) source.Mark(p, MoveUnchanged);
    // The working position has Black's opening stacked on square 0 with every Black mark cleared.
    // This is the state White opens from.
    const Position working = source.p;
    PositionArray list = EmptyPositionArray();
    for (std::uint64_t seed = 1; seed <= 100; ++seed) {
        SeededRandom random(seed);
        // The list is passed in empty and filled by the call, so the returned row is checked
        // against what the call wrote into it.
        const int row = player.ChooseWhiteOpeningRepeated(working, list, black, random);
        ASSERT_GE(row, 1);
        ASSERT_LE(row, LastRow(list));
        const Position& chosen = list[static_cast<std::size_t>(row)];
        ExpectSoundOpening(chosen, 1);
        for (int p = 1; p <= 12; ++p) {
            if (chosen[p].MoveType == MoveOpening) {
                // White may not open on the square Black's stack already holds.
                EXPECT_NE(chosen[p].Square, 0) << "on Black's square";
            }
        }
    }
}

TEST(ChooseWhiteOpening, EmptyListGivesZero) {
    ComputerPlayer player;
    ScriptedRandom random;
    EXPECT_EQ(player.ChooseWhiteOpening(EmptyPositionArray(), InitialPosition(), random), 0);
}

TEST(ChooseWhiteOpeningRepeated, EndsWithTheSafestRowWhenChanceRefusesEveryPass) {
    ComputerPlayer player;
    // Black's blank top makes every White row risky on a draw below 0.5, and
    // every draw is 0: no pass ever finds a row.
    Board black;
    // Black's stack is on square 3 here, not 0.
    black.Place(21, 3, 1).Place(22, 3, 2).Mark(21, MoveOpening).Mark(22, MoveOpening);
    Board source = black;
    source.Mark(21, MoveUnchanged).Mark(22, MoveUnchanged);
    const Position working = source.p;
    PositionArray list = EmptyPositionArray();
    ScriptedRandom zero;
    // The script is empty, so AfterScript makes every draw 0.0.
    zero.AfterScript(0.0);
    const int row = player.ChooseWhiteOpeningRepeated(working, list, black, zero, 3);
    ASSERT_GE(row, 1);
    ASSERT_LE(row, LastRow(list));
    // The first row without a bad face or a bottom Ace: the Ace over the first Red.
    const Position& chosen = list[static_cast<std::size_t>(row)];
    // Piece 1 is on top and piece 5 is at the bottom, with piece 1 marked as opening.
    EXPECT_EQ(chosen[1].Height, 2);
    EXPECT_EQ(chosen[5].Height, 1);
    EXPECT_EQ(chosen[1].MoveType, MoveOpening);
}

}  // namespace
}  // namespace vortana
