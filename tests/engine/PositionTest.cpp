#include <gtest/gtest.h>
#include <utility>

#include "engine/VortanaEngine.h"
#include "tests/support/Board.h"

using namespace vortana;
using vortana::testing::Stack;

TEST(Pieces, TablesOfKindsFacesAndValues) {
    EXPECT_EQ(PieceKind(24), 12);
    EXPECT_EQ(PieceKind(13), 1);
    EXPECT_EQ(FaceName(3), "twister");
    EXPECT_EQ(FaceName(0), "blank");
    EXPECT_EQ(FaceName(4), "");
    const int values[13] = {0, 21, 15, 10, 8, 5, 5, 4, 4, 1, 1, 1, 1};
    const char* names[13] = {"",     "Ace",  "Twister", "Red Mask", "Blue Mask", "Red", "Red",
                             "Blue", "Blue", "Mute",    "Mute",     "Mute",      "Mute"};
    const int start[13] = {0, 2, 3, 2, 1, 2, 2, 1, 1, 0, 0, 0, 0};
    const int other[13] = {0, 1, 0, 0, 0, 2, 2, 1, 1, 0, 0, 0, 0};
    std::array<int, 25> valueTable{};
    std::array<std::string, 25> nameTable{};
    SetPieceValues(valueTable);
    SetPieceNames(nameTable);
    for (int p = 1; p <= 24; ++p) {
        const int k = PieceKind(p);
        EXPECT_EQ(PieceValue(p), values[k]);
        EXPECT_EQ(valueTable[static_cast<std::size_t>(p)], values[k]);
        EXPECT_EQ(nameTable[static_cast<std::size_t>(p)], names[k]);
        EXPECT_EQ(StartFace(p), start[k]);
        EXPECT_EQ(OtherFace(p, StartFace(p)), other[k]);
        EXPECT_EQ(OtherFace(p, OtherFace(p, StartFace(p))), start[k]);
        EXPECT_EQ(CanTurnOver(p), k <= 4);
    }
}

TEST(Pieces, NumbersOutsideTheArmiesAreHarmless) {
    for (int piece : {0, -1, 25, 1000}) {
        EXPECT_EQ(PieceKind(piece), 0);
        EXPECT_EQ(PieceValue(piece), 0);
        EXPECT_EQ(PieceName(piece), "");
        EXPECT_FALSE(CanTurnOver(piece));
        for (int face = FaceBlank; face <= FaceTwister; ++face) EXPECT_FALSE(HasFace(piece, face));
    }
}

TEST(Pieces, FacesArePiecesOwn) {
    EXPECT_TRUE(HasFace(1, FaceRed));  // the Ace: red and blue
    EXPECT_TRUE(HasFace(1, FaceBlue));
    EXPECT_FALSE(HasFace(1, FaceBlank));
    EXPECT_TRUE(HasFace(14, FaceTwister));  // the Twister: twister and blank
    EXPECT_TRUE(HasFace(14, FaceBlank));
    EXPECT_TRUE(HasFace(16, FaceBlue));  // the Blue Mask: blue and blank
    EXPECT_FALSE(HasFace(16, FaceRed));
    EXPECT_TRUE(HasFace(9, FaceBlank));  // a Mute: blank only
    EXPECT_FALSE(HasFace(9, FaceRed));
    EXPECT_TRUE(HasFace(17, FaceRed));  // a Red: red on both sides
    EXPECT_FALSE(HasFace(17, FaceBlank));
    EXPECT_FALSE(HasFace(1, 4));  // no face code at all
    EXPECT_FALSE(HasFace(1, -1));
}

TEST(Pieces, StartingPosition) {
    PositionArray a = EmptyPositionArray();
    SetInitialPosition(a);
    for (int j = 1; j <= 24; ++j) {
        EXPECT_EQ(a[0][j], (PieceRecord{16, 0, 25, 12, StartFace(j), 13, 0}));
    }
    EXPECT_TRUE(IsPerimeter(0) && IsPerimeter(4) && !IsPerimeter(5) && !IsPerimeter(10) && !IsPerimeter(16));
}

TEST(Squares, NamedByColumnFromTheLeftAndRankFromTheBottom) {
    const std::pair<int, const char*> names[] = {
        {0, "A1"},  {1, "B1"},  {3, "D1"},  {4, "A2"}, {6, "C2"}, {8, "A3"},
        {11, "D3"}, {12, "A4"}, {15, "D4"}, {-1, ""},  {16, ""},  {99, ""},
    };
    for (const auto& [square, name] : names) EXPECT_EQ(SquareName(square), name) << square;
}

namespace {
int ArmyOf(const Position& p, int j) { return p[j].Army; }
}  // namespace

TEST(ViewCodes, StartingPositionWithBlackAtTheScreen) {
    Position p = InitialPosition();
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
    SetViewCodes(p, ViewSides{Side::Black, Side::Black});
    EXPECT_EQ(ArmyOf(p, 13), 7);
    EXPECT_EQ(ArmyOf(p, 14), 7);
    EXPECT_EQ(ArmyOf(p, 1), 12);
}
