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
constexpr int MaxHeight = 24;

// MoveType codes: what happened to a piece in the half-move that made the row.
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
    ViewCode Army = ViewCode::None;
    Face Weapon = Face::Blank;
    std::int16_t MoveType = 0;
    std::int16_t Revealed = 0;

    bool operator==(const PieceRecord&) const = default;
    // Any square value outside 0..15 counts as off the board.
    bool OnBoard() const { return Square >= 0 && Square < OffBoard; }
    bool IsPrisoner() const { return Prisoner < NotPrisoner; }
    bool InReserve() const { return Square == OffBoard && Prisoner == NotPrisoner; }
};

// The seven fields in the order records and the command-line tool store
// them, as the numbers they store: field 0 is Square, 6 Revealed.
constexpr int RecordFieldCount = 7;
std::int16_t FieldNumber(const PieceRecord& record, int field);
void SetFieldNumber(PieceRecord& record, int field, std::int16_t number);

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

// ---- Pieces --------------------------------------------------------------------
// A piece number outside 1..24 is no piece: it has army number 0, no name,
// no value and no face.

// The piece's number within its army, 1..12 (White's number of the same piece).
int ArmyNumber(int piece);
// The piece of `side` that is the `armyNumber`th of its army.
constexpr int PieceOf(Side side, int armyNumber) { return (side == Side::White ? 0 : 12) + armyNumber; }
// The army number of the first piece of a kind (the Reds are 5 and 6, the
// Blues 7 and 8, the Mutes 9 to 12).
constexpr int FirstArmyNumber(PieceKind kind) {
    switch (kind) {
    case PieceKind::Ace: return 1;
    case PieceKind::Twister: return 2;
    case PieceKind::RedMask: return 3;
    case PieceKind::BlueMask: return 4;
    case PieceKind::Red: return 5;
    case PieceKind::Blue: return 7;
    case PieceKind::Mute: return 9;
    }
    return 0;
}
// The first piece of `kind` in `side`'s army.
constexpr int PieceOf(Side side, PieceKind kind) { return PieceOf(side, FirstArmyNumber(kind)); }
// What a piece (1..24) is.
PieceKind KindOf(int piece);

Face StartFace(int piece);                // face showing in the starting position
Face OtherFace(int piece, Face face);     // the face on the other side (the same face for a one-faced piece)
bool CanTurnOver(int piece);              // the two-faced pieces: the Ace, the Twister and the Masks
bool HasFace(int piece, Face face);       // `face` is one of the faces of `piece`
const std::string& PieceName(int piece);  // "Ace", "Twister", ...
int PieceValue(int piece);                // 21, 15, 10, 8, 5, 4, 1
std::string FaceName(Face face);          // "blank", "blue", "red", "twister"; "" for any other number
void SetPieceNames(std::array<std::string, PieceCount + 1>& table);
void SetPieceValues(std::array<int, PieceCount + 1>& table);

// The eight pieces that can be turned over, White's four, then Black's.
inline constexpr std::array<int, 8> TwoFacedPieces{
    PieceOf(Side::White, PieceKind::Ace),     PieceOf(Side::White, PieceKind::Twister),
    PieceOf(Side::White, PieceKind::RedMask), PieceOf(Side::White, PieceKind::BlueMask),
    PieceOf(Side::Black, PieceKind::Ace),     PieceOf(Side::Black, PieceKind::Twister),
    PieceOf(Side::Black, PieceKind::RedMask), PieceOf(Side::Black, PieceKind::BlueMask),
};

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
