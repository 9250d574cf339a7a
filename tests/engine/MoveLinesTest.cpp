/*
 * Verifies MoveLines, the table of lines of travel indexed by step 0 to 3, direction 1 to 8, face
 * and square 0 to 15, where 16 marks no square. One test parses a printed table and compares every
 * cell. Another rebuilds every line from each face's movement rule on a 4x4 board. The rest probe
 * edge cells, the bounds-checked Lookup, and the ClearMoveLines then BuildMoveLines sequence. Face
 * codes 0 to 3 are blank, blue, red and twister, in the order the count of checked lines is
 * labelled.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/VortanaEngine.h"

using namespace vortana;

namespace {

// The face with code `code` (the table is checked code by code, and outside the codes).
Face FaceOf(int code) { return static_cast<Face>(code); }

// The board's lines of travel as printed in the rules booklet: one row per
// start square, then per face the lines "direction: squares".
const char* const PrintedTable = R"(
| 0 | 1: 1-2-3; 2: 5-10-15; 3: 4-8-12 | 1: 5-10-15 | 1: 1-2-3; 2: 4-8-12 | 1: 1-6; 2: 4-9 |
| 1 | 1: 2-3; 2: 6-11; 3: 5-9-13; 4: 4; 5: 0 | 1: 6-11; 2: 4 | 1: 2-3; 2: 5-9-13; 3: 0 | 1: 5-10; 2: 5-8; 3: 2-7 |
| 2 | 1: 3; 2: 7; 3: 6-10-14; 4: 5-8; 5: 1-0 | 1: 7; 2: 5-8 | 1: 3; 2: 6-10-14; 3: 1-0 | 1: 6-11; 2: 6-9; 3: 1-4 |
| 3 | 1: 7-11-15; 2: 6-9-12; 3: 2-1-0 | 1: 6-9-12 | 1: 7-11-15; 2: 2-1-0 | 1: 7-10; 2: 2-5 |
| 4 | 1: 0; 2: 1; 3: 5-6-7; 4: 9-14; 5: 8-12 | 1: 1; 2: 9-14 | 1: 0; 2: 5-6-7; 3: 8-12 | 1: 5-2; 2: 5-10; 3: 8-13 |
| 5 | 1: 1; 2: 2; 3: 6-7; 4: 10-15; 5: 9-13; 6: 8; 7: 4; 8: 0 | 1: 2; 2: 10-15; 3: 8; 4: 0 | 1: 1; 2: 6-7; 3: 9-13; 4: 4 | 1: 6-3; 2: 6-11; 3: 9-14; 4: 9-12 |
| 6 | 1: 2; 2: 3; 3: 7; 4: 11; 5: 10-14; 6: 9-12; 7: 5-4; 8: 1 | 1: 3; 2: 11; 3: 9-12; 4: 1 | 1: 2; 2: 7; 3: 10-14; 4: 5-4 | 1: 10-15; 2: 10-13; 3: 5-8; 4: 5-0 |
| 7 | 1: 11-15; 2: 10-13; 3: 6-5-4; 4: 2; 5: 3 | 1: 10-13; 2: 2 | 1: 11-15; 2: 6-5-4; 3: 3 | 1: 11-14; 2: 6-9; 3: 6-1 |
| 8 | 1: 4-0; 2: 5-2; 3: 9-10-11; 4: 13; 5: 12 | 1: 5-2; 2: 13 | 1: 4-0; 2: 9-10-11; 3: 12 | 1: 4-1; 2: 9-6; 3: 9-14 |
| 9 | 1: 5-1; 2: 6-3; 3: 10-11; 4: 14; 5: 13; 6: 12; 7: 8; 8: 4 | 1: 6-3; 2: 14; 3: 12; 4: 4 | 1: 5-1; 2: 10-11; 3: 13; 4: 8 | 1: 5-0; 2: 5-2; 3: 10-7; 4: 10-15 |
| 10 | 1: 6-2; 2: 7; 3: 11; 4: 15; 5: 14; 6: 13; 7: 9-8; 8: 5-0 | 1: 7; 2: 15; 3: 13; 4: 5-0 | 1: 6-2; 2: 11; 3: 14; 4: 9-8 | 1: 6-1; 2: 6-3; 3: 9-12; 4: 9-4 |
| 11 | 1: 15; 2: 14; 3: 10-9-8; 4: 6-1; 5: 7-3 | 1: 14; 2: 6-1 | 1: 15; 2: 10-9-8; 3: 7-3 | 1: 10-13; 2: 10-5; 3: 7-2 |
| 12 | 1: 8-4-0; 2: 9-6-3; 3: 13-14-15 | 1: 9-6-3 | 1: 8-4-0; 2: 13-14-15 | 1: 8-5; 2: 13-10 |
| 13 | 1: 12; 2: 8; 3: 9-5-1; 4: 10-7; 5: 14-15 | 1: 8; 2: 10-7 | 1: 12; 2: 9-5-1; 3: 14-15 | 1: 9-4; 2: 9-6; 3: 14-11 |
| 14 | 1: 13-12; 2: 9-4; 3: 10-6-2; 4: 11; 5: 15 | 1: 9-4; 2: 11 | 1: 13-12; 2: 10-6-2; 3: 15 | 1: 13-8; 2: 10-5; 3: 10-7 |
| 15 | 1: 14-13-12; 2: 10-5-0; 3: 11-7-3 | 1: 10-5-0 | 1: 14-13-12; 2: 11-7-3 | 1: 14-9; 2: 11-6 |
)";

// expected[square][face] = lines in direction order, each the squares of steps 1..3.
using Lines = std::vector<std::vector<int>>;
// Splits each table line on '|' into a square and four face cells, each face cell on ';' into
// lines, and each line on '-' into squares. The number before ':' must count up from 1, so a
// misnumbered direction fails the calling test.
std::vector<std::vector<Lines>> ParsePrinted() {
    std::vector<std::vector<Lines>> result(16, std::vector<Lines>(4));
    std::istringstream in(PrintedTable);
    std::string line;
    while (std::getline(in, line)) {
        // The raw string opens with a newline, so its first line is empty.
        if (line.empty()) continue;
        std::vector<std::string> cells;
        std::stringstream ss(line);
        std::string cell;
        while (std::getline(ss, cell, '|')) cells.push_back(cell);
        // cells[0] is empty (before the first bar), then square and four faces.
        const int square = std::stoi(cells[1]);
        for (int face = 0; face < 4; ++face) {
            // Face cells start at cells[2], after the empty cell and the square.
            std::stringstream lines(cells[static_cast<std::size_t>(face + 2)]);
            std::string entry;
            int expectedDirection = 1;
            while (std::getline(lines, entry, ';')) {
                const auto colon = entry.find(':');
                EXPECT_EQ(std::stoi(entry.substr(0, colon)), expectedDirection++);
                std::vector<int> squares;
                std::stringstream steps(entry.substr(colon + 1));
                std::string step;
                while (std::getline(steps, step, '-')) squares.push_back(std::stoi(step));
                result[static_cast<std::size_t>(square)][static_cast<std::size_t>(face)].push_back(squares);
            }
        }
    }
    return result;
}

// Squares are numbered rank by rank from 0, so square 6 is column 2 of rank 1.
int Col(int s) { return s % 4; }
int Rank(int s) { return s / 4; }

}  // namespace

TEST(MoveLines, MatchesThePrintedTableInEveryCell) {
    const auto printed = ParsePrinted();
    const MoveLinesTable& t = MoveLines();
    int checkedLines = 0;
    for (int s = 0; s < 16; ++s) {
        for (int f = 0; f < 4; ++f) {
            const Lines& lines = printed[static_cast<std::size_t>(s)][static_cast<std::size_t>(f)];
            ASSERT_FALSE(lines.empty());
            for (int d = 1; d <= 8; ++d) {
                for (int k = 0; k <= 3; ++k) {
                    // A cell is 16 unless its direction is printed and the step exists on that
                    // line. Step 0 of a printed direction is the start square itself, while step 0
                    // of an absent direction is also 16.
                    int expected = 16;
                    if (d <= static_cast<int>(lines.size())) {
                        const auto& squares = lines[static_cast<std::size_t>(d - 1)];
                        if (k == 0)
                            expected = s;
                        else if (k <= static_cast<int>(squares.size()))
                            expected = squares[static_cast<std::size_t>(k - 1)];
                    }
                    EXPECT_EQ(t(k, d, FaceOf(f), s), expected)
                        << "step " << k << " direction " << d << " face " << f << " square " << s;
                }
                // Counts one per printed direction, so the total is the number of lines over all
                // squares and faces.
                if (d <= static_cast<int>(lines.size())) ++checkedLines;
            }
        }
    }
    EXPECT_EQ(checkedLines, 84 + 36 + 48 + 48);  // blank, blue, red, twister
}

TEST(MoveLines, FollowsTheMovementRuleOfEachFace) {
    const MoveLinesTable& t = MoveLines();
    for (int s = 0; s < 16; ++s) {
        // One set each for blank, blue, red and twister. Blank gets every ray, blue only the
        // diagonal rays, and red only the orthogonal ones, each cut at the board edge and after
        // three steps.
        std::set<std::vector<int>> expected[4];
        for (int dc = -1; dc <= 1; ++dc) {
            for (int dr = -1; dr <= 1; ++dr) {
                if (dc == 0 && dr == 0) continue;
                std::vector<int> ray;
                for (int k = 1; k <= 3; ++k) {
                    const int c = Col(s) + dc * k;
                    const int r = Rank(s) + dr * k;
                    // A ray stops at the edge, so from corner 0 the ray to the right is 1, 2, 3,
                    // while the ray to the left is empty and dropped below.
                    if (c < 0 || c > 3 || r < 0 || r > 3) break;
                    ray.push_back(r * 4 + c);
                }
                if (ray.empty()) continue;
                expected[0].insert(ray);
                expected[(dc != 0 && dr != 0) ? 1 : 2].insert(ray);
            }
        }
        // Dog-legs: one orthogonal step then one diagonal step onward.
        const int orth[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
        for (const auto& o : orth) {
            for (int side : {-1, 1}) {
                const int c1 = Col(s) + o[0], r1 = Rank(s) + o[1];
                // The second step repeats the orthogonal step and adds one sideways, which gives a
                // diagonal onward. From square 0 with o = {1, 0}, the first step is 1, then column
                // 2 at rank 0 + side. Side 1 gives square 6, side -1 leaves the board, so the only
                // line is 1-6.
                const int c2 = c1 + o[0] + (o[0] == 0 ? side : 0);
                const int r2 = r1 + o[1] + (o[1] == 0 ? side : 0);
                if (c1 < 0 || c1 > 3 || r1 < 0 || r1 > 3 || c2 < 0 || c2 > 3 || r2 < 0 || r2 > 3) continue;
                expected[3].insert({r1 * 4 + c1, r2 * 4 + c2});
            }
        }
        for (int f = 0; f < 4; ++f) {
            std::set<std::vector<int>> actual;
            int lastDirection = 0;
            for (int d = 1; d <= 8; ++d) {
                // A direction counts as present when its first step is on the board. Present
                // directions must be numbered 1, 2, 3 and so on without gaps.
                if (t(1, d, FaceOf(f), s) >= 16) continue;
                EXPECT_EQ(d, lastDirection + 1) << "directions without gaps, square " << s << " face " << f;
                lastDirection = d;
                EXPECT_EQ(t(0, d, FaceOf(f), s), s);
                std::vector<int> squares;
                // Collecting lines in a set ignores the order of directions, which the first test
                // checks instead.
                for (int k = 1; k <= 3 && t(k, d, FaceOf(f), s) < 16; ++k) squares.push_back(t(k, d, FaceOf(f), s));
                actual.insert(squares);
            }
            EXPECT_EQ(actual, expected[f]) << "square " << s << " face " << f;
        }
    }
}

TEST(MoveLines, EdgeCells) {
    const MoveLinesTable& t = MoveLines();
    EXPECT_EQ(t(1, 3, Face::Red, 0), 16);
    EXPECT_EQ(t(3, 1, Face::Blank, 5), 16);
    EXPECT_EQ(t(1, 1, Face::Blank, 5), 1);
    for (int s = 0; s < 16; ++s)
        for (int d = 1; d <= 8; ++d) EXPECT_EQ(t(3, d, Face::Twister, s), 16);
    auto twisterLines = [&](int s) {
        int n = 0;
        while (n < 8 && t(1, n + 1, Face::Twister, s) < 16) ++n;
        return n;
    };
    // Square 5 keeps four dog-legs, because those heading left or down leave the board after the
    // first step. Each corner keeps two.
    EXPECT_EQ(twisterLines(5), 4);
    EXPECT_EQ(twisterLines(10), 4);
    for (int corner : {0, 3, 12, 15}) EXPECT_EQ(twisterLines(corner), 2);
    // Lookup accepts indices outside the table (step 4, direction 9, face -1 or 4, square 16) and
    // answers 16 for each.
    EXPECT_EQ(t.Lookup(4, 1, Face::Blank, 0), 16);
    EXPECT_EQ(t.Lookup(1, 9, Face::Blank, 0), 16);
    EXPECT_EQ(t.Lookup(1, 1, FaceOf(-1), 0), 16);
    EXPECT_EQ(t.Lookup(1, 1, FaceOf(4), 0), 16);
    EXPECT_EQ(t.Lookup(1, 1, Face::Blank, 16), 16);
    EXPECT_EQ(t.Lookup(1, 1, Face::Blank, 0), 1);
}

TEST(MoveLines, ClearSetsEveryCellToSixteen) {
    // A local table, separate from the one MoveLines() returns.
    MoveLinesTable t;
    t.ClearMoveLines();
    for (int k = 0; k <= 3; ++k)
        for (int d = 1; d <= 8; ++d)
            for (int f = 0; f < 4; ++f)
                for (int s = 0; s < 16; ++s) ASSERT_EQ(t(k, d, FaceOf(f), s), 16);
    t.BuildMoveLines();
    // After rebuilding, the twister's first line from square 0 again ends on 6, the dog-leg 1-6.
    EXPECT_EQ(t(2, 1, Face::Twister, 0), 6);
}
