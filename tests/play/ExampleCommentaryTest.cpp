// The example game and its commentary tell the same story: wherever a
// commentary names a square, a piece, a face, a capture, a drop-off, a pin,
// a threat or a bluff, the built-in game shows it in that row. Squares are
// named as the board's coordinates name them (SquareName).

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/VortanaEngine.h"
#include "play/ExampleCommentary.h"
#include "records/ExampleGame.h"
#include "records/GameRecord.h"

namespace vortana {
namespace {

// Whether `side`, moving next from `row`, has a result that captures a piece
// standing on `square`.
bool CanCaptureOn(const PositionArray& history, int row, Side side, int square) {
    VortanaEngine engine;
    PositionArray list = EmptyPositionArray();
    const Position& before = history[static_cast<std::size_t>(row)];
    engine.GenerateMoves(history, row, list, FirstPieceOf(side), LastPieceOf(side), GenerationMode::MovesOnly, before);
    for (int c = 1; c <= LastRow(list); ++c) {
        for (int p = 1; p <= PieceCount; ++p) {
            if (list[static_cast<std::size_t>(c)][p].MoveType == MoveCaptured && before[p].Square == square) {
                return true;
            }
        }
    }
    return false;
}

// Whether a line of `face` leads from `from` to `to` in `steps` steps.
bool LineReaches(Face face, int from, int to, int steps) {
    for (int d = 1; d <= 8; ++d) {
        if (MoveLines()(steps, d, face, from) == to) return true;
    }
    return false;
}

struct CommentaryFact {
    int Row;
    std::vector<std::string> Words;  // what the commentary of that row says
    std::function<bool()> Holds;     // what the game shows
};

TEST(ExampleCommentary, EveryRowOfTheGameHasItsText) {
    for (int row = 1; row <= ExampleGameRows; ++row) EXPECT_FALSE(ExampleCommentary(row).empty()) << row;
    EXPECT_TRUE(ExampleCommentary(0).empty());
    EXPECT_TRUE(ExampleCommentary(ExampleGameRows + 1).empty());
}

TEST(ExampleCommentary, NamesWhatTheRowsShow) {
    const GameRecord record = ReadGameRecord(ExampleGameRecord(), GameType::Computer, GamePhase::Playing);
    const PositionArray& h = record.History;
    ASSERT_EQ(LastRow(h), ExampleGameRows);
    auto at = [&h](int row, int piece) -> const PieceRecord& { return h[static_cast<std::size_t>(row)][piece]; };
    auto on = [&](int row, int piece, int square, int height) {
        return at(row, piece).Square == square && at(row, piece).Height == height;
    };
    auto blackOn = [&](int row, int square) {
        int n = 0;
        for (int p = 13; p <= 24; ++p) n += at(row, p).Square == square;
        return n;
    };
    // Piece numbers: White Ace 1, Red Mask 3, Reds 5 and 6, Blue 7, Mute 9;
    // Black Ace 13, Red Mask 15, Red 17, Blue 19, Mutes 21, 22 and 23.
    const std::vector<CommentaryFact> facts = {
        {1,
         {"Red Mask", "Mute", SquareName(8), "blank side up"},
         [&] { return on(1, 21, 8, 1) && on(1, 15, 8, 2) && at(1, 15).Weapon == Face::Blank; }},
        {2, {"Mute on top of a Blue", SquareName(7)}, [&] { return on(2, 7, 7, 1) && on(2, 9, 7, 2); }},
        {3,
         {"onboards a Blue", SquareName(10), "threatens White's opening unit along a diagonal"},
         [&] {
             return at(3, 19).MoveType == MoveOnboarded && on(3, 19, 10, 1) && LineReaches(Face::Blue, 10, 7, 1) &&
                    CanCaptureOn(h, 3, Side::Black, 7);
         }},
        {4,
         {"drops its Blue", "pins", "Nothing is captured", SquareName(13)},
         [&] {
             // The Blue is left on top of Black's Blue, the Mute travels on; nobody is taken.
             return on(4, 19, 10, 1) && on(4, 7, 10, 2) && on(4, 9, 13, 1) && !at(4, 19).IsPrisoner() &&
                    at(4, 9).MoveType == MoveMoved;
         }},
        {5,
         {"Red *inside* his opening two-unit at square A3"},
         [&] { return on(5, 21, 8, 1) && on(5, 17, 8, 2) && on(5, 15, 8, 3) && at(5, 17).MoveType == MoveOnboarded; }},
        {6,
         {"captures the black piece that was underneath", "standing"},
         [&] {
             return at(6, 19).Prisoner == 19 && at(6, 19).MoveType == MoveCaptured && on(6, 7, 10, 1) &&
                    at(6, 7).MoveType == MoveCaptureTop;
         }},
        {7,
         {"turns the Red Mask over", "straight lines", "drops pieces off", "captures where it stops", SquareName(9)},
         [&] {
             return at(6, 15).Weapon == Face::Blank && at(7, 15).Weapon == Face::Red && on(7, 21, 9, 1) &&
                    on(7, 17, 9, 2) && on(7, 15, 10, 1) && at(7, 7).MoveType == MoveCaptured;
         }},
        {8,
         {"Onboards a Red to protect the Mute", SquareName(12), SquareName(9), SquareName(13)},
         [&] {
             // Black's stack on B3 can take the Mute on B4, and the Red on A4 could take back there.
             return on(8, 5, 12, 1) && on(8, 9, 13, 1) && CanCaptureOn(h, 8, Side::Black, 13) &&
                    LineReaches(Face::Red, 12, 13, 1);
         }},
        {9,
         {"Ace on top of that stack", "blue side up", "diagonals", SquareName(12)},
         [&] { return on(9, 13, 9, 3) && at(9, 13).Weapon == Face::Blue && LineReaches(Face::Blue, 9, 12, 1); }},
        {10,
         {"Red next to his other Red", SquareName(8), SquareName(12), "threatens Black's Ace-topped unit"},
         [&] {
             return on(10, 6, 8, 1) && on(10, 5, 12, 1) && LineReaches(Face::Red, 8, 12, 1) &&
                    CanCaptureOn(h, 10, Side::White, 9);
         }},
        {11,
         {"turns the Ace to its red side", "picks up the Red Mask", SquareName(11), "six-stack within two turns"},
         [&] {
             return at(10, 13).Weapon == Face::Blue && at(11, 13).Weapon == Face::Red && on(11, 15, 11, 1) &&
                    on(11, 13, 11, 4) && blackOn(11, 11) == 4 && !CanCaptureOn(h, 11, Side::White, 11);
         }},
        {12,
         {"bluff", "Red Mask blank side up", "Twister", SquareName(5)},
         [&] {
             // A Twister on B2 could hop onto D3; what stands there cannot.
             return on(12, 3, 5, 1) && at(12, 3).Weapon == Face::Blank && LineReaches(Face::Twister, 5, 11, 2);
         }},
        {13,
         {"onboards a Mute under his 4-unit", "not the Twister"},
         [&] { return on(13, 22, 11, 1) && on(13, 13, 11, 5) && !CanCaptureOn(h, 13, Side::White, 11); }},
        {14,
         {"onboards his Ace in front of Black's 5-unit", SquareName(10)},
         [&] { return on(14, 1, 10, 1) && at(14, 1).Weapon == Face::Red && CanCaptureOn(h, 14, Side::White, 11); }},
        {15,
         {"BLACK WINS ON 15TH MOVE!!!  FACES DOWN WHITE'S BLUFF AT MOVE 12.  To finish ", "Mute on top"},
         [&] {
             return on(15, 23, 11, 6) && blackOn(15, 11) == 6 && GameResult(h, 15) == GameOutcome::BlackBySixStack;
         }},
    };
    ASSERT_EQ(facts.size(), static_cast<std::size_t>(ExampleGameRows));
    for (const CommentaryFact& fact : facts) {
        const std::string commentary = ExampleCommentary(fact.Row);
        for (const std::string& words : fact.Words) {
            EXPECT_NE(commentary.find(words), std::string::npos) << "row " << fact.Row << " lacks \"" << words << '"';
        }
        EXPECT_TRUE(fact.Holds()) << "row " << fact.Row << " does not show what its commentary says";
    }
    EXPECT_EQ(
        ExampleCommentary(15).rfind("BLACK WINS ON 15TH MOVE!!!  FACES DOWN WHITE'S BLUFF AT MOVE 12.  To finish ", 0),
        0u);
}

}  // namespace
}  // namespace vortana
