#include "engine/VortanaEngine.h"

namespace vortana {

namespace {

// The eight compass directions, counter-clockwise from south. Lines of a
// square are numbered in this turning order, starting with the first
// direction that follows a direction leading off the board (south when every
// direction stays on the board).
struct Offset {
    int dc;
    int dr;
};
constexpr Offset Compass[8] = {
    {0, -1},   // S
    {1, -1},   // SE
    {1, 0},    // E
    {1, 1},    // NE
    {0, 1},    // N
    {-1, 1},   // NW
    {-1, 0},   // W
    {-1, -1},  // SW
};
constexpr bool IsDiagonal(int i) { return i % 2 == 1; }

// The twister's dog-legs: one orthogonal step, then the diagonal step that
// keeps going the same way. Counter-clockwise by the direction of the whole
// jump, starting just past south-by-south-east.
struct DogLeg {
    Offset first;
    Offset second;
};
constexpr DogLeg DogLegs[8] = {
    {{1, 0}, {1, -1}},    // E then SE
    {{1, 0}, {1, 1}},     // E then NE
    {{0, 1}, {1, 1}},     // N then NE
    {{0, 1}, {-1, 1}},    // N then NW
    {{-1, 0}, {-1, 1}},   // W then NW
    {{-1, 0}, {-1, -1}},  // W then SW
    {{0, -1}, {-1, -1}},  // S then SW
    {{0, -1}, {1, -1}},   // S then SE
};

// Two squares number their dog-legs from a different starting point than the
// turning rule gives; the board the game is played on has always numbered
// them so, and move lists are ordered by these numbers.
int TwisterStartOverride(int square) {
    if (square == 1) return 2;   // N then NE first
    if (square == 10) return 6;  // S then SW first
    return -1;
}

bool OnGrid(int c, int r) { return c >= 0 && c < 4 && r >= 0 && r < 4; }

// Index of the first existing entry that follows a missing one, turning
// counter-clockwise; 0 when all exist.
int StartAfterGap(const bool (&exists)[8]) {
    for (int i = 0; i < 8; ++i) {
        if (exists[i] && !exists[(i + 7) % 8]) return i;
    }
    return 0;
}

}  // namespace

MoveLinesTable::MoveLinesTable() {
    ClearMoveLines();
    BuildMoveLines();
}

void MoveLinesTable::ClearMoveLines() {
    for (auto& step : cell_)
        for (auto& direction : step)
            for (auto& face : direction)
                for (auto& square : face) square = NoSquare;
}

void MoveLinesTable::BuildMoveLines() {
    for (int s = 0; s < SquareCount; ++s) {
        const int c0 = s % 4;
        const int r0 = s / 4;

        // Straight lines: blank uses all eight, blue the diagonals, red the
        // orthogonals, each in the blank order with the others left out.
        bool exists[8];
        for (int i = 0; i < 8; ++i) exists[i] = OnGrid(c0 + Compass[i].dc, r0 + Compass[i].dr);
        const int start = StartAfterGap(exists);
        int next[3] = {1, 1, 1};  // next direction number for the blank, blue and red faces
        for (int n = 0; n < 8; ++n) {
            const int i = (start + n) % 8;
            if (!exists[i]) continue;
            std::int16_t squares[4] = {static_cast<std::int16_t>(s), NoSquare, NoSquare, NoSquare};
            for (int k = 1; k <= 3; ++k) {
                const int c = c0 + Compass[i].dc * k;
                const int r = r0 + Compass[i].dr * k;
                if (!OnGrid(c, r)) break;
                squares[k] = static_cast<std::int16_t>(r * 4 + c);
            }
            const Face faces[2] = {Face::Blank, IsDiagonal(i) ? Face::Blue : Face::Red};
            for (Face face : faces) {
                const int f = CodeNumber(face);
                const int d = next[f]++;
                for (int k = 0; k <= 3; ++k) cell_[k][d][f][s] = squares[k];
            }
        }

        // Dog-legs of the twister: exactly two steps, both on the board.
        bool legs[8];
        for (int i = 0; i < 8; ++i) {
            const DogLeg& g = DogLegs[i];
            legs[i] = OnGrid(c0 + g.first.dc, r0 + g.first.dr) &&
                      OnGrid(c0 + g.first.dc + g.second.dc, r0 + g.first.dr + g.second.dr);
        }
        const int override = TwisterStartOverride(s);
        const int legStart = override >= 0 ? override : StartAfterGap(legs);
        int d = 1;
        for (int n = 0; n < 8; ++n) {
            const int i = (legStart + n) % 8;
            if (!legs[i]) continue;
            const DogLeg& g = DogLegs[i];
            const int c1 = c0 + g.first.dc;
            const int r1 = r0 + g.first.dr;
            const int twister = CodeNumber(Face::Twister);
            cell_[0][d][twister][s] = static_cast<std::int16_t>(s);
            cell_[1][d][twister][s] = static_cast<std::int16_t>(r1 * 4 + c1);
            cell_[2][d][twister][s] = static_cast<std::int16_t>((r1 + g.second.dr) * 4 + c1 + g.second.dc);
            ++d;
        }
    }
}

std::int16_t MoveLinesTable::Lookup(int step, int direction, Face face, int square) const {
    if (step < 0 || step > 3 || direction < 1 || direction > 8 || !IsKnownFace(face) || square < 0 ||
        square >= SquareCount)
        return NoSquare;
    return cell_[step][direction][CodeNumber(face)][square];
}

const MoveLinesTable& MoveLines() {
    static const MoveLinesTable table;
    return table;
}

}  // namespace vortana
