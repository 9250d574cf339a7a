#include <gtest/gtest.h>

#include "play/Drawing.h"
#include "play/GameState.h"
#include "tests/support/Board.h"

namespace vortana {
namespace {

using namespace vortana::testing;

// A history of two rows: row 1 a plain position, row 2 the one under test.
struct TwoRows {
    PositionArray table = EmptyPositionArray();
    TwoRows(const Position& before, const Position& now, ViewSides sides = ViewSides{Side::Black, Side::Black}) {
        table.push_back(before);
        table.push_back(now);
        SetViewCodes(table, 1, sides);
        SetViewCodes(table, 2, sides);
    }
    PositionDrawing Draw(DrawingContext context = {}) const { return ComputeDrawing(table, 2, context); }
};

Position Start() { return InitialPosition(); }

TEST(Drawing, StartingPositionShowsOnlyTheLocalReserve) {
    for (Side local : {Side::White, Side::Black}) {
        TwoRows rows(Start(), Start(), ViewSides{local, local});
        const PositionDrawing d = rows.Draw();
        for (int p = 1; p <= PieceCount; ++p) {
            const PieceDrawing& piece = d.Pieces[p];
            if (SideOfPiece(p) == local) {
                EXPECT_EQ(piece.Place, PiecePlace::Reserve) << p;
                EXPECT_EQ(piece.Slot, ArmyNumber(p)) << p;
                EXPECT_EQ(piece.Face, StartFace(p)) << p;
                EXPECT_TRUE(piece.Draggable) << p;
            } else {
                EXPECT_FALSE(piece.Visible()) << p;
            }
        }
        for (SquareColour c : d.Squares) EXPECT_EQ(c, SquareColour::Plain);
    }
}

TEST(Drawing, PiecesWhereThePlayedPositionHasThemShowItsFaces) {
    Position row = Start();
    Place(row, 15, 5, 1, Face::Blank);  // Black Red Mask on the board
    Place(row, 13, 6, 1, Face::Red);    // the Black Ace, elsewhere in the played position
    Position played = row;
    played[14].Weapon = Face::Blank;      // the Twister turned in the reserve
    played[15].Weapon = Face::Red;        // the Red Mask turned on its square
    Place(played, 13, 7, 1, Face::Blue);  // not where the row has it: its face is not taken
    TwoRows rows(row, row);
    DrawingContext context;
    context.PlayedFaces = &played;
    const PositionDrawing d = rows.Draw(context);
    EXPECT_EQ(d.Pieces[14].Face, Face::Blank);
    EXPECT_EQ(d.Pieces[15].Face, Face::Red);
    EXPECT_EQ(d.Pieces[15].Square, 5);
    EXPECT_EQ(d.Pieces[13].Face, Face::Red);
    EXPECT_EQ(d.Pieces[13].Square, 6);
    // Without a played position the row is drawn as it stands.
    EXPECT_EQ(rows.Draw().Pieces[15].Face, Face::Blank);
}

TEST(Drawing, OnlyTopFacesShowAndOnlyOwnFreeTopsCanBeTaken) {
    Position p = Start();
    // Square 5: three Black pieces; square 6: Black on White; square 7: White on Black.
    Place(p, 21, 5, 1);
    Place(p, 22, 5, 2);
    Place(p, 15, 5, 3);
    Place(p, 9, 6, 1);
    Place(p, 23, 6, 2);
    Place(p, 24, 7, 1);
    Place(p, 1, 7, 2);
    const PositionDrawing d = TwoRows(p, p).Draw();

    struct Expect {
        int piece, square, level;
        bool hidden, hit;
    };
    const Expect table[] = {
        {21, 5, 1, true, false}, {22, 5, 2, true, false}, {15, 5, 3, false, true}, {9, 6, 1, true, false},
        {23, 6, 2, false, true}, {24, 7, 1, true, false}, {1, 7, 2, false, false},
    };
    for (const Expect& e : table) {
        const PieceDrawing& piece = d.Pieces[e.piece];
        EXPECT_EQ(piece.Place, PiecePlace::Board) << e.piece;
        EXPECT_EQ(piece.Square, e.square) << e.piece;
        EXPECT_EQ(piece.Level, e.level) << e.piece;
        EXPECT_EQ(piece.HiddenFace, e.hidden) << e.piece;
        EXPECT_EQ(piece.Draggable, e.hit) << e.piece;
        EXPECT_EQ(piece.Face, p[e.piece].Weapon) << e.piece;
    }
}

TEST(Drawing, PrisonersFillTheirRowsWithCaptionsForTenders) {
    Position p = Start();
    Capture(p, 5);  // White Red held by Black (local)
    Capture(p, 9);  // White Mute held and tendered
    Mark(p, 9, MoveTendered);
    Capture(p, 13);  // Black Ace held by White, tendered back
    Mark(p, 13, MoveTendered);
    TwoRows rows(p, p);

    PositionDrawing d = rows.Draw();
    EXPECT_EQ(d.HeldList, (std::vector<int>{5, 9}));
    EXPECT_EQ(d.Pieces[5].Place, PiecePlace::HeldPrisoner);
    EXPECT_EQ(d.Pieces[5].Slot, 1);
    EXPECT_EQ(d.Pieces[9].Slot, 2);
    EXPECT_TRUE(d.Pieces[9].Draggable);
    EXPECT_EQ(d.HeldCaptions[2], "Mute\r1 point(s)");
    EXPECT_EQ(d.HeldCaptions[1], "");
    EXPECT_EQ(d.Pieces[13].Place, PiecePlace::LostPrisoner);
    EXPECT_EQ(d.Pieces[13].Slot, 1);
    EXPECT_TRUE(d.Pieces[13].Draggable);
    EXPECT_EQ(d.LostCaptions[1], "Ace\r21 point(s)");
    EXPECT_EQ(d.HeldExtra, "");
    EXPECT_TRUE(d.HidePrisonerCaptions);

    DrawingContext hidden;
    hidden.CapturesHidden = true;
    hidden.KeepPrisonerCaptions = true;
    d = rows.Draw(hidden);
    EXPECT_EQ(d.Pieces[5].Place, PiecePlace::HeldPrisoner);
    EXPECT_FALSE(d.Pieces[5].Draggable);
    EXPECT_TRUE(d.Pieces[13].Draggable);  // the local player's own lost pieces stay draggable
    EXPECT_FALSE(d.HidePrisonerCaptions);
}

TEST(Drawing, MoreThanSixCapturedIsSaidAndTheSeventhIsNotDrawn) {
    Position p = Start();
    for (int piece = 5; piece <= 11; ++piece) Capture(p, piece);   // seven White pieces held
    for (int piece = 17; piece <= 23; ++piece) Capture(p, piece);  // seven Black pieces lost
    const PositionDrawing d = TwoRows(p, p).Draw();
    EXPECT_EQ(d.HeldExtra, "More than 6 captured!");
    EXPECT_EQ(d.LostExtra, "More than 6 captured!");
    EXPECT_EQ(d.HeldList.size(), 6u);
    EXPECT_EQ(d.LostList.size(), 6u);
    EXPECT_EQ(d.Pieces[10].Slot, 6);
    EXPECT_FALSE(d.Pieces[11].Visible());
    EXPECT_FALSE(d.Pieces[23].Visible());

    Position six = Start();
    for (int piece = 5; piece <= 10; ++piece) Capture(six, piece);
    const PositionDrawing d6 = TwoRows(six, six).Draw();
    EXPECT_EQ(d6.HeldExtra, "");
    EXPECT_EQ(d6.Pieces[10].Slot, 6);
}

TEST(Drawing, SquareColoursTellWhatTheHalfMoveDid) {
    Position before = Start();
    Place(before, 21, 1, 1);
    Place(before, 17, 2, 1);
    Position now = before;
    Place(now, 21, 5, 1);  // moved 1 -> 5
    Mark(now, 21, MoveMoved);
    Place(now, 17, 6, 2);  // captured on 6, came from 2
    Mark(now, 17, MoveCaptureTop);
    Place(now, 9, 6, 1);
    Mark(now, 9, MoveUnchanged);
    Place(now, 19, 3, 1);
    Mark(now, 19, MoveOnboarded);
    PositionDrawing d = TwoRows(before, now).Draw();
    EXPECT_EQ(d.Squares[5], SquareColour::Green);
    EXPECT_EQ(d.Squares[1], SquareColour::LightGreen);
    EXPECT_EQ(d.Squares[6], SquareColour::Red);
    EXPECT_EQ(d.Squares[2], SquareColour::LightGreen);
    EXPECT_EQ(d.Squares[3], SquareColour::Yellow);
    EXPECT_EQ(d.Squares[0], SquareColour::Plain);

    // A row that holds a tender is pale red all over, whatever else moved.
    Position tender = now;
    Capture(tender, 23);
    Mark(tender, 23, MoveTendered);
    d = TwoRows(before, tender).Draw();
    EXPECT_EQ(d.Squares[5], SquareColour::PaleRed);
    EXPECT_EQ(d.Squares[0], SquareColour::PaleRed);
    EXPECT_EQ(d.Squares[6], SquareColour::Red);  // the capture square, found before the tender, stays red
}

TEST(Drawing, EmailCapturesAreSortedByFaceOnTheLastRowOnly) {
    Position p = Start();
    Capture(p, 2);  // Twister, turned to its blank side below
    p[2].Weapon = Face::Blank;
    Capture(p, 7);  // Blue, just taken
    Mark(p, 7, MoveCaptured);
    Capture(p, 9);
    Capture(p, 10);
    TwoRows rows(p, p);
    DrawingContext email;
    email.Type = GameType::Email;
    EXPECT_EQ(rows.Draw(email).HeldList, (std::vector<int>{7, 2, 9, 10}));
    EXPECT_EQ(rows.Draw().HeldList, (std::vector<int>{2, 7, 9, 10}));
    EXPECT_EQ(ComputeDrawing(rows.table, 1, email).HeldList, (std::vector<int>{2, 7, 9, 10}));
}

TEST(Drawing, DamagedRowsNeverReadOutOfBounds) {
    Position p = Start();
    Place(p, 21, 4, 1);
    Place(p, 22, 4, 3);                  // gap at height 2
    p[9].Weapon = static_cast<Face>(7);  // no such face
    Place(p, 9, 8, 1);
    p[5].Square = 40;  // no such square
    TwoRows rows(p, p);
    const PositionDrawing d = rows.Draw();
    EXPECT_EQ(d.Pieces[21].Place, PiecePlace::Board);
    EXPECT_FALSE(d.Pieces[9].Visible());
    EXPECT_FALSE(d.Pieces[5].Visible());

    for (int row : {-1, 3, 100}) {
        const PositionDrawing none = ComputeDrawing(rows.table, row, {});
        for (int piece = 1; piece <= PieceCount; ++piece) EXPECT_FALSE(none.Pieces[piece].Visible());
    }
    // Row 0 of a one-row table (the working position) has no row before it.
    PositionArray working = EmptyPositionArray();
    working[0] = p;
    working[0][21].MoveType = MoveMoved;
    EXPECT_EQ(ComputeDrawing(working, 0, {}).Squares[4], SquareColour::Green);
}

}  // namespace
}  // namespace vortana
