#include "engine/Position.h"

namespace vortana {

namespace {
struct KindInfo {
    const char* name;
    std::int16_t startFace;
    std::int16_t otherFace;
    int value;
};
// Indexed by kind 1..12.
constexpr KindInfo Kinds[13] = {
    {"", 0, 0, 0},
    {"Ace", FaceRed, FaceBlue, 21},
    {"Twister", FaceTwister, FaceBlank, 15},
    {"Red Mask", FaceRed, FaceBlank, 10},
    {"Blue Mask", FaceBlue, FaceBlank, 8},
    {"Red", FaceRed, FaceRed, 5},
    {"Red", FaceRed, FaceRed, 5},
    {"Blue", FaceBlue, FaceBlue, 4},
    {"Blue", FaceBlue, FaceBlue, 4},
    {"Mute", FaceBlank, FaceBlank, 1},
    {"Mute", FaceBlank, FaceBlank, 1},
    {"Mute", FaceBlank, FaceBlank, 1},
    {"Mute", FaceBlank, FaceBlank, 1},
};
}  // namespace

// Piece numbers outside 1..24 have kind 0: no name, no value, no faces.
int PieceKind(int piece) {
    if (piece < 1 || piece > PieceCount) return 0;
    return piece > 12 ? piece - 12 : piece;
}

std::int16_t StartFace(int piece) { return Kinds[PieceKind(piece)].startFace; }

std::int16_t OtherFace(int piece, std::int16_t face) {
    const KindInfo& k = Kinds[PieceKind(piece)];
    return face == k.startFace ? k.otherFace : k.startFace;
}

bool CanTurnOver(int piece) {
    const int kind = PieceKind(piece);
    return kind >= 1 && kind <= 4;
}

const std::string& PieceName(int piece) {
    static const std::array<std::string, PieceCount + 1> names = [] {
        std::array<std::string, PieceCount + 1> t;
        SetPieceNames(t);
        return t;
    }();
    return names[static_cast<std::size_t>(PieceKind(piece) == 0 ? 0 : piece)];
}

int PieceValue(int piece) { return Kinds[PieceKind(piece)].value; }

std::string FaceName(int face) {
    switch (face) {
    case 0: return "blank";
    case 1: return "blue";
    case 2: return "red";
    case 3: return "twister";
    default: return "";
    }
}

void SetPieceNames(std::array<std::string, PieceCount + 1>& table) {
    table[0].clear();
    for (int p = 1; p <= PieceCount; ++p) table[static_cast<std::size_t>(p)] = Kinds[PieceKind(p)].name;
}

void SetPieceValues(std::array<int, PieceCount + 1>& table) {
    table[0] = 0;
    for (int p = 1; p <= PieceCount; ++p) table[static_cast<std::size_t>(p)] = Kinds[PieceKind(p)].value;
}

bool HasFace(int piece, int face) {
    if (PieceKind(piece) == 0) return false;
    const std::int16_t start = StartFace(piece);
    return face == start || face == OtherFace(piece, start);
}

bool IsPerimeter(int square) {
    return square >= 0 && square < SquareCount && square != 5 && square != 6 && square != 9 && square != 10;
}

std::string SquareName(int square) {
    if (square < 0 || square >= SquareCount) return std::string();
    return {char('A' + square % 4), char('1' + square / 4)};
}

bool SameMoveFields(const Position& a, const Position& b) {
    for (int p = 1; p <= PieceCount; ++p) {
        const PieceRecord& x = a[p];
        const PieceRecord& y = b[p];
        if (x.Square != y.Square || x.Height != y.Height || x.Prisoner != y.Prisoner || x.Weapon != y.Weapon ||
            x.MoveType != y.MoveType)
            return false;
    }
    return true;
}

Position InitialPosition() {
    Position p;
    for (int n = 1; n <= PieceCount; ++n) {
        p[n] = PieceRecord{OffBoard, 0, NotPrisoner, 12, StartFace(n), Unchanged, 0};
    }
    return p;
}

void SetInitialPosition(PositionArray& array) { array.at(0) = InitialPosition(); }

void SetViewCodes(Position& row, ViewSides sides) {
    const Side local = sides.LocalSide;
    const int firstOpp = FirstPieceOf(Opponent(local));
    const int firstLocal = FirstPieceOf(local);

    int oppTop[SquareCount] = {};
    int localTopPiece[SquareCount] = {};
    int localTopHeight[SquareCount] = {};
    for (int n = firstOpp; n < firstOpp + 12; ++n) {
        const PieceRecord& r = row[n];
        if (r.OnBoard() && r.Height > oppTop[r.Square]) oppTop[r.Square] = r.Height;
    }
    for (int n = firstLocal; n < firstLocal + 12; ++n) {
        const PieceRecord& r = row[n];
        if (r.OnBoard() && (localTopPiece[r.Square] == 0 || r.Height > localTopHeight[r.Square])) {
            localTopPiece[r.Square] = n;
            localTopHeight[r.Square] = r.Height;
        }
    }
    for (int n = firstOpp; n < firstOpp + 12; ++n) {
        PieceRecord& r = row[n];
        if (!r.OnBoard() && !r.IsPrisoner()) r.Army = 12;
        if (r.OnBoard()) r.Army = 11;
        if (r.IsPrisoner()) r.Army = 9;
    }
    for (int n = firstLocal; n < firstLocal + 12; ++n) {
        PieceRecord& r = row[n];
        r.Army = 10;
        if (sides.SideToMove == local && !r.OnBoard() && !r.IsPrisoner()) r.Army = 7;
        if (r.IsPrisoner()) r.Army = 8;
    }
    for (int s = 0; s < SquareCount; ++s) {
        if (localTopPiece[s] != 0 && localTopHeight[s] > oppTop[s]) row[localTopPiece[s]].Army = 7;
    }
}

}  // namespace vortana
