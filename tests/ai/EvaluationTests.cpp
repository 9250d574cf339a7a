// Static score, piece worth and the yes/no tests on single rows.

#include <gtest/gtest.h>

#include "ai/ComputerPlayer.h"
#include "tests/support/Board.h"
#include "tests/support/ScriptedRandom.h"

namespace vortana {
namespace {

using testing::Board;
using testing::Rows;
using testing::ScriptedRandom;

// The overload taking a list and row 1 gives the same score as the position passed directly.
TEST(EvaluatePosition, StartingPositionIsTwentyFourForEitherSide) {
    ComputerPlayer player;
    const Position start = InitialPosition();
    EXPECT_EQ(player.EvaluatePosition(start, Side::White), 24);
    EXPECT_EQ(player.EvaluatePosition(start, Side::Black), 24);
    const PositionArray list = Rows({start});
    EXPECT_EQ(player.EvaluatePosition(list, 1, Side::Black), 24);
}

// Judged for Black, the expected total is 5 + 12 + 11 - 26 + 11 - 1 = 12.
TEST(EvaluatePosition, CountsHeightPrisonersRevealsAndEnemies) {
    ComputerPlayer player;
    Board b;
    b.Place(22, 3, 1).Place(23, 3, 2).Place(24, 3, 3).Place(17, 3, 4);  // own Red high up: +2
    b.Capture(13);                                                      // own Ace lost: -26, revealed
    b.Capture(4);                                                       // enemy Blue Mask held
    b.Place(9, 5, 1);                                                   // enemy on the board: -1
    // Worth taken from a row where the Blue Mask is known: 11.
    player.SetPieceWorth(b);
    // own on board 4 + 1 (height 4), kinds 12, unrevealed 11, Ace -26, Mask 11, enemy -1
    EXPECT_EQ(player.EvaluatePosition(b, Side::Black), 5 + 12 + 11 - 26 + 11 - 1);
    // The same position judged with the Mask still hidden in the worth row.
    Board hidden = b;
    // Reveal(4, 0) changes only the row given to SetPieceWorth, while b is scored unchanged. The
    // worth table is therefore separate state that holds until the next SetPieceWorth call, and it
    // alone moves the score from 12 to 5.
    hidden.Reveal(4, 0);
    player.SetPieceWorth(hidden);
    EXPECT_EQ(player.EvaluatePosition(b, Side::Black), 5 + 12 + 11 - 26 + 4 - 1);
}

// With every piece revealed, each piece has its own worth, and the two sides differ (piece 1 is
// 17, piece 13 is 13). With nothing revealed, the worth depends only on ArmyNumber, so both armies
// share the twelve hidden values.
TEST(SetPieceWorth, RevealedAndHiddenWorths) {
    ComputerPlayer player;
    Board b;
    for (int p = 1; p <= 24; ++p) b.Reveal(p);
    player.SetPieceWorth(b);
    const int revealed[25] = {0, 17, 15, 13, 11, 9, 9, 8, 8, 4, 4, 4, 4, 13, 12, 11, 10, 9, 9, 8, 8, 4, 4, 4, 4};
    for (int p = 1; p <= 24; ++p) EXPECT_EQ(player.PieceWorth(p), revealed[p]) << "piece " << p;
    player.SetPieceWorth(InitialPosition());
    const int hidden[13] = {0, 6, 4, 4, 4, 6, 6, 6, 6, 4, 4, 4, 4};
    for (int p = 1; p <= 24; ++p) EXPECT_EQ(player.PieceWorth(p), hidden[ArmyNumber(p)]) << "piece " << p;
}

// Square 7 holds heights 1, 2 and 3, so its top is piece 22 at height 3. An empty square reports 0
// for both height and piece.
TEST(FindTopPieces, KeepsTheHighestPieceOfEverySquare) {
    ComputerPlayer player;
    Board b;
    b.Place(21, 7, 1).Place(9, 7, 2).Place(22, 7, 3).Place(10, 0, 1);
    player.FindTopPieces(b);
    EXPECT_EQ(player.StackTop(7), 3);
    EXPECT_EQ(player.TopPiece(7), 22);
    EXPECT_EQ(player.TopPiece(0), 10);
    EXPECT_EQ(player.StackTop(5), 0);
    EXPECT_EQ(player.TopPiece(5), 0);
}

// One parameter row: where White's piece 9 stands relative to Black's onboard on square 5, and the
// expected answer.
struct IsolationCase {
    int otherSquare;  // 16: no other piece
    bool isolated;
};

class IsolatedOnboard : public ::testing::TestWithParam<IsolationCase> {};

// Black's Mute 21 is onboarded alone to square 5. The value 16 skips placing piece 9 altogether.
TEST_P(IsolatedOnboard, KingStepNeighbourhood) {
    ComputerPlayer player;
    Board b;
    b.Place(21, 5, 1).Mark(21, MoveOnboarded);
    if (GetParam().otherSquare < 16) b.Place(9, GetParam().otherSquare, 1);
    EXPECT_EQ(player.IsIsolatedOnboard(b), GetParam().isolated);
}

// Square 5: neighbours 0, 1, 2, 4, 6, 8, 9, 10; squares 3, 7, 11, 12..15 are two steps away.
INSTANTIATE_TEST_SUITE_P(Squares, IsolatedOnboard,
                         ::testing::Values(IsolationCase{0, false}, IsolationCase{10, false}, IsolationCase{6, false},
                                           IsolationCase{3, true}, IsolationCase{15, true}, IsolationCase{13, true},
                                           IsolationCase{16, true}));

// An onboard onto an own stack is not isolated even with nothing nearby, and a row without a
// MoveOnboarded piece gives false.
TEST(IsIsolatedOnboard, OnboardOntoAStackOrNoOnboardIsNotIsolated) {
    ComputerPlayer player;
    Board onStack;
    onStack.Place(22, 12, 1).Place(21, 12, 2).Mark(21, MoveOnboarded);
    EXPECT_FALSE(player.IsIsolatedOnboard(onStack));
    Board moved;
    moved.Place(21, 12, 1).Mark(21, MoveMoved);
    EXPECT_FALSE(player.IsIsolatedOnboard(moved));
}

// All cases are on square 6. Piece 14 showing blank on top is not exposed, but the same piece
// under Black's 21 is. Piece 3 showing Red is exposed even alone, piece 13 showing Red on top is
// not, and a Mute under a Mute is not.
TEST(IsExposedSpecialOnboard, TopAndFaceDecide) {
    ComputerPlayer player;
    Board blankTwisterOnTop;
    blankTwisterOnTop.Place(14, 6, 1, Face::Blank).Mark(14, MoveOnboarded);
    EXPECT_FALSE(player.IsExposedSpecialOnboard(blankTwisterOnTop));

    Board blankTwisterUnder;
    blankTwisterUnder.Place(14, 6, 1, Face::Blank).Mark(14, MoveOnboarded).Place(21, 6, 2);
    EXPECT_TRUE(player.IsExposedSpecialOnboard(blankTwisterUnder));

    Board colouredMask;
    colouredMask.Place(3, 6, 1, Face::Red).Mark(3, MoveOnboarded);
    EXPECT_TRUE(player.IsExposedSpecialOnboard(colouredMask));

    Board redAceOnTop;
    redAceOnTop.Place(13, 6, 1, Face::Red).Mark(13, MoveOnboarded);
    EXPECT_FALSE(player.IsExposedSpecialOnboard(redAceOnTop));

    Board mute;
    mute.Place(21, 6, 1).Mark(21, MoveOnboarded).Place(22, 6, 2);
    EXPECT_FALSE(player.IsExposedSpecialOnboard(mute));
}

// The onboarded piece counts as under an enemy only when the piece above it is the opponent's. An
// own cover, or the onboard being on top, gives false.
TEST(IsOnboardUnderEnemy, OnlyAnEnemyTopCounts) {
    ComputerPlayer player;
    Board underEnemy;
    underEnemy.Place(21, 4, 1).Mark(21, MoveOnboarded).Place(9, 4, 2);
    EXPECT_TRUE(player.IsOnboardUnderEnemy(underEnemy));
    Board underOwn;
    underOwn.Place(21, 4, 1).Mark(21, MoveOnboarded).Place(22, 4, 2);
    EXPECT_FALSE(player.IsOnboardUnderEnemy(underOwn));
    Board onTop;
    onTop.Place(9, 4, 1).Place(21, 4, 2).Mark(21, MoveOnboarded);
    EXPECT_FALSE(player.IsOnboardUnderEnemy(onTop));
}

// Quiet needs the stack pieces marked MoveMoved with nothing captured. A capture mark, a row with
// no marks or an onboard each give false.
TEST(IsQuietStackMove, ACaptureIsNeverQuiet) {
    Board quiet;
    quiet.Place(21, 1, 1).Place(22, 1, 2).Mark(21, MoveMoved).Mark(22, MoveMoved);
    EXPECT_TRUE(ComputerPlayer::IsQuietStackMove(quiet));
    Board capture = quiet;
    capture.Mark(22, MoveCaptureTop).Capture(9).Mark(9, MoveCaptured);
    EXPECT_FALSE(ComputerPlayer::IsQuietStackMove(capture));
    EXPECT_FALSE(ComputerPlayer::IsQuietStackMove(InitialPosition()));
    Board onboard;
    onboard.Place(21, 1, 1).Mark(21, MoveOnboarded);
    EXPECT_FALSE(ComputerPlayer::IsQuietStackMove(onboard));
}

// One number is drawn on every call, whatever the row, which keeps callers' draw counts
// predictable. The blank special onboard is deferred at 0.74 but not at 0.75, and the plain and
// unmarked rows are not deferred at 0.1.
TEST(DeferSpecialOnboard, DrawsOnceOnEveryEvaluation) {
    ComputerPlayer player;
    Board special;
    special.Place(15, 2, 1, Face::Blank).Mark(15, MoveOnboarded);
    Board plain;
    plain.Place(21, 2, 1).Mark(21, MoveOnboarded);
    ScriptedRandom random{0.74, 0.75, 0.1, 0.1};
    EXPECT_TRUE(player.DeferSpecialOnboard(special, random));
    EXPECT_FALSE(player.DeferSpecialOnboard(special, random));
    EXPECT_FALSE(player.DeferSpecialOnboard(plain, random));
    EXPECT_FALSE(player.DeferSpecialOnboard(InitialPosition(), random));
    EXPECT_EQ(random.Draws(), 4);
}

// Piece 13 moves from square 5 to 6 showing Blue and is revealed. It counts only if it was
// unrevealed in the previous row and ends on top of its stack.
TEST(RevealsSpecialPiece, FirstTakingPartSpecialOnTopDecides) {
    Board last;
    last.Place(13, 5, 1);
    Board flipped = last;
    flipped.Place(13, 6, 1, Face::Blue).Mark(13, MoveMoved).Reveal(13);
    EXPECT_TRUE(ComputerPlayer::RevealsSpecialPiece(flipped, last));

    Board knownBefore = last;
    knownBefore.Reveal(13);
    EXPECT_FALSE(ComputerPlayer::RevealsSpecialPiece(flipped, knownBefore));

    Board covered = flipped;
    covered.Place(21, 6, 2).Mark(21, MoveMoved);
    EXPECT_FALSE(ComputerPlayer::RevealsSpecialPiece(covered, last));

    // The White Twister is examined before the Black Ace and is not revealed.
    Board twisterFirst = flipped;
    // Piece 2 is examined before piece 13 and, being unrevealed, settles the answer as false even
    // though piece 13 would qualify.
    twisterFirst.Place(2, 9, 1).Mark(2, MoveMoved);
    EXPECT_FALSE(ComputerPlayer::RevealsSpecialPiece(twisterFirst, last));

    Board untouched = flipped;
    // With its move mark cleared, piece 13 takes no part, so nothing counts as revealed.
    untouched.Mark(13, MoveUnchanged);
    EXPECT_FALSE(ComputerPlayer::RevealsSpecialPiece(untouched, last));
}

// PutRow makes the target's last row the given number, shrinking four rows to two and later
// growing to four, and copies the whole source row into it.
TEST(PutRow, ResizesAndCopiesWholeRow) {
    Board a;
    a.Place(5, 3, 1);
    Board b;
    b.Place(6, 4, 1).Reveal(6);
    const PositionArray source = Rows({a, b});
    PositionArray target = Rows({b, b, b, b});
    PutRow(source, 1, target, 2);
    ASSERT_EQ(LastRow(target), 2);
    EXPECT_EQ(target[1], b.p);
    EXPECT_EQ(target[2], a.p);
    PutRow(source, 2, target, 4);
    ASSERT_EQ(LastRow(target), 4);
    EXPECT_EQ(target[4], b.p);
}

// Index 0 is not scanned; the count is the last index examined. A count of 0 returns -1000 for the
// highest and 1000 for the lowest.
TEST(Scores, HighestAndLowestWithEmptyDefaults) {
    const std::vector<int> scores{0, 5, -100, 37, -110};
    EXPECT_EQ(HighestScore(scores, 4), 37);
    EXPECT_EQ(LowestScore(scores, 4), -110);
    EXPECT_EQ(HighestScore(scores, 0), -1000);
    EXPECT_EQ(LowestScore(scores, 0), 1000);
}

// ---- tenders ------------------------------------------------------------------

// Black has tendered the given held White prisoners; White holds `whiteHolds`.
Position BlackTender(std::initializer_list<int> tendered, std::initializer_list<int> whiteHolds) {
    // Black's Mute 21 stands on square 0. Each tendered piece becomes a held White prisoner
    // carrying the MoveTendered mark.
    Board b;
    b.Place(21, 0, 1);
    for (int p : tendered) b.Capture(p).Mark(p, MoveTendered);
    for (int p : whiteHolds) b.Capture(p);
    return b;
}

// Refusal is allowed only when every answer the held prisoners allow is worth more than the
// tender; a row without any tender gives false.
TEST(IsRefusableTender, EveryAnswerDearerThanTheTender) {
    ComputerPlayer player;
    const PositionArray list = Rows({BlackTender({9}, {13}), BlackTender({9}, {22}), Board{}.p});
    EXPECT_TRUE(player.IsRefusableTender(list, 1));   // a Mute against an Ace
    EXPECT_FALSE(player.IsRefusableTender(list, 2));  // a Mute against a Mute
    EXPECT_FALSE(player.IsRefusableTender(list, 3));  // no tender at all
}

// Rows that are not tenders, such as the quiet move in row 1, are passed over, and 0 means no row
// qualified.
TEST(ChooseForcingTender, ZeroWhenEveryTenderCanBeRefused) {
    ComputerPlayer player;
    Board quiet;
    quiet.Place(21, 1, 1).Mark(21, MoveMoved);
    const PositionArray refusable = Rows({quiet, BlackTender({9}, {13}), BlackTender({10}, {13})});
    EXPECT_EQ(player.ChooseForcingTender(refusable), 0);
}

TEST(ChooseForcingTender, FirstNonRefusableTenderForcingMost) {
    ComputerPlayer player;
    // White holds three Mutes: a Mute tender is matched by one Mute, a Blue
    // tender (4, no exact match, next lower 3) only by all three.
    const PositionArray list = Rows({BlackTender({9}, {13}),            // refusable
                                     BlackTender({10}, {21, 22, 23}),   // forces back 1
                                     BlackTender({7}, {21, 22, 23}),    // forces back 3
                                     BlackTender({8}, {21, 22, 23})});  // as many, but later
    EXPECT_EQ(player.ChooseForcingTender(list), 3);
}

}  // namespace
}  // namespace vortana
