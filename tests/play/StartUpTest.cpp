/*
 * These tests check what a Game does at start-up, when given no file, a file it cannot use, or a
 * game record. Each test calls Load and then Activate, and checks the state and the FakeView
 * afterwards. Every failure says why in one message and leaves the default game in place, ready
 * for input. Each test works in its own temporary folder. TearDown restores the working directory,
 * which opening a record changes, and removes the folder. The last test checks how ReadRecordFile
 * turns every line ending into CR LF.
 */
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>

#include "play/Game.h"
#include "play/RecordFiles.h"
#include "records/GameRecord.h"
#include "records/Scramble.h"
#include "tests/play/FakeView.h"

namespace vortana {
namespace {

using testing::FakeView;
namespace fs = std::filesystem;

// This is the prompt of the default game. The test with no arguments and the fallback tests expect
// it word for word.
const std::string WelcomePrompt =
    "Welcome to Vortana!!  If you are new to the game click the green info box for more info.\r\n"
    "You can set up a game under the File menu or play this one.  You're playing Black and the computer is "
    "playing White.   Start by dragging one of your pieces to any square around the outside of the board.";

class StartUp : public ::testing::Test {
protected:
    void SetUp() override {
        // The working directory is saved because opening a record moves it to the file's folder.
        savedDirectory_ = fs::current_path();
        // The process id and test name keep parallel runs and separate tests from sharing a
        // folder.
        folder_ =
            fs::temp_directory_path() / ("vortana-startup-" + std::to_string(getpid()) + "-" +
                                         std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::create_directories(folder_);
    }
    void TearDown() override {
        fs::current_path(savedDirectory_);
        // The error_code overload keeps a failed cleanup from throwing inside TearDown.
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
    }
    std::string WriteFile(const std::string& name, const std::string& content) {
        const fs::path path = folder_ / name;
        // Binary mode writes the bytes as given, so CR LF endings and missing final newlines reach
        // the reader unchanged.
        std::ofstream(path, std::ios::binary) << content;
        return path.string();
    }
    // Load comes before Activate, because the start-up work the tests check is seen only after
    // Activate.
    void Start(const std::string& fileName) {
        game.Load(fileName);
        game.Activate();
    }
    // This is the shared check that the default game stands: a one-row computer game with Black
    // local, no save possible, and input ready.
    void ExpectDefaultGame() {
        const GameState& s = game.State();
        EXPECT_EQ(s.Identity.GameName, "Default Game");
        EXPECT_EQ(s.Turn.Type, GameType::Computer);
        EXPECT_EQ(s.Turn.LocalSide, Side::Black);
        EXPECT_EQ(s.Turn.Phase, GamePhase::NewGame);
        EXPECT_EQ(s.Turn.MoveNumber, 1);
        EXPECT_EQ(s.Shown.Row, 1);
        EXPECT_EQ(LastRow(s.GameHistory), 1);
        // Row 1 must equal the initial position after the view codes for these sides are applied.
        EXPECT_EQ(s.GameHistory[1], [] {
            Position p = InitialPosition();
            SetViewCodes(p, ViewSides{Side::Black, Side::Black});
            return p;
        }());
        EXPECT_EQ(view.Caption(Control::GameNameLabel), "Default Game");
        // The default game plays at the level of the settings; none is stored here.
        EXPECT_EQ(view.Caption(Control::GameTypeLabel), "Computer Opponent (Beginner)");
        EXPECT_FALSE(s.Saving.CanSave);
        EXPECT_EQ(view.IsEnabled(Control::SaveGameItem), false);
        EXPECT_EQ(view.IsEnabled(Control::SaveGameAsItem), false);
        EXPECT_EQ(view.IsEnabled(Control::CopyGameItem), false);
        EXPECT_TRUE(s.Shown.InputReady);
    }

    FakeView view;
    Game game{view};
    fs::path savedDirectory_;
    fs::path folder_;
};

TEST_F(StartUp, WithoutArgumentsSetsUpTheDefaultGame) {
    Start("");
    ExpectDefaultGame();
    EXPECT_TRUE(view.Messages.empty());
    EXPECT_EQ(view.LastPrompt(), WelcomePrompt);
    EXPECT_EQ(game.State().Shown.PromptText, WelcomePrompt);
    EXPECT_EQ(view.Caption(Control::CommentsBox), "Enter comments for your opponent here.");
    // Both passwords are scrambled with the game name as the second argument.
    EXPECT_EQ(game.State().Identity.WhitePassword, ScrambleText("Default Game", "Default Game"));
    EXPECT_EQ(game.State().Identity.BlackPassword, ScrambleText("JRulo", "Default Game"));
    EXPECT_EQ(view.IsEnabled(Control::ComputerMoveButton), false);
    EXPECT_EQ(view.IsEnabled(Control::RefreshButton), true);

    // Every piece is off the board: Black's reserve is drawn, White's is not.
    ASSERT_FALSE(view.Drawings.empty());
    const PositionDrawing& drawing = view.Drawings.back();
    // No piece is on the board. Pieces 13 and up are drawn in the reserve, and pieces 1 to 12 are
    // parked.
    for (int p = 1; p <= PieceCount; ++p) {
        EXPECT_NE(drawing.Pieces[p].Place, PiecePlace::Board) << p;
        EXPECT_EQ(drawing.Pieces[p].Place, p >= 13 ? PiecePlace::Reserve : PiecePlace::Parked) << p;
    }

    // A later activation changes nothing.
    view.ClearLog();
    // A second Activate produces no prompt and no drawing, so start-up runs only once.
    game.Activate();
    EXPECT_TRUE(view.Prompts.empty());
    EXPECT_TRUE(view.Drawings.empty());
}

TEST_F(StartUp, AFileThatCannotBeOpenedIsSaidThenDefaultGame) {
    const struct {
        std::string name;
        const char* why;
    } cases[] = {
        {(folder_ / "no-such-game.vor").string(), "it does not exist."},
        {folder_.string(), "it is a folder, not a game file."},
        {"/dev/null", "it is not a file a game can be read from."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh view and game are made for each case, so messages and state from one case cannot
        // reach the next.
        FakeView startView;
        Game started{startView};
        started.Load(c.name);
        started.Activate();
        EXPECT_EQ(startView.MessageTexts(),
                  std::vector<std::string>{"The file " + c.name +
                                           " named when the program started could not be opened: " + c.why});
        EXPECT_EQ(started.State().Identity.GameName, "Default Game");
        EXPECT_EQ(started.State().Turn.Phase, GamePhase::NewGame);
        EXPECT_EQ(startView.LastPrompt(), WelcomePrompt);
    }
}

TEST_F(StartUp, FileWithoutRecordSaysSoThenDefaultGame) {
    const std::pair<std::string, std::string> cases[] = {
        {"Dear friend,\r\nno game in here.\r\n", "A Vortana game was not detected."},
        // A begin marker without its end: a mail cut short, not "no game".
        {"Dear friend,\r\nbeginvortgm but no end marker\r\n",
         "The game record seems to be incomplete: its end line \"endvortgm\" is missing.  Perhaps the e-mail was "
         "cut short on its way; ask your opponent to send the game again."},
    };
    for (const auto& [content, message] : cases) {
        SCOPED_TRACE(message);
        FakeView letterView;
        Game letterGame{letterView};
        // The same file name is rewritten for each case.
        letterGame.Load(WriteFile("letter.txt", content));
        letterGame.Activate();
        ASSERT_EQ(letterView.MessageTexts(), std::vector<std::string>{message});
        EXPECT_EQ(letterView.Messages[0].Title, "Virtual Vortana");
        EXPECT_EQ(letterGame.State().Identity.GameName, "Default Game");
        EXPECT_EQ(letterGame.State().Turn.Phase, GamePhase::NewGame);
        EXPECT_EQ(letterView.LastPrompt(), WelcomePrompt);
        // A file that held no usable record is not taken as the place to save.
        EXPECT_TRUE(letterGame.State().Saving.SavePath.empty());
    }
}

// The record has two rows: Black opens with 15 on 21 on square 0, then White opens with 7 on 9 on
// square 3.
GameRecord SmallComputerGame() {
    GameRecord record;
    record.GameName = "Lunch game";
    record.WhiteName = "Computer";
    record.BlackName = "Ann";
    record.WhitePassword = ScrambleText("Lunch game", "Lunch game");
    record.BlackPassword = ScrambleText("JRulo", "Lunch game");
    record.Type = GameType::Computer;
    record.Phase = GamePhase::Playing;
    record.Comments = "Good luck\r\nsee you";
    Position row1 = InitialPosition();
    row1[21] = PieceRecord{0, 1, NotPrisoner, ViewCode::OpponentInReserve, Face::Blank, MoveOpening, 0};
    row1[15] = PieceRecord{0, 2, NotPrisoner, ViewCode::OpponentInReserve, Face::Red, MoveOpening, 0};
    Position row2 = row1;
    // Row 2 begins as a copy of row 1, so every old mark is reset to MoveUnchanged and only
    // White's two pieces carry marks.
    for (int p = 1; p <= PieceCount; ++p) row2[p].MoveType = MoveUnchanged;
    row2[9] = PieceRecord{3, 1, NotPrisoner, ViewCode::OpponentInReserve, Face::Blank, MoveOpening, 0};
    row2[7] = PieceRecord{3, 2, NotPrisoner, ViewCode::OpponentInReserve, Face::Blue, MoveOpening, 0};
    record.History.push_back(row1);
    record.History.push_back(row2);
    return record;
}

TEST_F(StartUp, TheFileNamedOpensWhateverItsNameHolds) {
    const GameRecord record = SmallComputerGame();
    // The names hold double quotes, leading and inner spaces, and non-ASCII bytes, and each must
    // still open as written.
    for (const std::string name : {"a\"b.vor", "\"quoted\".vor", "  spaced  name .vor", "d\xC3\xA9j\xC3\xA0 vu.txt"}) {
        SCOPED_TRACE(name);
        const std::string path = WriteFile(name, WriteGameRecord(record));
        FakeView startView;
        Game started{startView};
        started.Load(path);
        started.Activate();
        // The streamed message is evaluated only when the expectation fails, so front() is reached
        // only when a message exists.
        EXPECT_TRUE(startView.Messages.empty()) << startView.Messages.front().Text;
        EXPECT_EQ(started.State().Identity.GameName, "Lunch game");
        EXPECT_EQ(fs::path(started.State().Saving.SavePath), fs::absolute(path));
    }
}

TEST_F(StartUp, ARecordFileOpensThatGame) {
    const GameRecord record = SmallComputerGame();
    const std::string path = WriteFile("lunch game.vor", WriteGameRecord(record));
    Start(path);

    const GameState& s = game.State();
    EXPECT_TRUE(view.Messages.empty()) << view.Messages.front().Text;
    EXPECT_EQ(s.Identity.GameName, "Lunch game");
    EXPECT_EQ(s.Identity.BlackName, "Ann");
    EXPECT_EQ(s.Identity.WhitePassword, record.WhitePassword);
    EXPECT_EQ(s.Identity.BlackPassword, record.BlackPassword);
    EXPECT_EQ(s.Turn.Phase, GamePhase::Playing);
    ASSERT_EQ(LastRow(s.GameHistory), 2);
    EXPECT_EQ(s.GameHistory[2][7].Square, 3);
    EXPECT_EQ(s.GameHistory[2][7].Weapon, Face::Blue);
    EXPECT_EQ(s.Shown.Row, 2);
    EXPECT_EQ(s.Turn.SideToMove, Side::Black);  // White made the last half-move
    EXPECT_EQ(s.Turn.LocalSide, Side::Black);   // White is the computer
    EXPECT_EQ(s.Shown.PromptText, "This is a game against the computer and it is your turn.");
    EXPECT_EQ(view.LastPrompt(), s.Shown.PromptText);
    EXPECT_FALSE(s.Turn.MovesLocked);
    EXPECT_EQ(view.IsEnabled(Control::ResignButton), true);
    EXPECT_EQ(view.IsEnabled(Control::ComputerMoveButton), false);
    EXPECT_EQ(view.Caption(Control::CommentsBox), "Good luck\r\nsee you");
    EXPECT_EQ(view.Caption(Control::GameNameLabel), "Lunch game");
    EXPECT_EQ(fs::path(s.Saving.SavePath), fs::absolute(path));
    // Path equality is lexical, so the folder is made canonical to match the real working
    // directory.
    EXPECT_EQ(fs::current_path(), fs::canonical(folder_));
    EXPECT_TRUE(s.Shown.InputReady);
    EXPECT_TRUE(s.Saving.CanSave);
    // The window ends up enabled again after the file has been opened.
    ASSERT_FALSE(view.WindowEnabled.empty());
    EXPECT_TRUE(view.WindowEnabled.back());
}

TEST_F(StartUp, DamagedRecordIsSaidToBeDamagedAndTheDefaultGameStays) {
    std::string text = WriteGameRecord(SmallComputerGame());
    // Removing the seven-character marker damages only the White player line, and the message
    // names exactly that line.
    text.erase(text.find("Wvortpl"), 7);  // the White line loses its marker
    const std::string path = WriteFile("damaged.vor", text);
    Start(path);

    // Not a program error: what is wrong, and what to do.
    EXPECT_EQ(view.MessageTexts(), std::vector<std::string>{"The game record is damaged: the White player line is "
                                                            "missing.  Ask your opponent to send the game again."});
    ExpectDefaultGame();
    // The default game's Black name is shown here to prove none of the damaged record's names was
    // kept.
    EXPECT_EQ(game.State().Identity.BlackName, "Default Player");
    EXPECT_EQ(view.Caption(Control::CommentsBox), "Enter comments for your opponent here.");
    ASSERT_FALSE(view.WindowEnabled.empty());
    EXPECT_TRUE(view.WindowEnabled.back());
}

TEST_F(StartUp, RecordFailingThePositionChecksIsRefusedThenDefaultGame) {
    // A piece left hanging above an empty height: the record reads, but no
    // game can hold the position.
    GameRecord record = SmallComputerGame();
    // Piece 7 at height 3, with nothing at height 2 on square 3, fails the stack check even though
    // the text reads.
    record.History[2][7].Height = 3;
    const std::string path = WriteFile("gap.vor", WriteGameRecord(record));
    Start(path);
    EXPECT_EQ(view.MessageTexts(), std::vector<std::string>{"The game record is damaged: Gap in stack Error.  Ask "
                                                            "your opponent to send the game again."});
    ExpectDefaultGame();
    EXPECT_EQ(view.LastPrompt(), WelcomePrompt);
    EXPECT_TRUE(game.State().Saving.SavePath.empty());
}

TEST_F(StartUp, AnEmailGameWhosePlayerDoesNotIdentifyHimselfLeavesTheDefaultGame) {
    GameRecord record = SmallComputerGame();
    record.Type = GameType::Email;
    record.WhitePassword = ScrambleText("whitepw", record.GameName);
    record.BlackPassword = ScrambleText("blackpw", record.GameName);
    const std::string path = WriteFile("mail.vor", WriteGameRecord(record));
    // No player-info handler is set, so the identification dialog is cancelled and start-up keeps
    // the default game without a message.
    Start(path);  // the identification dialog is cancelled
    ExpectDefaultGame();
    EXPECT_TRUE(view.Messages.empty());
    EXPECT_EQ(view.LastPrompt(), WelcomePrompt);
    EXPECT_TRUE(game.State().Saving.SavePath.empty());

    // Identified, the same file opens as the game on the board.
    FakeView identified;
    // Giving Black's password identifies the player as Black, which becomes the local side.
    identified.OnPlayerInfoDialog = [](PlayerInfoDialogModel& m) {
        m.EditPassword("blackpw");
        m.Ok();
    };
    Game opened{identified};
    opened.Load(path);
    opened.Activate();
    EXPECT_EQ(opened.State().Identity.GameName, "Lunch game");
    EXPECT_EQ(opened.State().Turn.LocalSide, Side::Black);
    EXPECT_EQ(fs::path(opened.State().Saving.SavePath), fs::absolute(path));
}

TEST_F(StartUp, OversizedFileIsRefusedThenDefaultGame) {
    // The file starts with a begin marker, so only its size can cause the refusal.
    const std::string path = WriteFile("huge.vor", "beginvortgm,x\r\n");
    // The file is made one byte over MaxRecordFileBytes, the smallest size that must be refused.
    fs::resize_file(path, MaxRecordFileBytes + 1);
    Start(path);
    // Said plainly, naming the file: no error report for a file the player chose.
    EXPECT_EQ(view.MessageTexts(), std::vector<std::string>{"The file " + path + " is too large to hold a game."});
    ExpectDefaultGame();
    EXPECT_EQ(view.LastPrompt(), WelcomePrompt);
}

// Lone LF and lone CR both become CR LF, a last line without an ending gets one, and empty input
// stays empty.
TEST(RecordFile, EveryLineEndsWithCrLf) {
    const fs::path path = fs::temp_directory_path() / ("vortana-lines-" + std::to_string(getpid()) + ".txt");
    const std::pair<std::string, std::string> cases[] = {
        {"a\r\nb\r\n", "a\r\nb\r\n"},
        {"a\nb", "a\r\nb\r\n"},
        {"a\rb\r\n\r\nc", "a\r\nb\r\n\r\nc\r\n"},
        {"", ""},
    };
    for (const auto& [content, expected] : cases) {
        // trunc rewrites the one file for each case so that no earlier content remains.
        std::ofstream(path, std::ios::binary | std::ios::trunc) << content;
        EXPECT_EQ(ReadRecordFile(path.string()), expected);
    }
    fs::remove(path);
    // Once the file is removed, reading it throws VortanaError rather than returning text.
    EXPECT_THROW(ReadRecordFile(path.string()), VortanaError);
}

}  // namespace
}  // namespace vortana
