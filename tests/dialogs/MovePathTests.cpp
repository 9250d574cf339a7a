/*
 * Checks ComputeMoveDefinition, which turns a working position, a moving piece and a target square
 * into the path the piece follows. For each step it also gives the stack top, the height and piece
 * of the highest enemy, the pieces shown, and how many pieces move. The last tests check
 * InitialPendingPosition, which builds the starting pending position from such a definition. Each
 * Board entry gives piece, square, height and an optional face.
 */
#include <gtest/gtest.h>

#include "play/dialogs/MovePath.h"
#include "tests/dialogs/DialogFixtures.h"

namespace vortana {
namespace {

using testing::Board;

TEST(MovePath, LaysOutStacksTopsAndEnemyTopsAlongTheLine) {
    // Square 0: White Mute, Black Mute, Black Red on top. Square 2: White Mute under a Black Mute.
    const Position w = Board({{9, 0, 1}, {21, 0, 2}, {17, 0, 3}, {10, 2, 1}, {22, 2, 2}});
    const MoveDefinition d = ComputeMoveDefinition(w, 17, 2);

    EXPECT_EQ(d.FromSquare, 0);
    EXPECT_EQ(d.PathLength, 2);
    EXPECT_EQ(d.PathSquare1, 1);
    EXPECT_EQ(d.PathSquare2, 2);
    // Index 3 names the target, so on a path of two, steps 2 and 3 both give square 2.
    for (int k = 0; k < 4; ++k) EXPECT_EQ(d.StepSquare(k), (std::array{0, 1, 2, 2})[static_cast<std::size_t>(k)]);

    // Square 0 holds three pieces but its top counts 2, because the moving Red is left out of the
    // source. Step 1 is empty. Square 2 counts 3, with the Red added on top of its two pieces.
    EXPECT_EQ(d.PathTop, (std::array{2, 0, 3, 3}));
    // EnemyTop gives, for each step, the height of the highest White piece, and EnemyTopPiece
    // gives which piece stands there; both are 0 where there is none.
    EXPECT_EQ(d.EnemyTop, (std::array{1, 0, 1, 1}));
    EXPECT_EQ(d.EnemyTopPiece, (std::array{9, 0, 10, 10}));
    // Only the pieces above the source's highest enemy move: the Black Mute at height 2 and the
    // Red.
    EXPECT_EQ(d.MovingCount, 2);

    EXPECT_EQ(d.PathStacks[0][1], (MovePathCell{9, 0, Face::Blank}));
    EXPECT_EQ(d.PathStacks[0][2], (MovePathCell{21, 0, Face::Blank}));
    EXPECT_EQ(d.PathStacks[0][3].Piece, 0) << "the moving piece is shown at the target only";
    EXPECT_EQ(d.PathStacks[2][2], (MovePathCell{22, 2, Face::Blank}));
    EXPECT_EQ(d.PathStacks[2][3], (MovePathCell{17, 2, Face::Red}));
    EXPECT_EQ(d.PathStacks[3][1].Piece, 0) << "no step 3 on a path of two";
}

TEST(MovePath, ThreeStepsUseColumnThreeForTheTarget) {
    const Position w = Board({{21, 0, 1}, {22, 0, 2}, {17, 0, 3}, {9, 3, 1}});
    const MoveDefinition d = ComputeMoveDefinition(w, 17, 3);
    EXPECT_EQ(d.PathLength, 3);
    EXPECT_EQ(d.StepSquare(3), 3);
    EXPECT_EQ(d.PathStacks[3][1].Piece, 9);
    EXPECT_EQ(d.PathStacks[3][2].Piece, 17);
    // With no enemy under the source, all three pieces move. Target square 3 holds the White Mute
    // and the arriving Red, so its top is 2, while the passed squares 1 and 2 are empty.
    EXPECT_EQ(d.PathTop, (std::array{2, 0, 0, 2}));
    EXPECT_EQ(d.EnemyTop, (std::array{0, 0, 0, 1}));
    EXPECT_EQ(d.MovingCount, 3);
}

TEST(MovePath, DropOnItsOwnSquareIsAPathOfLengthZero) {
    const Position w = Board({{9, 5, 1}, {17, 5, 2}});
    const MoveDefinition d = ComputeMoveDefinition(w, 17, 5);
    EXPECT_EQ(d.PathLength, 0);
    EXPECT_EQ(d.PathSquare1, OffBoard);
    EXPECT_EQ(d.PathSquare2, OffBoard);
    // With no path the source is also the target, so the Red stays counted and shown at height 2
    // in both column 0 and column 3.
    EXPECT_EQ(d.PathTop[0], 2);
    EXPECT_EQ(d.PathTop[3], 2);
    EXPECT_EQ(d.EnemyTop[0], 1);
    EXPECT_EQ(d.EnemyTop[3], 1);
    EXPECT_EQ(d.MovingCount, 1);
    EXPECT_EQ(d.PathStacks[0][2].Piece, 17);
}

TEST(MovePath, FollowsTheFaceItShowsIncludingATwistersDogLeg) {
    // A Twister on square 0 reaches 6 over square 1; shown blank it goes straight.
    const Position twister = Board({{14, 0, 1}});
    // Shown on its default face, the Twister turns, from 0 to 1 and then 6. On its blank face it
    // keeps a straight line: 0, 5, 10.
    const MoveDefinition d = ComputeMoveDefinition(twister, 14, 6);
    EXPECT_EQ(d.PathLength, 2);
    EXPECT_EQ(d.PathSquare1, 1);
    EXPECT_EQ(d.PathSquare2, 6);

    const Position blank = Board({{14, 0, 1, Face::Blank}});
    const MoveDefinition straight = ComputeMoveDefinition(blank, 14, 10);
    EXPECT_EQ(straight.PathLength, 2);
    EXPECT_EQ(straight.PathSquare1, 5);
}

TEST(MovePath, PendingPositionStartsWithTheMoverOnTopOfTheTarget) {
    const Position w = Board({{21, 0, 1}, {17, 0, 2}, {9, 1, 1}, {10, 1, 2}});
    const MoveDefinition d = ComputeMoveDefinition(w, 17, 1);
    // The mover sits one above the target's two pieces, at height 3, marked moved. The piece left
    // on the source and the target's pieces keep their working entries.
    const Position pending = InitialPendingPosition(w, d, testing::BlackToMove);
    EXPECT_EQ(pending[17].Square, 1);
    EXPECT_EQ(pending[17].Height, 3);
    EXPECT_EQ(pending[17].MoveType, MoveMoved);
    EXPECT_EQ(pending[21], w[21]);
    EXPECT_EQ(pending[10], w[10]);
}

TEST(MovePath, UnreachableTargetsAndPiecesOffTheBoardAreRefused) {
    const Position w = Board({{17, 0, 1}});
    EXPECT_THROW(ComputeMoveDefinition(w, 17, 5), VortanaError) << "a red piece has no diagonal";
    EXPECT_THROW(ComputeMoveDefinition(w, 18, 1), VortanaError) << "piece 18 is in reserve";
    // Piece 0 and square 16 are refused as well.
    EXPECT_THROW(ComputeMoveDefinition(w, 0, 1), VortanaError);
    EXPECT_THROW(ComputeMoveDefinition(w, 17, 16), VortanaError);
}

}  // namespace
}  // namespace vortana
