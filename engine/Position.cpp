/*
 * Holds the fixed facts of one twelve-piece army and the piece, square and position helpers built
 * on them. Through ArmyNumber, White's piece n and Black's piece n+12 read the same table entry,
 * and any number outside 1..24 reads the empty entry 0. SetViewCodes derives every record's Army
 * code from squares, heights and prisoner state, as seen from the local side.
 */
#include "engine/Position.h"

namespace vortana {

namespace {
// One army entry. otherFace equals startFace for a one-faced piece.
struct ArmyPiece {
    const char* name;
    PieceKind kind;
    Face startFace;
    Face otherFace;
    int value;
};
// Indexed by army number 1..12; entry 0 stands for no piece.
constexpr ArmyPiece Army[13] = {
    {"", PieceKind::Mute, Face::Blank, Face::Blank, 0},
    {"Ace", PieceKind::Ace, Face::Red, Face::Blue, 21},
    {"Twister", PieceKind::Twister, Face::Twister, Face::Blank, 15},
    {"Red Mask", PieceKind::RedMask, Face::Red, Face::Blank, 10},
    {"Blue Mask", PieceKind::BlueMask, Face::Blue, Face::Blank, 8},
    {"Red", PieceKind::Red, Face::Red, Face::Red, 5},
    {"Red", PieceKind::Red, Face::Red, Face::Red, 5},
    {"Blue", PieceKind::Blue, Face::Blue, Face::Blue, 4},
    {"Blue", PieceKind::Blue, Face::Blue, Face::Blue, 4},
    {"Mute", PieceKind::Mute, Face::Blank, Face::Blank, 1},
    {"Mute", PieceKind::Mute, Face::Blank, Face::Blank, 1},
    {"Mute", PieceKind::Mute, Face::Blank, Face::Blank, 1},
    {"Mute", PieceKind::Mute, Face::Blank, Face::Blank, 1},
};

// Numbers that are no piece read Army[0], whose faces are Blank and whose value is 0.
const ArmyPiece& Entry(int piece) { return Army[ArmyNumber(piece)]; }
}  // namespace

// Army and Weapon are returned as their code numbers. Any field outside 0..5, negative ones
// included, reads Revealed.
std::int16_t FieldNumber(const PieceRecord& record, int field) {
    switch (field) {
    case 0: return record.Square;
    case 1: return record.Height;
    case 2: return record.Prisoner;
    case 3: return static_cast<std::int16_t>(CodeNumber(record.Army));
    case 4: return static_cast<std::int16_t>(CodeNumber(record.Weapon));
    case 5: return record.MoveType;
    default: return record.Revealed;
    }
}

// As in FieldNumber, any field outside 0..5 writes Revealed.
void SetFieldNumber(PieceRecord& record, int field, std::int16_t number) {
    switch (field) {
    case 0: record.Square = number; return;
    case 1: record.Height = number; return;
    case 2: record.Prisoner = number; return;
    // Stored as read: what a number outside the codes means is for the
    // reader's range checks to say.
    case 3: record.Army = static_cast<ViewCode>(number); return;
    case 4: record.Weapon = static_cast<Face>(number); return;
    case 5: record.MoveType = number; return;
    default: record.Revealed = number; return;
    }
}

int ArmyNumber(int piece) {
    if (piece < 1 || piece > PieceCount) return 0;
    // Example: piece 17 gives 5, a Red; piece 0 or 25 gives 0.
    return piece > 12 ? piece - 12 : piece;
}

PieceKind KindOf(int piece) { return Entry(piece).kind; }

Face StartFace(int piece) { return Entry(piece).startFace; }

Face OtherFace(int piece, Face face) {
    const ArmyPiece& k = Entry(piece);
    // Any face other than the start face, even one the piece lacks, yields the start face.
    // Example: an Ace showing blue gives red.
    return face == k.startFace ? k.otherFace : k.startFace;
}

bool CanTurnOver(int piece) {
    const ArmyPiece& k = Entry(piece);
    return ArmyNumber(piece) != 0 && k.otherFace != k.startFace;
}

bool HasFace(int piece, Face face) {
    const ArmyPiece& k = Entry(piece);
    // Entry 0 has Blank faces, so without the ArmyNumber test a no-piece number would report
    // having the blank face.
    return ArmyNumber(piece) != 0 && (face == k.startFace || face == k.otherFace);
}

const std::string& PieceName(int piece) {
    // The table is built once, on the first call, and the returned reference stays valid
    // afterwards.
    static const std::array<std::string, PieceCount + 1> names = [] {
        std::array<std::string, PieceCount + 1> t;
        SetPieceNames(t);
        return t;
    }();
    // Every number that is no piece reads slot 0, the empty name. Both armies share names, so
    // piece 13 reads "Ace" like piece 1.
    return names[static_cast<std::size_t>(ArmyNumber(piece) == 0 ? 0 : piece)];
}

int PieceValue(int piece) { return Entry(piece).value; }

std::string FaceName(Face face) {
    switch (face) {
    case Face::Blank: return "blank";
    case Face::Blue: return "blue";
    case Face::Red: return "red";
    case Face::Twister: return "twister";
    }
    // Reached for a Face number outside the four named ones, as SetFieldNumber can store.
    return "";
}

void SetPieceNames(std::array<std::string, PieceCount + 1>& table) {
    table[0].clear();
    for (int p = 1; p <= PieceCount; ++p) table[static_cast<std::size_t>(p)] = Entry(p).name;
}

void SetPieceValues(std::array<int, PieceCount + 1>& table) {
    table[0] = 0;
    for (int p = 1; p <= PieceCount; ++p) table[static_cast<std::size_t>(p)] = Entry(p).value;
}

bool IsPerimeter(int square) {
    // Squares 5, 6, 9 and 10 are the inner squares of the 4x4 grid. The other twelve are the ones
    // PerimeterOrder lists.
    return square >= 0 && square < SquareCount && square != 5 && square != 6 && square != 9 && square != 10;
}

std::string SquareName(int square) {
    if (square < 0 || square >= SquareCount) return std::string();
    // Example: square 6 gives column 'A'+2 and rank '1'+1, "C2".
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
        // Each piece is off the board and not a prisoner, so InReserve holds, at height 0. Its
        // Army stays OpponentInReserve until SetViewCodes runs.
        p[n] = PieceRecord{OffBoard, 0, NotPrisoner, ViewCode::OpponentInReserve, StartFace(n), MoveUnchanged, 0};
    }
    return p;
}

// at(0) throws std::out_of_range on an array with no rows instead of writing.
void SetInitialPosition(PositionArray& array) { array.at(0) = InitialPosition(); }

void SetViewCodes(Position& row, ViewSides sides) {
    const Side local = sides.LocalSide;
    const int firstOpp = FirstPieceOf(Opponent(local));
    const int firstLocal = FirstPieceOf(local);

    // Per square: the highest opponent height, starting from 0, and the highest local piece with
    // its height.
    int oppTop[SquareCount] = {};
    int localTopPiece[SquareCount] = {};
    int localTopHeight[SquareCount] = {};
    for (int n = firstOpp; n < firstOpp + 12; ++n) {
        const PieceRecord& r = row[n];
        if (r.OnBoard() && r.Height > oppTop[r.Square]) oppTop[r.Square] = r.Height;
    }
    for (int n = firstLocal; n < firstLocal + 12; ++n) {
        const PieceRecord& r = row[n];
        // The first local piece met on a square is taken at any height. A later one replaces it
        // only when strictly higher, so a tie keeps the lower-numbered piece.
        if (r.OnBoard() && (localTopPiece[r.Square] == 0 || r.Height > localTopHeight[r.Square])) {
            localTopPiece[r.Square] = n;
            localTopHeight[r.Square] = r.Height;
        }
    }
    // The three tests run in order and the last that matches wins, so a record both on a square
    // and a prisoner ends as OpponentCaptured.
    for (int n = firstOpp; n < firstOpp + 12; ++n) {
        PieceRecord& r = row[n];
        if (!r.OnBoard() && !r.IsPrisoner()) r.Army = ViewCode::OpponentInReserve;
        if (r.OnBoard()) r.Army = ViewCode::OpponentOnBoard;
        if (r.IsPrisoner()) r.Army = ViewCode::OpponentCaptured;
    }
    for (int n = firstLocal; n < firstLocal + 12; ++n) {
        PieceRecord& r = row[n];
        r.Army = ViewCode::LocalNotMovable;
        // A local piece in reserve is movable only on the local side's turn.
        if (sides.SideToMove == local && !r.OnBoard() && !r.IsPrisoner()) r.Army = ViewCode::LocalMovable;
        if (r.IsPrisoner()) r.Army = ViewCode::LocalCaptured;
    }
    for (int s = 0; s < SquareCount; ++s) {
        // A local top piece strictly higher than every opponent piece on its square is movable on
        // either side's turn. Example: local height 3 over opponent height 2 is movable; equal
        // heights stay LocalNotMovable.
        if (localTopPiece[s] != 0 && localTopHeight[s] > oppTop[s]) row[localTopPiece[s]].Army = ViewCode::LocalMovable;
    }
}

}  // namespace vortana
