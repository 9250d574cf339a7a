/*
 * Checks how history rows are appended, replaced, loaded and copied. Each operation takes a source
 * array and row, or a single Position, and writes into a target array, recomputing view codes for
 * the given ViewSides. NewHistory builds a history whose row 0 is empty and whose row 1 is the
 * initial position. The tests drive it through openings and moves to check the face rule, the
 * tender-mark filter, a source that is also the target, row bounds that throw VortanaError, and
 * the MaxHistoryRows cap.
 */
#include <gtest/gtest.h>

#include "engine/VortanaEngine.h"
#include "tests/support/Board.h"

using namespace vortana;
using vortana::testing::Stack;

namespace {
// Returns a history of two rows, so LastRow is 1. Row 0 comes from EmptyPositionArray, and row 1
// is the start position appended with Black both at the screen and to move.
PositionArray NewHistory() {
    PositionArray h = EmptyPositionArray();
    PositionArray start = EmptyPositionArray();
    SetInitialPosition(start);
    AppendHistoryRow(start, 0, h, ViewSides{Side::Black, Side::Black});
    return h;
}
}  // namespace

TEST(History, FaceRuleRestoresFacesOfPiecesThatDidNotMove) {
    PositionArray h = NewHistory();
    Position black = h[1];
    Stack(black, 0, {14, 13});
    PositionArray src = vortana::testing::Single(black);
    // Black's opening replaces row 1 instead of following it, so the history stays at LastRow 1
    // and White's opening lands in row 2.
    ReplaceLastHistoryRow(src, 1, h, ViewSides{Side::Black, Side::White});
    Position white = h[1];
    // Stack lists pieces bottom first, so White's Ace 1 sits on its Twister 2 on square 3.
    Stack(white, 3, {2, 1});
    white[1].Weapon = Face::Blue;  // White's opening may show any face
    src = vortana::testing::Single(white);
    AppendHistoryRow(src, 1, h, ViewSides{Side::Black, Side::Black});
    ASSERT_EQ(LastRow(h), 2);
    EXPECT_EQ(h[2][1].Weapon, Face::Blue);  // row 2 never restores faces

    // Black turns over the Ace on the board without moving it and onboards a Mute.
    Position next = h[2];
    // Marking all 24 pieces with 13 first leaves only the changes below as this row's moves; the
    // Ace 13 stays on square 0 but shows a flipped face.
    for (int j = 1; j <= 24; ++j) next[j].MoveType = 13;
    next[13].Weapon = Face::Blue;
    next[21].Square = 5;
    next[21].Height = 1;
    next[21].MoveType = MoveOnboarded;
    // A reserve piece turned over keeps the new face: the rule is for pieces on the board.
    next[16].Weapon = Face::Blank;
    src = vortana::testing::Single(next);
    AppendHistoryRow(src, 1, h, ViewSides{Side::Black, Side::White});
    ASSERT_EQ(LastRow(h), 3);
    // Ace 13 did not move, so its face is put back to Red from the row before, while the reserve
    // Blue Mask 16 keeps Blank.
    EXPECT_EQ(h[3][13].Weapon, Face::Red);
    EXPECT_EQ(h[3][16].Weapon, Face::Blank);
    EXPECT_EQ(h[3][21].Square, 5);

    // A piece that moved keeps its new face.
    next = h[3];
    // The same flip as before, but now marked MoveMoved with a new square, so the new face must
    // survive.
    next[13].Weapon = Face::Blue;
    next[13].MoveType = MoveMoved;
    next[13].Square = 1;
    next[13].Height = 1;
    src = vortana::testing::Single(next);
    AppendHistoryRow(src, 1, h, ViewSides{Side::Black, Side::Black});
    EXPECT_EQ(h[4][13].Weapon, Face::Blue);
}

TEST(History, AppendRecomputesViewCodesAndMayReadItsOwnRows) {
    PositionArray h = NewHistory();
    for (int j = 13; j <= 24; ++j) EXPECT_EQ(h[1][j].Army, ViewCode::LocalMovable);
    // Source and target are the same array that is being grown. With Black local and White to
    // move, Black's pieces turn from LocalMovable to LocalNotMovable.
    AppendHistoryRow(h, 1, h, ViewSides{Side::Black, Side::White});  // source is the history itself
    ASSERT_EQ(LastRow(h), 2);
    for (int j = 13; j <= 24; ++j) EXPECT_EQ(h[2][j].Army, ViewCode::LocalNotMovable);
}

TEST(History, LoadWorkingPositionKeepsOnlyTenderMarks) {
    Position p = InitialPosition();
    const int types[6] = {1, 2, 3, 5, 8, 13};
    // Sets move types 1, 2, 3, 5, 8 and 13 on pieces 1 to 6. After loading, only piece 4 keeps its
    // 5, and every other checked mark becomes 13.
    for (int i = 0; i < 6; ++i) p[i + 1].MoveType = static_cast<std::int16_t>(types[i]);
    PositionArray src = vortana::testing::Single(p);
    PositionArray working;  // even an array without its row 0 gets one
    // The target starts with no rows and ends with exactly one, row 0.
    LoadWorkingPosition(src, 1, working, ViewSides{Side::White, Side::White});
    ASSERT_EQ(working.size(), 1u);
    EXPECT_EQ(working[0][1].MoveType, 13);
    EXPECT_EQ(working[0][2].MoveType, 13);
    EXPECT_EQ(working[0][3].MoveType, 13);
    EXPECT_EQ(working[0][4].MoveType, 5);
    EXPECT_EQ(working[0][5].MoveType, 13);
    EXPECT_EQ(working[0][1].Army, ViewCode::LocalMovable);  // White reserve on White's turn
}

TEST(History, APositionOnItsOwnIsLoadedAppendedAndReplacedAsARow) {
    Position p = InitialPosition();
    Stack(p, 6, {14, 13});
    p[13].MoveType = MoveMoved;
    p[2].MoveType = MoveTendered;
    const ViewSides sides{Side::White, Side::Black};
    PositionArray loadedRow;
    // The array-into-array overload gives the reference row that the three Position overloads
    // below must match.
    LoadWorkingPosition(vortana::testing::Single(p), 1, loadedRow, sides);

    Position loaded;
    LoadWorkingPosition(p, loaded, sides);
    EXPECT_EQ(loaded, loadedRow[0]);
    Position fromRow;
    LoadWorkingPosition(vortana::testing::Single(p), 1, fromRow, sides);
    EXPECT_EQ(fromRow, loadedRow[0]);
    Position same = p;
    LoadWorkingPosition(same, same, sides);  // the source may be the target
    EXPECT_EQ(same, loadedRow[0]);
    // Row 1 of an array holding only row 0 is out of range.
    EXPECT_THROW(LoadWorkingPosition(EmptyPositionArray(), 1, fromRow, sides), VortanaError);

    PositionArray byRow = NewHistory();
    PositionArray byPosition = NewHistory();
    AppendHistoryRow(vortana::testing::Single(p), 1, byRow, sides);
    AppendHistoryRow(p, byPosition, sides);
    EXPECT_EQ(byPosition, byRow);
    // Appends row 2 of the array being grown, with default ViewSides. The Position form must give
    // the same result even though byPosition[2] refers into its own target.
    AppendHistoryRow(byRow, 2, byRow, ViewSides{});
    AppendHistoryRow(byPosition[2], byPosition, ViewSides{});  // a row of the history itself
    EXPECT_EQ(byPosition, byRow);

    ReplaceLastHistoryRow(vortana::testing::Single(InitialPosition()), 1, byRow, sides);
    ReplaceLastHistoryRow(InitialPosition(), byPosition, sides);
    // Replace rewrote row 3 and kept the count of rows after row 0 at three.
    EXPECT_EQ(LastRow(byPosition), 3);
    EXPECT_EQ(byPosition, byRow);
    PositionArray onlyRowZero = EmptyPositionArray();
    // Row 0 is never replaced, so an array holding only row 0 throws.
    EXPECT_THROW(ReplaceLastHistoryRow(p, onlyRowZero, sides), VortanaError);
}

TEST(History, ReplaceKeepsTheRowCount) {
    PositionArray h = NewHistory();
    AppendHistoryRow(h, 1, h, ViewSides{});
    Position p = h[2];
    Stack(p, 7, {3});
    PositionArray src = vortana::testing::Single(p);
    ReplaceLastHistoryRow(src, 1, h, ViewSides{});
    EXPECT_EQ(LastRow(h), 2);
    EXPECT_EQ(h[2][3].Square, 7);
    PositionArray onlyRowZero = EmptyPositionArray();
    EXPECT_THROW(ReplaceLastHistoryRow(src, 1, onlyRowZero, ViewSides{}), VortanaError);
}

TEST(History, CopyOperations) {
    Position p = InitialPosition();
    Stack(p, 2, {5});
    p[5].MoveType = 2;
    p[5].Army = ViewCode::OpponentOnBoard;
    p[5].Revealed = 1;
    p[5].Prisoner = 25;
    PositionArray src = vortana::testing::Single(p);
    // Three rows, indices 0 to 2, so the target row 3 in the first throw below is one past the
    // end.
    PositionArray target(3);

    CopyPositionRow(src, 1, target, 2);
    EXPECT_EQ(target[2], p);

    // CopyAsCandidate keeps the square but resets the move type to 13.
    CopyAsCandidate(src, 1, target, 1);
    EXPECT_EQ(target[1][5].MoveType, 13);
    EXPECT_EQ(target[1][5].Square, 2);

    PositionArray fields(1);
    fields[0][5].Prisoner = 7;
    fields[0][5].Army = ViewCode::OpponentCaptured;
    // CopyMoveFields takes square, height, face, move type and revealed flag from the source. It
    // leaves the target's prisoner 7 and view code in place.
    CopyMoveFields(src, 1, fields, 0);
    EXPECT_EQ(fields[0][5], (PieceRecord{2, 1, 7, ViewCode::OpponentCaptured, p[5].Weapon, 2, 1}));

    EXPECT_THROW(CopyPositionRow(src, 1, target, 3), VortanaError);
    EXPECT_THROW(CopyPositionRow(src, 2, target, 1), VortanaError);
    // A negative source row throws as well.
    EXPECT_THROW(CopyAsCandidate(src, -1, target, 1), VortanaError);
}

TEST(History, RefusesToGrowBeyondTheLimit) {
    // LastRow is the size minus one, so MaxHistoryRows + 1 rows already sit at the cap.
    PositionArray h(static_cast<std::size_t>(MaxHistoryRows) + 1, InitialPosition());
    try {
        AppendHistoryRow(h, 1, h, ViewSides{});
        FAIL() << "no error";
    } catch (const VortanaError& e) {
        EXPECT_EQ(e.Number(), ErrorNumber::LimitExceeded);
        // The error message must contain the limit as a number.
        EXPECT_NE(std::string(e.what()).find(std::to_string(MaxHistoryRows)), std::string::npos);
    }
    // The refused append left the array unchanged.
    EXPECT_EQ(LastRow(h), MaxHistoryRows);
    h.pop_back();
    // With one row removed, a single append succeeds and refills the array to the cap.
    AppendHistoryRow(h, 1, h, ViewSides{});
    EXPECT_EQ(LastRow(h), MaxHistoryRows);
}
