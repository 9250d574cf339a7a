// Help > Example Game: the questions before the current game goes, the
// example opened for review at its first half-move with its commentary,
// stepped to Black's win, and a saved copy (or any game of that name) read
// back the same way.

#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>

#include "play/ExampleCommentary.h"
#include "play/Game.h"
#include "records/ExampleGame.h"
#include "records/GameRecord.h"
#include "tests/play/LegalGame.h"
#include "tests/play/PlaySupport.h"

namespace vortana {
namespace {

using namespace vortana::testing;
namespace fs = std::filesystem;

const std::string ReviewMessage =
    "This is a review of Example Game 1 and \ryou are viewing it from Black's perspective.";
const std::string SaveQuestion = "Save current game Default Game";
const std::string ThrowAwayQuestion =
    "The current game is in a state that cannot be saved.\rDo you wish to throw this game away?";

// The game on the board is the example, shown at `row` with that row's commentary.
void ExpectExampleAt(const Game& game, const FakeView& view, int row) {
    const GameState& s = game.State();
    EXPECT_EQ(s.Identity.GameName, "Example Game 1");
    EXPECT_EQ(s.Turn.Type, GameType::Review);
    EXPECT_EQ(s.Turn.Phase, GamePhase::GameOver);
    EXPECT_TRUE(s.Turn.MovesLocked);
    EXPECT_TRUE(s.Shown.ReviewView);
    EXPECT_EQ(LastRow(s.GameHistory), ExampleGameRows);
    EXPECT_EQ(s.Shown.Row, row);
    EXPECT_EQ(view.Caption(Control::ShownRowBox), std::to_string(row));
    EXPECT_EQ(view.LastPrompt(), ExampleCommentary(row));
    ASSERT_FALSE(view.Drawings.empty());
    // The board shows that row: every piece of it where the row has it.
    const Position& shown = s.GameHistory[static_cast<std::size_t>(row)];
    for (int p = 1; p <= PieceCount; ++p) {
        const PieceDrawing& d = view.Drawings.back().Pieces[static_cast<std::size_t>(p)];
        if (shown[p].OnBoard()) {
            EXPECT_EQ(d.Place, PiecePlace::Board) << p;
            EXPECT_EQ(d.Square, shown[p].Square) << p;
        } else {
            EXPECT_NE(d.Place, PiecePlace::Board) << p;
        }
    }
}

// The viewer picks Black in the identification dialog.
void ViewFromBlack(FakeView& view) {
    view.OnPlayerInfoDialog = [](PlayerInfoDialogModel& m) {
        m.ChooseSide(Side::Black);
        m.Ok();
    };
}

class Example : public StartedGame {
protected:
    void SetUp() override {
        StartedGame::SetUp();
        ViewFromBlack(view);
    }
};

TEST_F(Example, AsksOnlyForASideAndOffersOneWithoutAPassword) {
    view.OnPlayerInfoDialog = [](PlayerInfoDialogModel& m) {
        EXPECT_EQ(m.Heading(), "Example Game 1 - 15 moves");
        EXPECT_EQ(m.ChosenSide(), Side::Black);
        EXPECT_FALSE(m.PasswordEnabled());
        EXPECT_STREQ(m.PasswordNote(), "No password is needed to review a game.");
        EXPECT_TRUE(m.Ok().Accepted);
    };
    ASSERT_TRUE(game.Run(Command::ExampleGame));
    EXPECT_EQ(view.PlayerInfoDialogs, 1);
    EXPECT_EQ(view.MessageTexts(), std::vector<std::string>{ReviewMessage});
    ExpectExampleAt(game, view, 1);
}

TEST_F(Example, OpensAtItsFirstRowWithItsCommentary) {
    S().Saving.SavePath = "/home/player/my-game.vor";
    ASSERT_TRUE(game.Run(Command::ExampleGame));
    ExpectExampleAt(game, view, 1);
    EXPECT_EQ(view.MessageTexts(), std::vector<std::string>{ReviewMessage});
    EXPECT_EQ(view.Messages[0].Title, "Virtual Vortana");
    EXPECT_EQ(view.Caption(Control::GameNameLabel), "Example Game 1");
    EXPECT_EQ(view.Caption(Control::GameTypeLabel), "Review Game.");
    EXPECT_EQ(view.Caption(Control::CommentsBox), "This space for your comments.");
    EXPECT_EQ(S().Identity.WhiteName, "White Player");
    EXPECT_EQ(S().Identity.BlackName, "Black Player");
    EXPECT_EQ(S().Turn.LocalSide, Side::Black);
    // It can be saved, but never silently over the file of the game it replaced.
    EXPECT_TRUE(S().Saving.CanSave);
    EXPECT_TRUE(S().Saving.SavePath.empty());
    EXPECT_TRUE(S().Saving.GameSaved);
    for (Control c : {Control::ComputerMoveButton, Control::ResignButton, Control::ExchangeButton,
                      Control::ExchangeCancelButton, Control::ExchangeRefuseButton})
        EXPECT_EQ(view.IsEnabled(c), false) << ControlName(c);
}

TEST_F(Example, StepsToBlacksWinAndBack) {
    ASSERT_TRUE(game.Run(Command::ExampleGame));
    for (int row = 2; row <= ExampleGameRows; ++row) {
        ASSERT_TRUE(game.Run(Command::Forward));
        ExpectExampleAt(game, view, row);
    }
    EXPECT_EQ(
        view.LastPrompt().rfind("BLACK WINS ON 15TH MOVE!!!  FACES DOWN WHITE'S BLUFF AT MOVE 12.  To finish ", 0), 0u);
    EXPECT_EQ(GameResult(S().GameHistory, ExampleGameRows), GameOutcome::BlackBySixStack);
    ASSERT_TRUE(game.Run(Command::Forward));  // there is nothing after the win
    ExpectExampleAt(game, view, ExampleGameRows);
    ASSERT_TRUE(game.Run(Command::Backward));
    ExpectExampleAt(game, view, ExampleGameRows - 1);
    ASSERT_TRUE(game.Run(Command::FirstRow));
    ExpectExampleAt(game, view, 1);
    ASSERT_TRUE(game.Run(Command::LastRow));
    ExpectExampleAt(game, view, ExampleGameRows);
    // Review takes no half-move: a drag on the board is refused.
    view.ClearLog();
    const PositionArray history = S().GameHistory;
    for (int p = 13; p <= 24; ++p) {
        if (!S().WorkingPosition[p].OnBoard()) continue;
        DragPiece(game, p, Square(0));
        break;
    }
    EXPECT_EQ(view.MessageTexts(), std::vector<std::string>{"Game is in Review mode."});
    EXPECT_EQ(S().GameHistory, history);
}

// The questions before the current game is replaced, each answer followed
// to its end: the example on the board (after the game was written to the
// file the player chose, when he asked for that), or the game left exactly as
// it was.
TEST_F(Example, AnUnsavedGameIsOfferedForSavingFirst) {
    struct Case {
        const char* name;
        bool canSave;
        std::vector<Answer> answers;
        bool fileChosen;  // whether the player names a file in the save dialog
        std::string question;
        bool opens;
        int saveDialogs;
    };
    const Case cases[] = {
        {"cannot be saved, thrown away", false, {Answer::Yes}, false, ThrowAwayQuestion, true, 0},
        {"cannot be saved, kept", false, {Answer::No}, false, ThrowAwayQuestion, false, 0},
        {"saved first", true, {Answer::Yes}, true, SaveQuestion, true, 1},
        {"save cancelled in the file dialog", true, {Answer::Yes}, false, SaveQuestion, false, 1},
        {"not saved", true, {Answer::No}, false, SaveQuestion, true, 0},
        {"cancelled", true, {Answer::Cancel}, false, SaveQuestion, false, 0},
    };
    const fs::path folder = fs::temp_directory_path() / ("vortana-example-save-" + std::to_string(getpid()));
    fs::create_directories(folder);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeView caseView;
        ViewFromBlack(caseView);
        Game g(caseView);
        Start(g);
        Arrange(g, HistoryEndingWith({}));
        GameState& s = g.State();
        s.Saving.GameSaved = false;
        s.Saving.CanSave = c.canSave;
        const GameState before = s;
        const std::string path = (folder / "current.vor").string();
        fs::remove(path);
        caseView.ClearLog();
        caseView.Answers.assign(c.answers.begin(), c.answers.end());
        if (c.fileChosen) caseView.SaveChoices.push_back(path);
        ASSERT_TRUE(g.Run(Command::ExampleGame));
        ASSERT_FALSE(caseView.Messages.empty());
        EXPECT_EQ(caseView.Messages[0].Text, c.question);
        EXPECT_EQ(caseView.Messages[0].Kind, c.canSave ? MessageKind::YesNoCancel : MessageKind::YesNo);
        EXPECT_EQ(caseView.Messages[0].Title, c.canSave ? "Save game to text file." : "Save Current Vortana Game");
        EXPECT_EQ(caseView.SaveSuggestions.size(), static_cast<std::size_t>(c.saveDialogs));
        if (c.fileChosen) {
            // The game that goes is in the chosen file, whole, before the example replaces it.
            ASSERT_EQ(caseView.Written.size(), 1u);
            EXPECT_EQ(caseView.Written[0].first, path);
            std::ifstream in(path, std::ios::binary);
            const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
            const GameRecord saved = ReadGameRecord(text, GameType::Computer, GamePhase::NotSetUp);
            EXPECT_EQ(saved.GameName, before.Identity.GameName);
            EXPECT_EQ(LastRow(saved.History), LastRow(before.GameHistory));
        } else {
            EXPECT_TRUE(caseView.Written.empty());
            EXPECT_FALSE(fs::exists(path));
        }
        if (c.opens) {
            ExpectExampleAt(g, caseView, 1);
            EXPECT_EQ(caseView.Messages.back().Text, ReviewMessage);
            EXPECT_EQ(s.Saving.GameSaved, c.fileChosen);  // the command leaves it as it found it
        } else {
            EXPECT_EQ(caseView.Messages.size(), 1u);
            EXPECT_EQ(s.Identity.GameName, before.Identity.GameName);
            EXPECT_EQ(s.GameHistory, before.GameHistory);
            EXPECT_EQ(s.WorkingPosition, before.WorkingPosition);
            EXPECT_EQ(s.Turn.Type, before.Turn.Type);
            EXPECT_EQ(s.Turn.Phase, before.Turn.Phase);
            EXPECT_EQ(s.Turn.MovesLocked, before.Turn.MovesLocked);
            EXPECT_EQ(s.Shown.Row, before.Shown.Row);
            EXPECT_FALSE(s.Saving.GameSaved) << "the game kept is still unsaved";
        }
        // A Cancel anywhere redraws the game that stays.
        if (!c.opens && c.canSave) {
            EXPECT_FALSE(caseView.Drawings.empty());
        }
    }
    std::error_code ignored;
    fs::remove_all(folder, ignored);
}

// The game it replaces was waiting for the player's answer to a tender: in
// the example nothing of that may stay armed.
TEST_F(Example, ATenderUnderWayDoesNotSurviveIntoTheReview) {
    S().Tender.Answering = true;
    for (Control c : {Control::ExchangeButton, Control::ExchangeCancelButton, Control::ExchangeRefuseButton})
        game.Context().Enable(c, true);
    ASSERT_TRUE(game.Run(Command::ExampleGame));
    ExpectExampleAt(game, view, 1);
    EXPECT_FALSE(S().Tender.Answering);
    for (Control c : {Control::ExchangeButton, Control::ExchangeCancelButton, Control::ExchangeRefuseButton})
        EXPECT_EQ(view.IsEnabled(c), false) << ControlName(c);
}

TEST_F(Example, AGameSavedAsItIsOpensWithoutAQuestion) {
    ASSERT_TRUE(S().Saving.GameSaved);
    ASSERT_TRUE(game.Run(Command::ExampleGame));
    EXPECT_EQ(view.MessageTexts(), std::vector<std::string>{ReviewMessage});
}

TEST_F(Example, NothingHappensWhileAPositionIsBeingDrawn) {
    S().Shown.InputReady = false;
    const PositionArray history = S().GameHistory;
    EXPECT_FALSE(game.Run(Command::ExampleGame));
    EXPECT_TRUE(view.Messages.empty());
    EXPECT_TRUE(view.Drawings.empty());
    EXPECT_EQ(S().GameHistory, history);
    EXPECT_EQ(S().Identity.GameName, "Default Game");
}

// A record of the game as the program writes it, read back from a file on
// the command line; and a game of the player's own that bears the name.
class ExampleFile : public ::testing::Test {
protected:
    void SetUp() override {
        home_ = fs::current_path();
        folder_ = fs::temp_directory_path() / ("vortana-example-" + std::to_string(getpid()) + "-" +
                                               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(folder_);
    }
    void TearDown() override {
        fs::current_path(home_);
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
    }
    std::string Write(const std::string& text) {
        const fs::path path = folder_ / "copy.vor";
        std::ofstream(path, std::ios::binary) << text;
        return path.string();
    }
    static GameRecord RecordOf(const GameState& s) { return RecordOfGame(s); }

    fs::path home_, folder_;
};

TEST_F(ExampleFile, ASavedCopyReadBackBehavesLikeTheBuiltInGame) {
    FakeView firstView;
    ViewFromBlack(firstView);
    Game first(firstView);
    Start(first);
    ASSERT_TRUE(first.Run(Command::ExampleGame));
    const std::string copy = Write(WriteGameRecord(RecordOf(first.State())));

    FakeView view;
    ViewFromBlack(view);
    Game game(view);
    Start(game, copy);
    ExpectExampleAt(game, view, 1);
    EXPECT_EQ(view.MessageTexts(), std::vector<std::string>{ReviewMessage});
    EXPECT_EQ(game.State().GameHistory, first.State().GameHistory);
    for (int row = 2; row <= ExampleGameRows; ++row) ASSERT_TRUE(game.Run(Command::Forward));
    ExpectExampleAt(game, view, ExampleGameRows);
}

TEST_F(ExampleFile, AnyGameOfThatNameIsShownAsTheExample) {
    FakeView firstView;
    ViewFromBlack(firstView);
    Game first(firstView);
    Start(first);
    // A game the rules allow: an opened record is replayed half-move by half-move.
    LegalGame legal;
    ASSERT_TRUE(legal.Move());
    Arrange(first, legal.History);
    GameRecord record = RecordOf(first.State());
    record.GameName = "Example Game 1";
    FakeView view;
    ViewFromBlack(view);
    Game game(view);
    Start(game, Write(WriteGameRecord(record)));
    const GameState& s = game.State();
    EXPECT_EQ(s.Turn.Type, GameType::Review);
    EXPECT_EQ(s.Shown.Row, 1);
    EXPECT_TRUE(s.Turn.MovesLocked);
    EXPECT_EQ(view.LastPrompt(), ExampleCommentary(1));
    EXPECT_EQ(view.MessageTexts(), std::vector<std::string>{ReviewMessage});
}

}  // namespace
}  // namespace vortana
