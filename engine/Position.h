#pragma once
// The one representation of the game: 24 piece records make a position, a
// vector of positions makes a game or a candidate list. Row 0 of every
// position array is never a position (all fields 0).

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/GameCodes.h"

namespace vortana {

constexpr int PieceCount = 24;
constexpr int SquareCount = 16;
constexpr std::int16_t OffBoard = 16;     // Square value of a piece in reserve or a prisoner
constexpr std::int16_t NotPrisoner = 25;  // Prisoner value of a free piece
constexpr std::int16_t Unchanged = 13;    // MoveType of a piece untouched by the half-move
constexpr int MaxHeight = 24;

// Face codes (the upper face of a piece).
constexpr std::int16_t FaceBlank = 0;
constexpr std::int16_t FaceBlue = 1;
constexpr std::int16_t FaceRed = 2;
constexpr std::int16_t FaceTwister = 3;

// MoveType codes.
enum MoveTypeCode : std::int16_t {
    MoveOnboarded = 1,
    MoveMoved = 2,
    MoveCaptured = 3,
    MoveCaptureTop = 4,
    MoveTendered = 5,
    MoveTenderReturned = 6,
    MoveAnswerReturned = 7,
    MoveOpening = 8,
    MoveUnchanged = 13,
};

struct PieceRecord {
    std::int16_t Square = 0;
    std::int16_t Height = 0;
    std::int16_t Prisoner = 0;
    std::int16_t Army = 0;
    std::int16_t Weapon = 0;
    std::int16_t MoveType = 0;
    std::int16_t Revealed = 0;

    bool operator==(const PieceRecord&) const = default;
    // Any square value outside 0..15 counts as off the board.
    bool OnBoard() const { return Square >= 0 && Square < OffBoard; }
    bool IsPrisoner() const { return Prisoner < NotPrisoner; }
    bool InReserve() const { return Square == OffBoard && Prisoner == NotPrisoner; }
};

// Pieces are indexed 1..24; slot 0 exists only so that indices read as the
// piece numbers do and is never looked at.
struct Position {
    std::array<PieceRecord, PieceCount + 1> piece{};

    PieceRecord& operator[](int n) { return piece[static_cast<std::size_t>(n)]; }
    const PieceRecord& operator[](int n) const { return piece[static_cast<std::size_t>(n)]; }
    bool operator==(const Position&) const = default;
};

using PositionArray = std::vector<Position>;

// Whether two positions agree in every field a half-move decides: Square,
// Height, Prisoner, Weapon and MoveType of the 24 pieces. View codes and
// Revealed are left out; they depend on who looks and on the history.
bool SameMoveFields(const Position& a, const Position& b);

// A fresh array holding only its empty row 0.
inline PositionArray EmptyPositionArray() { return PositionArray(1); }
// Index of the last row (0 when the array holds only row 0).
inline int LastRow(const PositionArray& a) { return static_cast<int>(a.size()) - 1; }

inline bool IsWhitePiece(int piece) { return piece <= 12; }
inline Side SideOfPiece(int piece) { return piece <= 12 ? Side::White : Side::Black; }
inline int FirstPieceOf(Side side) { return side == Side::White ? 1 : 13; }
inline int LastPieceOf(Side side) { return side == Side::White ? 12 : 24; }

// Piece tables.
int PieceKind(int piece);                              // 1..12 (0 for a number outside 1..24)
std::int16_t StartFace(int piece);                     // face showing in the starting position
std::int16_t OtherFace(int piece, std::int16_t face);  // the face on the other side (same face for one-faced pieces)
bool CanTurnOver(int piece);                           // kinds 1..4
const std::string& PieceName(int piece);               // "Ace", "Twister", ...
int PieceValue(int piece);                             // 21, 15, 10, 8, 5, 4, 1
std::string FaceName(int face);                        // "blank", "blue", "red", "twister"; other codes ""
void SetPieceNames(std::array<std::string, PieceCount + 1>& table);
void SetPieceValues(std::array<int, PieceCount + 1>& table);

// Whether `face` is one of the faces of `piece` (false for anything outside 1..24).
bool HasFace(int piece, int face);

// The perimeter squares in the order the opening walks them.
constexpr std::array<int, 12> PerimeterOrder{0, 1, 2, 3, 7, 11, 15, 14, 13, 12, 8, 4};
bool IsPerimeter(int square);
// A square as players name it: its column A..D from the left, then its rank
// 1..4 from the bottom, so square 0 is "A1" and square 15 "D4". Empty for a
// number that is no square.
std::string SquareName(int square);

// The starting position (every piece in reserve, showing its start face).
Position InitialPosition();
void SetInitialPosition(PositionArray& array);  // writes row 0

// Who sits at this screen and whose turn it is: the view codes depend on both.
struct ViewSides {
    Side LocalSide = Side::Black;
    Side SideToMove = Side::Black;
};
void SetViewCodes(Position& row, ViewSides sides);
inline void SetViewCodes(PositionArray& array, int row, ViewSides sides) {
    SetViewCodes(array[static_cast<std::size_t>(row)], sides);
}

}  // namespace vortana
