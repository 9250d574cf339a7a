/*
 * Checks the fixed tables of pieces and squares and the view codes SetViewCodes writes. Pieces 1
 * to 12 are White and 13 to 24 Black, and each maps to an army number 1 to 12 that selects its
 * kind, value, name and faces. Numbers outside 1 to 24 answer zero, empty or false. The view-code
 * tests place stacks, prisoners and stray squares, then compare each piece's stored code number
 * for both choices of local side.
 */
#include <gtest/gtest.h>
#include <utility>

#include <algorithm>

#include "engine/VortanaEngine.h"
#include "tests/support/Board.h"

using namespace vortana;
using vortana::testing::Stack;

TEST(Pieces, TablesOfKindsFacesAndValues) {
    // Army numbers repeat for each side: 13 and 1 are both army 1, and 24 is army 12.
    EXPECT_EQ(ArmyNumber(24), 12);
    EXPECT_EQ(ArmyNumber(13), 1);
    EXPECT_EQ(KindOf(13), PieceKind::Ace);
    EXPECT_EQ(KindOf(6), PieceKind::Red);
    EXPECT_EQ(KindOf(20), PieceKind::Blue);
    EXPECT_EQ(KindOf(24), PieceKind::Mute);
    EXPECT_EQ(PieceOf(Side::Black, PieceKind::Blue), 19);
    EXPECT_EQ(FaceName(Face::Twister), "twister");
    EXPECT_EQ(FaceName(Face::Blank), "blank");
    EXPECT_EQ(FaceName(static_cast<Face>(4)), "");
    // Indexed by army number, with index 0 unused.
    const int values[13] = {0, 21, 15, 10, 8, 5, 5, 4, 4, 1, 1, 1, 1};
    const char* names[13] = {"",     "Ace",  "Twister", "Red Mask", "Blue Mask", "Red", "Red",
                             "Blue", "Blue", "Mute",    "Mute",     "Mute",      "Mute"};
    constexpr Face B = Face::Blank, U = Face::Blue, R = Face::Red, T = Face::Twister;
    // Start and other face per army number. A one-faced piece's other face equals its start face,
    // so applying OtherFace twice always returns the start face.
    const Face start[13] = {B, R, T, R, U, R, R, U, U, B, B, B, B};
    const Face other[13] = {B, U, B, B, B, R, R, U, U, B, B, B, B};
    std::array<int, 25> valueTable{};
    std::array<std::string, 25> nameTable{};
    SetPieceValues(valueTable);
    SetPieceNames(nameTable);
    for (int p = 1; p <= 24; ++p) {
        const int k = ArmyNumber(p);
        EXPECT_EQ(PieceOf(SideOfPiece(p), k), p);
        EXPECT_EQ(PieceValue(p), values[k]);
        EXPECT_EQ(valueTable[static_cast<std::size_t>(p)], values[k]);
        EXPECT_EQ(nameTable[static_cast<std::size_t>(p)], names[k]);
        EXPECT_EQ(StartFace(p), start[k]);
        EXPECT_EQ(OtherFace(p, StartFace(p)), other[k]);
        EXPECT_EQ(OtherFace(p, OtherFace(p, StartFace(p))), start[k]);
        // Exactly army numbers 1 to 4 can turn over, and TwoFacedPieces holds each such piece
        // once.
        EXPECT_EQ(CanTurnOver(p), k <= 4);
        EXPECT_EQ(CanTurnOver(p), std::count(TwoFacedPieces.begin(), TwoFacedPieces.end(), p) == 1);
        EXPECT_TRUE(HasFace(p, start[k]) && HasFace(p, other[k]));
        // A piece has the blank face exactly when one of its two faces is blank.
        EXPECT_EQ(HasFace(p, Face::Blank), start[k] == B || other[k] == B);
    }
}

TEST(Pieces, NumbersOutsideTheArmiesAreHarmless) {
    for (int piece : {0, -1, 25, 1000}) {
        EXPECT_EQ(ArmyNumber(piece), 0);
        EXPECT_FALSE(HasFace(piece, Face::Blank));
        EXPECT_EQ(PieceValue(piece), 0);
        EXPECT_EQ(PieceName(piece), "");
        EXPECT_FALSE(CanTurnOver(piece));
        // Every face code from 0 to FaceCount - 1 is refused for these numbers.
        for (int face = 0; face < FaceCount; ++face) EXPECT_FALSE(HasFace(piece, static_cast<Face>(face)));
    }
}

TEST(Pieces, FacesArePiecesOwn) {
    EXPECT_TRUE(HasFace(1, Face::Red));  // the Ace: red and blue
    EXPECT_TRUE(HasFace(1, Face::Blue));
    EXPECT_FALSE(HasFace(1, Face::Blank));
    EXPECT_TRUE(HasFace(14, Face::Twister));  // the Twister: twister and blank
    EXPECT_TRUE(HasFace(14, Face::Blank));
    EXPECT_TRUE(HasFace(16, Face::Blue));  // the Blue Mask: blue and blank
    EXPECT_FALSE(HasFace(16, Face::Red));
    EXPECT_TRUE(HasFace(9, Face::Blank));  // a Mute: blank only
    EXPECT_FALSE(HasFace(9, Face::Red));
    EXPECT_TRUE(HasFace(17, Face::Red));  // a Red: red on both sides
    EXPECT_FALSE(HasFace(17, Face::Blank));
    EXPECT_FALSE(HasFace(1, static_cast<Face>(4)));  // no face code at all
    EXPECT_FALSE(HasFace(1, static_cast<Face>(-1)));
}

TEST(Pieces, StartingPosition) {
    PositionArray a = EmptyPositionArray();
    SetInitialPosition(a);
    for (int j = 1; j <= 24; ++j) {
        // Every piece starts off the board on square 16 at height 0, with prisoner 25 and its
        // start face.
        EXPECT_EQ(a[0][j], (PieceRecord{16, 0, 25, ViewCode::OpponentInReserve, StartFace(j), MoveUnchanged, 0}));
    }
    // Square 16 is off the board, so it is not perimeter; 5 and 10 are inner squares.
    EXPECT_TRUE(IsPerimeter(0) && IsPerimeter(4) && !IsPerimeter(5) && !IsPerimeter(10) && !IsPerimeter(16));
}

TEST(Squares, NamedByColumnFromTheLeftAndRankFromTheBottom) {
    const std::pair<int, const char*> names[] = {
        {0, "A1"},  {1, "B1"},  {3, "D1"},  {4, "A2"}, {6, "C2"}, {8, "A3"},
        {11, "D3"}, {12, "A4"}, {15, "D4"}, {-1, ""},  {16, ""},  {99, ""},
    };
    // Square 6 is column 2 of rank 1, hence C2. Numbers outside 0 to 15 give an empty name.
    for (const auto& [square, name] : names) EXPECT_EQ(SquareName(square), name) << square;
}

namespace {
// The view code as the number a record stores for it.
int ArmyOf(const Position& p, int j) { return CodeNumber(p[j].Army); }
}  // namespace

TEST(ViewCodes, StartingPositionWithBlackAtTheScreen) {
    Position p = InitialPosition();
    // With Black local and to move, Black's pieces get 7 and White's get 12. Codes 7 and 10 are
    // what the History test compares with LocalMovable and LocalNotMovable for the same sides.
    SetViewCodes(p, ViewSides{Side::Black, Side::Black});
    for (int j = 1; j <= 12; ++j) EXPECT_EQ(ArmyOf(p, j), 12);
    for (int j = 13; j <= 24; ++j) EXPECT_EQ(ArmyOf(p, j), 7);
    SetViewCodes(p, ViewSides{Side::Black, Side::White});
    for (int j = 13; j <= 24; ++j) EXPECT_EQ(ArmyOf(p, j), 10);  // not the local player's turn
}

TEST(ViewCodes, StacksPrisonersAndPins) {
    Position p = InitialPosition();
    // Square 0: White 9, then Black 21, 22, 23: only the Black top is free.
    Stack(p, 0, {9, 21, 22, 23});
    // Square 5: Black 17, White 5, Black 18.
    Stack(p, 5, {17, 5, 18});
    // Square 10: White 6 on top of Black 19.
    Stack(p, 10, {19, 6});
    vortana::testing::Capture(p, 1);   // White Ace held by Black
    vortana::testing::Capture(p, 24);  // Black Mute held by White
    // Codes follow stack position and ownership relative to the local side. A local top gets 7,
    // local pieces under any top get 10, opponent pieces on the board get 11, and the two
    // prisoners get 8 and 9.
    SetViewCodes(p, ViewSides{Side::Black, Side::Black});
    EXPECT_EQ(ArmyOf(p, 23), 7);
    EXPECT_EQ(ArmyOf(p, 22), 10);
    EXPECT_EQ(ArmyOf(p, 21), 10);
    EXPECT_EQ(ArmyOf(p, 9), 11);
    EXPECT_EQ(ArmyOf(p, 18), 7);
    EXPECT_EQ(ArmyOf(p, 17), 10);
    EXPECT_EQ(ArmyOf(p, 5), 11);
    EXPECT_EQ(ArmyOf(p, 19), 10);
    EXPECT_EQ(ArmyOf(p, 6), 11);
    EXPECT_EQ(ArmyOf(p, 1), 9);
    EXPECT_EQ(ArmyOf(p, 24), 8);
    EXPECT_EQ(ArmyOf(p, 20), 7);  // in reserve on Black's turn
    EXPECT_EQ(ArmyOf(p, 2), 12);

    // With White as the local side the roles swap. White's top 6 becomes 7, White's covered 5 and
    // 9 become 10, Black's 23 becomes 11, and the prisoners trade codes 8 and 9.
    SetViewCodes(p, ViewSides{Side::White, Side::Black});
    EXPECT_EQ(ArmyOf(p, 6), 7);
    EXPECT_EQ(ArmyOf(p, 5), 10);
    EXPECT_EQ(ArmyOf(p, 9), 10);
    EXPECT_EQ(ArmyOf(p, 2), 10);  // reserve, Black to move
    EXPECT_EQ(ArmyOf(p, 1), 8);
    EXPECT_EQ(ArmyOf(p, 24), 9);
    EXPECT_EQ(ArmyOf(p, 23), 11);
    EXPECT_EQ(ArmyOf(p, 20), 12);
}

TEST(ViewCodes, GarbageSquaresAreOffTheBoard) {
    Position p = InitialPosition();
    p[13].Square = 17;
    p[14].Square = -3;
    p[1].Square = 200;
    // Squares 17, -3 and 200 are none of 0 to 15, so each piece gets the same code as a reserve
    // piece of its side.
    SetViewCodes(p, ViewSides{Side::Black, Side::Black});
    EXPECT_EQ(ArmyOf(p, 13), 7);
    EXPECT_EQ(ArmyOf(p, 14), 7);
    EXPECT_EQ(ArmyOf(p, 1), 12);
}
