/*
 * Tests ComputeReach, which marks each square 0 to 15 for one piece as none, start, move or
 * capture. A table of hand-built positions pins down stacking, pinning, blank and weapon faces,
 * and Twister hops. A second test plays twelve seeded random games. For every piece in every
 * reached position, it checks that the map agrees square by square with the moves GenerateMoves
 * lists for that piece.
 */
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>

#include "engine/Reach.h"
#include "engine/VortanaEngine.h"
#include "tests/support/Board.h"

using namespace vortana;
using vortana::testing::Stack;

namespace {

// The map as one letter per square 0..15: . none, S start, M move, C capture.
std::string Letters(const ReachMap& map) {
    // Square 0 comes first, so an expected map reads A1 to D1, then A2 and upward.
    std::string out;
    for (ReachMark m : map)
        out += m == ReachMark::None ? '.' : m == ReachMark::Start ? 'S' : m == ReachMark::Move ? 'M' : 'C';
    return out;
}

// Passes the same position for both Position arguments of ComputeReach.
std::string ReachOf(const Position& p, int piece) { return Letters(ComputeReach(p, p, piece)); }

TEST(Reach, FixedPositions) {
    struct Case {
        const char* what;
        std::function<Position()> make;
        int piece;
        const char* expected;  // squares 0..15
    };
    const std::vector<Case> cases = {
        {"a red 1-unit moves one square straight and captures the enemy beside it",
         [] {
             Position p = InitialPosition();
             // White's Red 5 stands alone on square 5 with Black's Red 17 beside it on 6. The map
             // marks 1, 4 and 9 as moves and 6 as the capture.
             Stack(p, 5, {5});
             Stack(p, 6, {17});
             return p;
         },
         5, ".M..MSC..M......"},
        {"a blue 3-unit reaches three squares along each diagonal of the corner",
         [] {
             Position p = InitialPosition();
             // Blue 7 on top of a three-high stack in corner 0 reaches 5, 10 and 15, three steps
             // along its only diagonal.
             Stack(p, 0, {9, 10, 7});
             return p;
         },
         7, "S....M....M....M"},
        {"a weapon on an enemy piece captures standing: its own square is red, not grey",
         [] {
             Position p = InitialPosition();
             // Red 5 on top of Black's 17 marks its own square 0 as a capture, because the enemy
             // lies under it.
             Stack(p, 0, {17, 5});
             return p;
         },
         5, "CM..M..........."},
        {"a piece under its own top piece neither moves nor captures",
         [] {
             Position p = InitialPosition();
             Stack(p, 5, {5, 9});
             return p;
         },
         5, ".....S.........."},
        {"a pinned piece neither moves nor captures",
         [] {
             Position p = InitialPosition();
             // Black's 21 on top of White's 5 leaves piece 5 with only its S.
             Stack(p, 5, {5, 21});
             return p;
         },
         5, ".....S.........."},
        {"a blank top may stop on a square its own piece tops, a weapon captures the enemy under it: capture wins",
         [] {
             Position p = InitialPosition();
             Stack(p, 5, {3});
             // White's Ace 3 is turned blank on square 5. On square 6, White's Mute 9 tops Black's
             // 17, and the map shows C there rather than M.
             p[3].Weapon = Face::Blank;
             Stack(p, 6, {17, 9});
             return p;
         },
         3, "MMM.MSC.MMM....."},
        {"a blank top never stops on an enemy top and never captures",
         [] {
             Position p = InitialPosition();
             // White's Mute 9 is on 5, with Black's 17 alone on 6, so square 6 stays unmarked.
             Stack(p, 5, {9});
             Stack(p, 6, {17});
             return p;
         },
         9, "MMM.MS..MMM....."},
        {"a Twister hops the dog-leg over enemy tops, never stopping on the middle square; blank, it cannot "
         "stop on them",
         [] {
             Position p = InitialPosition();
             // White's Twister 2 in corner 0 has the dog-legs 1-6 and 4-9. The middle squares 1
             // and 4 hold Black tops, 6 is empty and marked M, and 9 holds Black's 18 and is
             // marked C.
             Stack(p, 0, {2});
             Stack(p, 1, {21});
             Stack(p, 4, {22});
             Stack(p, 5, {23});
             Stack(p, 9, {18});
             return p;
         },
         2, "S.....M..C......"},
        {"a reserve piece reaches nothing", [] { return InitialPosition(); }, 5, "................"},
        {"a prisoner reaches nothing",
         [] {
             Position p = InitialPosition();
             vortana::testing::Capture(p, 5);
             return p;
         },
         5, "................"},
        {"a number that is no piece reaches nothing", [] { return InitialPosition(); }, 25, "................"},
    };
    for (const Case& c : cases) {
        const Position p = c.make();
        EXPECT_EQ(ReachOf(p, c.piece), c.expected) << c.what << "\n  in " << vortana::testing::Describe(p);
    }
}

// Against generation over positions of real games: every green square is a
// stopping square of a result that captures nothing, every red one of a
// result that captures, and nothing else is marked but the start.
TEST(Reach, AgreesWithGenerationThroughRandomGames) {
    // SeededRandom drives the engine's square draws and mt19937 picks rows. Both are seeded with
    // 7, so the games repeat from run to run.
    VortanaEngine engine;
    SeededRandom random(7);
    std::mt19937 rng(7);
    int checked = 0;
    int captures = 0;
    for (int game = 0; game < 12; ++game) {
        // The history gets row 0 from EmptyPositionArray, then a random Black opening as row 1 and
        // a random White opening as row 2.
        PositionArray history = EmptyPositionArray();
        PositionArray start = EmptyPositionArray();
        SetInitialPosition(start);
        PositionArray list;
        engine.GenerateBlackOpenings(start, list, VortanaEngine::AnyPerimeterSquare, random);
        history.push_back(list[1 + rng() % static_cast<unsigned>(LastRow(list))]);
        // White's openings are generated on top of the chosen Black opening.
        start[0] = history.back();
        engine.GenerateWhiteOpenings(start, list, VortanaEngine::AnyPerimeterSquare, random);
        history.push_back(list[1 + rng() % static_cast<unsigned>(LastRow(list))]);
        // A game ends after 40 moves, on a win that GameResult reports for the last row, or below
        // when the side to move has no result.
        for (int move = 0; move < 40 && !IsWin(GameResult(history, LastRow(history))); ++move) {
            const Position& now = history.back();
            for (int piece = 1; piece <= PieceCount; ++piece) {
                const ReachMap reach = ComputeReach(engine, now, now, piece);
                // Generating for the range piece to piece in MovesOnly mode lists only this
                // piece's results. Each row's record for the piece gives its stopping square and
                // whether it captured.
                engine.GenerateMoves(history, LastRow(history), list, piece, piece, GenerationMode::MovesOnly, now);
                std::array<bool, SquareCount> moves{}, takes{};
                for (int r = 1; r <= LastRow(list); ++r) {
                    const PieceRecord& rec = list[static_cast<std::size_t>(r)][piece];
                    if (rec.MoveType == MoveMoved) moves[static_cast<std::size_t>(rec.Square)] = true;
                    if (rec.MoveType == MoveCaptureTop) takes[static_cast<std::size_t>(rec.Square)] = true;
                }
                for (int s = 0; s < SquareCount; ++s) {
                    const ReachMark m = reach[static_cast<std::size_t>(s)];
                    const bool own = now[piece].Square == s;
                    ReachMark expected = ReachMark::None;
                    // A capture outranks the start mark, since a weapon can capture on its own
                    // square, and the start outranks a plain move.
                    if (takes[static_cast<std::size_t>(s)])
                        expected = ReachMark::Capture;
                    else if (own)
                        expected = ReachMark::Start;
                    else if (moves[static_cast<std::size_t>(s)])
                        expected = ReachMark::Move;
                    ASSERT_EQ(m, expected)
                        << "piece " << piece << " square " << s << " in " << vortana::testing::Describe(now);
                    captures += m == ReachMark::Capture;
                }
                ++checked;
            }
            // The side to generate for comes from the parity of the last row, where even gives
            // White.
            const Side side = LastRow(history) % 2 == 0 ? Side::White : Side::Black;
            engine.GenerateMoves(history, LastRow(history), list, FirstPieceOf(side), LastPieceOf(side),
                                 GenerationMode::MovesOnly, now);
            if (LastRow(list) == 0) break;
            // A randomly picked listed result becomes the next row, appended with default
            // ViewSides.
            AppendHistoryRow(list, 1 + static_cast<int>(rng() % static_cast<unsigned>(LastRow(list))), history,
                             ViewSides{});
        }
    }
    // The totals fail the test if the games end too soon to cover many pieces and captures.
    EXPECT_GT(checked, 1000);
    EXPECT_GT(captures, 20);
}

}  // namespace
