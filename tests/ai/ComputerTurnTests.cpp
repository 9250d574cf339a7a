// Choosing and recording the computer's half-move as the Computer Move button does.

#include <gtest/gtest.h>

#include "ai/ComputerTurn.h"
#include "tests/support/Board.h"
#include "tests/support/ScriptedRandom.h"

namespace vortana {
namespace {

using testing::Board;
using testing::Rows;

// A small game harness: the history starts as one row holding the initial position, the working
// position matches it, and the fixed seed 42 makes every run choose the same way.
struct Game {
    PositionArray history = Rows({InitialPosition()});
    Position working = InitialPosition();
    Position tender;
    PositionArray moveList = EmptyPositionArray();
    LevelChooser chooser;
    SeededRandom random{42};

    // Each call must come after the previous one's recording, because Choose reads the history,
    // working position and move list that ApplyComputerTurn has just updated.
    ComputerTurn Play(Side side) {
        const ComputerTurn turn = chooser.Choose(LevelRequest{}, history, working, moveList, random);
        EXPECT_EQ(turn.Mover, side);
        ApplyComputerTurn(turn, moveList, history, working, tender, Opponent(side), side);
        return turn;
    }
};

// Black's opening overwrites row 1 instead of adding a row. White's opening then appends row 2,
// and the first ordinary move appends row 3 with a selected row inside 1..Candidates.
TEST(ComputerTurn, OpeningsReplaceThenAppend) {
    Game g;
    const ComputerTurn black = g.Play(Side::Black);
    EXPECT_EQ(black.Kind, ComputerTurnKind::BlackOpening);
    ASSERT_EQ(LastRow(g.history), 1);  // row 1 replaced, not appended
    int opening = 0;
    // Pieces 13 to 24 are Black's, and its opening marks exactly two of them.
    for (int p = 13; p <= 24; ++p) opening += g.history[1][p].MoveType == MoveOpening;
    EXPECT_EQ(opening, 2);

    const ComputerTurn white = g.Play(Side::White);
    EXPECT_EQ(white.Kind, ComputerTurnKind::WhiteOpening);
    ASSERT_EQ(LastRow(g.history), 2);
    EXPECT_EQ(white.Candidates, 132);  // 12 x 11 White stacks, faces kept
    // The working position follows the history with the move marks cleared.
    for (int p = 1; p <= 24; ++p) {
        EXPECT_EQ(g.working[p].Square, g.history[2][p].Square);
        EXPECT_EQ(g.working[p].MoveType, MoveUnchanged);
    }

    const ComputerTurn move = g.Play(Side::Black);
    EXPECT_EQ(move.Kind, ComputerTurnKind::Move);
    EXPECT_EQ(LastRow(g.history), 3);
    EXPECT_GE(move.SelectedRow, 1);
    EXPECT_LE(move.SelectedRow, move.Candidates);
}

// The turn is built by hand rather than chosen, so only KindOfChosenRow and ApplyComputerTurn are
// tested. The one candidate differs from the current row only by the tender mark on piece 9.
TEST(ComputerTurn, ATenderIsAppendedWhileTheWorkingPositionStays) {
    Board before;
    before.Place(21, 0, 1).Place(10, 15, 1).Capture(9).Capture(13);
    Board tenderRow = before;
    tenderRow.Mark(9, MoveTendered);
    const PositionArray list = Rows({tenderRow});
    PositionArray history = Rows({Board{}.p, Board{}.p, before});
    Position working = before;
    Position tender;
    ComputerTurn turn;
    turn.Kind = KindOfChosenRow(tenderRow, Side::Black);
    turn.SelectedRow = 1;
    turn.Candidates = 1;
    ASSERT_EQ(turn.Kind, ComputerTurnKind::Tender);
    ApplyComputerTurn(turn, list, history, working, tender, Side::White, Side::Black);
    ASSERT_EQ(LastRow(history), 4);
    EXPECT_EQ(history[4][9].MoveType, MoveTendered);
    EXPECT_EQ(tender[9].MoveType, MoveTendered);  // the tender marks stay
    EXPECT_EQ(working[9].MoveType, MoveUnchanged);
    // The same row without the tender mark is classed as an ordinary move, so the mark alone
    // selects the Tender kind.
    EXPECT_EQ(KindOfChosenRow(before, Side::Black), ComputerTurnKind::Move);
}

}  // namespace
}  // namespace vortana
