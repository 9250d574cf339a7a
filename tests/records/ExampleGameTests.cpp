// The built-in example game: a real game of the engine's rules that tells the
// story of its commentary. The game is written down here once more as the
// moves that were chosen from move generation; the built-in record must be
// exactly that game, and every row of it must be a result that generation
// lists from the row before.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Replay.h"
#include "engine/VortanaEngine.h"
#include "records/ExampleGame.h"
#include "records/GameRecord.h"
#include "tests/support/Board.h"

namespace vortana {
namespace {

using testing::Describe;

// A half-move of the example game: who moves (the onboarded or moving
// piece), the position it leaves (squares bottom first, prisoners, then the
// pieces the half-move touched) and the faces it must show.
struct ScriptedRow {
    int Mover;
    const char* Layout;
    std::vector<std::pair<int, Face>> Faces;  // piece, face
};

const std::vector<ScriptedRow>& Script() {
    static const std::vector<ScriptedRow> rows = {
        // 1: Black's opening on A3, a Red Mask blank side up on a Mute.
        {15, "8:21,15 | 15=8 21=8", {{15, Face::Blank}, {21, Face::Blank}}},
        // 2: White's opening on D2, a Mute on a Blue.
        {9, "7:7,9 8:21,15 | 7=8 9=8", {{9, Face::Blank}, {7, Face::Blue}}},
        // 3: Black onboards a Blue on C3, diagonally next to White's unit.
        {19, "7:7,9 8:21,15 10:19 | 19=1", {{19, Face::Blue}}},
        // 4: White's unit moves D2 -> C3 -> B4, dropping its Blue on Black's Blue.
        {9, "8:21,15 10:19,7 13:9 | 7=2 9=2", {}},
        // 5: Black onboards a Red inside his opening stack on A3.
        {17, "8:21,17,15 10:19,7 13:9 | 17=1", {{17, Face::Red}}},
        // 6: White's Blue captures the Black Blue under it by standing.
        {7, "8:21,17,15 10:7 13:9 P:19 | 7=4 19=3", {}},
        // 7: The Red Mask turns red, leaves the Mute and the Red on B3 and captures on C3.
        {15, "9:21,17 10:15 13:9 P:7,19 | 7=3 15=4 17=2 21=2", {{15, Face::Red}}},
        // 8: White onboards a Red on A4 to guard the Mute on B4.
        {5, "9:21,17 10:15 12:5 13:9 P:7,19 | 5=1", {{5, Face::Red}}},
        // 9: Black's Ace, blue side up, on top of the stack on B3.
        {13, "9:21,17,13 10:15 12:5 13:9 P:7,19 | 13=1", {{13, Face::Blue}}},
        // 10: White's second Red on A3, next to the first.
        {6, "8:6 9:21,17,13 10:15 12:5 13:9 P:7,19 | 6=1", {{6, Face::Red}}},
        // 11: The Ace turns red, travels along the rank, picks up the Red Mask, stops on D3.
        {13, "8:6 11:15,21,17,13 12:5 13:9 P:7,19 | 13=2 15=2 17=2 21=2", {{13, Face::Red}}},
        // 12: White's Red Mask, blank side up, on B2: a Twister's hop away from D3.
        {3, "5:3 8:6 11:15,21,17,13 12:5 13:9 P:7,19 | 3=1", {{3, Face::Blank}}},
        // 13: A Black Mute under the 4-unit.
        {22, "5:3 8:6 11:22,15,21,17,13 12:5 13:9 P:7,19 | 22=1", {}},
        // 14: White's Ace, red side up, on C3 in front of the 5-unit.
        {1, "5:3 8:6 10:1 11:22,15,21,17,13 12:5 13:9 P:7,19 | 1=1", {{1, Face::Red}}},
        // 15: A Black Mute on top: six Black pieces in a row.
        {23, "5:3 8:6 10:1 11:22,15,21,17,13,23 12:5 13:9 P:7,19 | 23=1", {}},
    };
    return rows;
}

bool Matches(const Position& p, const ScriptedRow& row) {
    if (Describe(p) != row.Layout) return false;
    for (const auto& [piece, face] : row.Faces) {
        if (p[piece].Weapon != face) return false;
    }
    return true;
}

// The only row of `list` that matches; fails the test when there is not exactly one.
int PickRow(const PositionArray& list, const ScriptedRow& row, int rowNumber) {
    int found = 0;
    for (int r = 1; r <= LastRow(list); ++r) {
        if (!Matches(list[static_cast<std::size_t>(r)], row)) continue;
        EXPECT_EQ(found, 0) << "row " << rowNumber << " matches more than one candidate";
        found = r;
    }
    EXPECT_NE(found, 0) << "row " << rowNumber << " (" << row.Layout << ") is not among the candidates";
    return found;
}

Side SideOfRow(int row) { return row % 2 == 1 ? Side::Black : Side::White; }

// Every result the side to move has after `row` of `history` (openings for rows 1 and 2).
PositionArray Candidates(VortanaEngine& engine, const PositionArray& history, int row) {
    PositionArray list = EmptyPositionArray();
    SeededRandom random(1);
    if (row == 0 || row == 1) {
        PositionArray source = EmptyPositionArray();
        source[0] = row == 0 ? InitialPosition() : history[1];
        // The opening square is the one the example game used.
        const int square = row == 0 ? 8 : 7;
        if (row == 0)
            engine.GenerateBlackOpenings(source, list, square, random);
        else
            engine.GenerateWhiteOpenings(source, list, square, random);
        return list;
    }
    const Side side = SideOfRow(row + 1);
    engine.GenerateMoves(history, row, list, FirstPieceOf(side), LastPieceOf(side), GenerationMode::WithTenders,
                         history[static_cast<std::size_t>(row)]);
    return list;
}

// The example game rebuilt from the script by picking each half-move from generation.
GameRecord ScriptedExampleGame() {
    VortanaEngine engine;
    const ViewSides sides{Side::Black, Side::Black};
    PositionArray history = EmptyPositionArray();
    history.push_back(InitialPosition());
    const auto& script = Script();
    for (int k = 1; k <= static_cast<int>(script.size()); ++k) {
        const ScriptedRow& want = script[static_cast<std::size_t>(k - 1)];
        PositionArray list = EmptyPositionArray();
        if (k <= 2) {
            list = Candidates(engine, history, k - 1);
        } else {
            engine.GenerateMoves(history, k - 1, list, want.Mover, want.Mover, GenerationMode::MovesOnly,
                                 history[static_cast<std::size_t>(k - 1)]);
        }
        const int chosen = PickRow(list, want, k);
        if (chosen == 0) break;
        if (k == 1)
            ReplaceLastHistoryRow(list, chosen, history, sides);
        else
            AppendHistoryRow(list, chosen, history, sides);
    }
    GameRecord record;
    record.GameName = std::string(ExampleGameName);
    record.WhiteName = "White Player";
    record.BlackName = "Black Player";
    record.Type = GameType::Review;
    record.Phase = GamePhase::GameOver;
    record.Comments = "This space for your comments.";
    record.History = history;
    return record;
}

GameRecord ReadBuiltIn() { return ReadGameRecord(ExampleGameRecord(), GameType::Computer, GamePhase::Playing); }

TEST(ExampleGame, BuiltInRecordIsTheScriptedGame) {
    const std::string expected = WriteGameRecord(ScriptedExampleGame());
    EXPECT_EQ(std::string(ExampleGameRecord()), expected) << "the scripted game writes as:\n" << expected;
}

TEST(ExampleGame, ReadsAsAFinishedReviewOfFifteenRows) {
    const GameRecord record = ReadBuiltIn();
    EXPECT_EQ(record.GameName, "Example Game 1");
    EXPECT_EQ(record.WhiteName, "White Player");
    EXPECT_EQ(record.BlackName, "Black Player");
    EXPECT_EQ(record.Type, GameType::Review);
    EXPECT_EQ(record.Phase, GamePhase::GameOver);
    EXPECT_EQ(record.Comments, "This space for your comments.");
    ASSERT_EQ(LastRow(record.History), ExampleGameRows);
    EXPECT_EQ(CheckHistory(record.History), std::nullopt);
    for (int r = 1; r <= ExampleGameRows; ++r) {
        EXPECT_EQ(CheckInvariants(record.History[static_cast<std::size_t>(r)]), std::nullopt) << "row " << r;
    }
    // Every row reads back as the script says, faces included: no Weapon
    // offset was written, none is taken off.
    const auto& script = Script();
    for (int r = 1; r <= ExampleGameRows; ++r) {
        EXPECT_TRUE(Matches(record.History[static_cast<std::size_t>(r)], script[static_cast<std::size_t>(r - 1)]))
            << "row " << r << " reads " << Describe(record.History[static_cast<std::size_t>(r)]);
    }
}

TEST(ExampleGame, TheTextIsWhatTheRecordLayoutPrescribes) {
    const std::string text(ExampleGameRecord());
    std::vector<std::string> lines;
    for (std::size_t start = 0, end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2) {
        lines.push_back(text.substr(start, end - start));
    }
    ASSERT_EQ(lines.size(), 65u);
    EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
    EXPECT_EQ(lines[0], "beginvortgm,Example Game 1");
    EXPECT_EQ(lines[1].rfind("Wvortpl,White Player,", 0), 0u);
    EXPECT_EQ(lines[2].rfind("Bvortpl,Black Player,", 0), 0u);
    for (int i = 3; i < 63; ++i) EXPECT_EQ(lines[static_cast<std::size_t>(i)].size(), 42u) << "line " << i + 1;
    EXPECT_EQ(lines[63], "endvortgm");
    EXPECT_EQ(lines[64], "This space for your comments.endvortcomments");
    // Read as any other game's record would be, the Weapons would come out
    // one too low: the text carries no offset.
    EXPECT_FALSE(UsesWeaponOffset(ExampleGameName, GameType::Computer));
}

TEST(ExampleGame, EveryRowIsAResultGenerationListsFromTheRowBefore) {
    const GameRecord record = ReadBuiltIn();
    VortanaEngine engine;
    for (int r = 1; r <= ExampleGameRows; ++r) {
        const PositionArray list = Candidates(engine, record.History, r - 1);
        bool found = false;
        for (int c = 1; c <= LastRow(list) && !found; ++c) {
            found = SameMoveFields(list[static_cast<std::size_t>(c)], record.History[static_cast<std::size_t>(r)]);
        }
        EXPECT_TRUE(found) << "row " << r << " is not generated from row " << r - 1;
    }
    // The replay every opened record goes through agrees.
    const auto illegal = FindIllegalHalfMove(record.History, engine);
    EXPECT_FALSE(illegal.has_value()) << "row " << illegal->Row << ": " << illegal->Reason;
}

TEST(ExampleGame, BlackWinsWithASixStackOnTheFifteenthHalfMoveAndNotBefore) {
    const GameRecord record = ReadBuiltIn();
    for (int r = 1; r < ExampleGameRows; ++r)
        EXPECT_EQ(GameResult(record.History, r), GameOutcome::None) << "row " << r;
    EXPECT_EQ(GameResult(record.History, ExampleGameRows), GameOutcome::BlackBySixStack);
}

TEST(ExampleGame, ASavedCopyReadsBackAsTheSameGame) {
    const GameRecord builtIn = ReadBuiltIn();
    GameRecord saved = builtIn;
    saved.Comments = "My notes on the example.";
    const GameRecord again = ReadGameRecord(WriteGameRecord(saved), GameType::Email, GamePhase::Playing);
    EXPECT_EQ(again.Type, GameType::Review);
    EXPECT_EQ(again.Phase, GamePhase::GameOver);
    EXPECT_EQ(again.Comments, saved.Comments);
    ASSERT_EQ(again.History.size(), builtIn.History.size());
    for (int r = 1; r <= ExampleGameRows; ++r) {
        EXPECT_TRUE(
            SameMoveFields(again.History[static_cast<std::size_t>(r)], builtIn.History[static_cast<std::size_t>(r)]))
            << "row " << r;
    }
}

}  // namespace
}  // namespace vortana
