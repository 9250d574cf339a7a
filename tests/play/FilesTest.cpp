// Save, Save As, Load, Copy, Paste, a dropped file and Exit: the questions
// they ask, the files they write and read, and what they leave behind when a
// file cannot be written or read or the player cancels.

#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>

#include "play/HelpTexts.h"
#include "play/RecordFiles.h"
#include "play/flows/FilesFlow.h"
#include "tests/play/LegalGame.h"

namespace vortana {
namespace {

using namespace vortana::testing;
namespace fs = std::filesystem;

// The first sentence of every message shown when Load, Paste or Exit meets a game caught halfway
// through an opening. The tests expect the command's own question to follow it after a "\r".
const char* const CannotBeSaved = "The current game is in a state that cannot be saved.";

// Each test starts from the started game it inherits (the game, the view and S()). It gets a fresh
// folder under the system temp directory for every file it chooses, writes or reads.
class Files : public StartedGame {
protected:
    void SetUp() override {
        // The folder name joins the process id and the test's name, so no two tests share a
        // folder, even when several test processes run at once. For example, pid 4321 running
        // HalfAMoveIsNeverWritten gets vortana-files-4321-HalfAMoveIsNeverWritten.
        folder_ = fs::temp_directory_path() / ("vortana-files-" + std::to_string(getpid()) + "-" +
                                               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // The folder is made before the base's SetUp runs. create_directories accepts a folder
        // that already exists; without an error_code it throws on failure, which fails the test.
        fs::create_directories(folder_);
        StartedGame::SetUp();
    }
    void TearDown() override {
        std::error_code ignored;
        // Errors go into `ignored`, so a file already gone or still held cannot fail a test at its
        // end.
        fs::remove_all(folder_, ignored);
    }
    // Every file a test names goes through this, so everything written lands in the folder
    // TearDown removes.
    std::string PathOf(const std::string& name) const { return (folder_ / name).string(); }
    // Reads the whole file as raw bytes. A missing or unreadable file gives an empty string rather
    // than an error, because the stream just fails.
    static std::string Contents(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // Black's opening in the default game: the game can be saved and is not.
    void PlayBlackOpening() {
        // Black's opening is two pieces dragged to square 0. The second drag brings up the onboard
        // dialog, which the handler answers with height 2.
        DragPiece(game, 21, Square(0));
        view.OnOnboardDialog = [](OnboardDialogModel& m) { ChooseHeight(m, 2); };
        DragPiece(game, 22, Square(0));
        // The handler is dropped so that no later drag is answered without the test asking for it.
        view.OnOnboardDialog = nullptr;
        ASSERT_TRUE(S().Saving.CanSave);
        ASSERT_FALSE(S().Saving.GameSaved);
        // Each test then sees only what its own commands logged.
        view.ClearLog();
    }
    // A new e-mail game named `name`, Ann playing Black, her opening made:
    // the game waits to be sent.
    void StartEmailGameAndOpen(const std::string& name) {
        // The new-game dialog is driven through its model, as a player would: e-mail chosen, the
        // fields typed, then OK. `name` is captured by value.
        view.OnNewGameDialog = [name](NewGameDialogModel& m) {
            m.ChooseEmail();
            m.EditGameName(name);
            m.EditYourName("Ann");
            m.EditPassword("annpw");
            m.Ok();
        };
        game.Run(Command::StartNewGame);
        view.OnNewGameDialog = nullptr;
        ASSERT_EQ(S().Turn.Type, GameType::Email);
        EXPECT_EQ(view.IsEnabled(Control::SendByEmailItem), false);  // nothing to send before her opening
        PlayBlackOpening();
        // The locked moves are what these tests take as the game waiting to be sent.
        ASSERT_TRUE(S().Turn.MovesLocked);
    }
    std::string WriteRecordFile(const std::string& name, const GameRecord& record) {
        const std::string path = PathOf(name);
        // The temporary stream is flushed and closed at the end of this statement, so the file is
        // complete before its path is returned.
        std::ofstream(path, std::ios::binary) << WriteGameRecord(record);
        return path;
    }

    // Set in SetUp, deleted with everything in it in TearDown.
    fs::path folder_;
};

TEST_F(Files, SaveAsksForAFileThenWritesSilentlyThenAsksAgainAfterAMove) {
    PlayBlackOpening();
    EXPECT_EQ(view.IsEnabled(Control::SaveGameItem), true);

    const std::string path = PathOf("first.vor");
    // SaveChoices holds the answers the save dialog gives, one per showing. With none queued the
    // dialog counts as cancelled, which is what the test's last Save relies on.
    view.SaveChoices.push_back(path);
    game.Run(Command::SaveGame);
    ASSERT_EQ(view.SaveSuggestions.size(), 1u);  // the dialog was shown
    // No file has been saved yet, so the offer is just the game's name plus ".vor", with no
    // folder.
    EXPECT_EQ(view.SaveSuggestions[0], "Default Game.vor");
    EXPECT_TRUE(S().Saving.GameSaved);
    EXPECT_EQ(S().Saving.SavePath, path);
    // The record read back must hold the same history as the game. That is the opening's two
    // pieces, so two entries.
    EXPECT_TRUE(
        SameHistory(ReadGameRecord(Contents(path), GameType::Computer, GamePhase::NewGame).History, S().GameHistory));
    EXPECT_EQ(ReadGameRecord(Contents(path), GameType::Computer, GamePhase::NewGame).History.size(), 2u);

    // Nothing changed: written again to the same file, without a dialog.
    view.ClearLog();
    // The file is deleted so that finding it again proves the silent save wrote it.
    fs::remove(path);
    game.Run(Command::SaveGame);
    EXPECT_TRUE(view.SaveSuggestions.empty());
    EXPECT_TRUE(fs::exists(path));

    // After a half-move the dialog comes again, offering the last file.
    game.Run(Command::ComputerMove);
    EXPECT_FALSE(S().Saving.GameSaved);
    view.ClearLog();
    game.Run(Command::SaveGame);  // cancelled
    ASSERT_EQ(view.SaveSuggestions.size(), 1u);
    EXPECT_EQ(view.SaveSuggestions[0], path);
    EXPECT_FALSE(S().Saving.GameSaved);
    // The cancelled dialog left the file as it was: still the two-entry opening, without the
    // computer's half-move.
    EXPECT_EQ(ReadGameRecord(Contents(path), GameType::Computer, GamePhase::NewGame).History.size(), 2u);
}

TEST_F(Files, ANewGameIsSavedUnderItsOwnNameBesideTheLastFile) {
    PlayBlackOpening();
    const std::string computerGame = PathOf("computer-game.vor");
    view.SaveChoices.push_back(computerGame);
    game.Run(Command::SaveGame);
    ASSERT_EQ(S().Saving.SavePath, computerGame);

    // A new e-mail game: its first Save offers a file of its own in the same
    // folder, never the other game's file.
    view.OnNewGameDialog = [](NewGameDialogModel& m) {
        m.ChooseEmail();
        m.EditGameName("Tuesday game");
        m.EditYourName("Ann");
        m.EditPassword("annpw");
        m.Ok();
    };
    game.Run(Command::StartNewGame);
    // A new game starts with no file of its own.
    EXPECT_TRUE(S().Saving.SavePath.empty());
    PlayBlackOpening();
    game.Run(Command::SaveGame);  // cancelled
    // The offer takes the folder of the last file written and the new game's own name.
    EXPECT_EQ(view.SaveSuggestions, std::vector<std::string>{PathOf("Tuesday game.vor")});
    // The computer game's file still holds that game, under its own name.
    EXPECT_EQ(ReadGameRecord(Contents(computerGame), GameType::Computer, GamePhase::NewGame).GameName, "Default Game");

    // A game loaded from another folder makes that folder the one offered next.
    const fs::path other = folder_ / "received";
    fs::create_directories(other);
    LegalGame legal(5);
    const std::string received = (other / "from-bert.vor").string();
    std::ofstream(received, std::ios::binary) << WriteGameRecord(ComputerRecord(legal.History, Side::Black));
    // No answers the question about the unsaved e-mail game. The open dialog then gets `received`.
    view.Answers.push_back(Answer::No);  // the unsaved e-mail game goes
    view.OpenChoices.push_back(received);
    game.Run(Command::LoadGame);
    // The loaded file becomes the game's file, so its folder, "received", is the one offered next.
    ASSERT_EQ(S().Saving.SavePath, received);
    view.OnNewGameDialog = [](NewGameDialogModel& m) {
        m.EditGameName("Evening game");
        m.Ok();
    };
    game.Run(Command::StartNewGame);
    PlayBlackOpening();
    game.Run(Command::SaveGame);
    EXPECT_EQ(view.SaveSuggestions, std::vector<std::string>{(other / "Evening game.vor").string()});
}

TEST_F(Files, AFailedSaveSaysWhyAndLeavesTheGameUnsaved) {
    PlayBlackOpening();
    // While WriteFailure is set, the view's WriteTextFile returns that reason and writes nothing.
    view.WriteFailure = "No space left on device";
    view.SaveChoices.push_back(PathOf("full.vor"));
    game.Run(Command::SaveGameAs);
    // The message names the chosen path, then the reason after ".\r".
    EXPECT_EQ(view.MessageTexts(), std::vector<std::string>{"The game could not be saved to " + PathOf("full.vor") +
                                                            ".\rNo space left on device"});
    EXPECT_FALSE(S().Saving.GameSaved);
    // A failed Save As does not remember the file it was aimed at.
    EXPECT_TRUE(S().Saving.SavePath.empty());

    // The silent rewrite fails just as plainly.
    view.WriteFailure.reset();
    view.SaveChoices.push_back(PathOf("saved.vor"));
    game.Run(Command::SaveGameAs);
    ASSERT_TRUE(S().Saving.GameSaved);
    view.ClearLog();
    // The failure is set only after a good save, so it is the silent rewrite to saved.vor that
    // fails.
    view.WriteFailure = "Permission denied";
    game.Run(Command::SaveGame);
    EXPECT_EQ(view.MessageTexts(), std::vector<std::string>{"The game could not be saved to " + PathOf("saved.vor") +
                                                            ".\rPermission denied"});
    EXPECT_FALSE(S().Saving.GameSaved);
}

TEST_F(Files, HalfAMoveIsNeverWritten) {
    DragPiece(game, 21, Square(0));  // the first piece of Black's opening
    ASSERT_FALSE(S().Saving.CanSave);
    view.ClearLog();
    view.SaveChoices.push_back(PathOf("half.vor"));
    // All three commands that would write a record are tried. None opens a dialog, fills the
    // clipboard or writes the queued file.
    for (Command c : {Command::SaveGame, Command::SaveGameAs, Command::CopyGame}) game.Run(c);
    EXPECT_TRUE(view.SaveSuggestions.empty());
    EXPECT_TRUE(view.Clipboard.empty());
    EXPECT_FALSE(fs::exists(PathOf("half.vor")));
}

TEST_F(Files, TheSaveDialogOffersAFileNameThatStaysInItsFolder) {
    // From these expectations: each slash, backslash, colon, star, question mark, quote, angle
    // bracket, bar and tab becomes "_". In "../../etc/passwd" the leading dot and each slash turn
    // to "_" and the other dots stay, giving "_._.._etc_passwd.vor". A name of only dots, or an
    // empty one, gives "game.vor".
    const std::pair<std::string, std::string> cases[] = {
        {"Friday match", "Friday match.vor"},
        {"../../etc/passwd", "_._.._etc_passwd.vor"},
        {"a/b\\c:d*e?f\"g<h>i|j", "a_b_c_d_e_f_g_h_i_j.vor"},
        {"...", "game.vor"},
        {"", "game.vor"},
        {"tab\there", "tab_here.vor"},
    };
    // The name is streamed after the check, so a failure shows which case it was.
    for (const auto& [name, file] : cases) EXPECT_EQ(SuggestedFileName(name), file) << name;
}

TEST_F(Files, LoadOpensTheChosenFileAndRemembersIt) {
    LegalGame legal(6);
    ASSERT_TRUE(legal.Move());
    // With no name given, ComputerRecord names the game "Lunch game", as the paste and drop tests
    // also expect.
    const std::string path = WriteRecordFile("lunch.vor", ComputerRecord(legal.History, Side::Black));
    view.OpenChoices.push_back(path);
    game.Run(Command::LoadGame);
    EXPECT_EQ(view.OpenDialogs, 1);
    EXPECT_EQ(S().Identity.GameName, "Lunch game");
    EXPECT_EQ(S().Saving.SavePath, path);
    // A game just read from its file counts as saved.
    EXPECT_TRUE(S().Saving.GameSaved);
    EXPECT_TRUE(SameHistory(S().GameHistory, legal.History));

    // A pasted game is no file's game: a later silent save must not write it over this one.
    LegalGame other(7);
    view.Clipboard = WriteGameRecord(ComputerRecord(other.History, Side::Black, "Dinner game"));
    game.Run(Command::PasteGame);
    EXPECT_EQ(S().Identity.GameName, "Dinner game");
    // Pasting clears the file, so Save cannot write the pasted game into lunch.vor.
    EXPECT_TRUE(S().Saving.SavePath.empty());
    view.ClearLog();
    game.Run(Command::SaveGame);
    // Save now asks, offering the pasted game's own name in the folder lunch.vor came from.
    EXPECT_EQ(view.SaveSuggestions, std::vector<std::string>{PathOf("Dinner game.vor")});
    EXPECT_EQ(ReadGameRecord(Contents(path), GameType::Computer, GamePhase::NewGame).GameName, "Lunch game");
}

TEST_F(Files, AFileThatCannotBeReadIsSaidSo) {
    const std::string missing = PathOf("gone.vor");
    view.OpenChoices.push_back(missing);
    // The failed load must leave the state exactly as it was.
    const GameState before = Snapshot();
    game.Run(Command::LoadGame);
    ASSERT_EQ(view.Messages.size(), 1u);
    // rfind(..., 0) == 0 checks only the beginning. What follows the "\r" is the system's reason,
    // which is not checked.
    EXPECT_EQ(view.Messages[0].Text.rfind("The file " + missing + " could not be read.\r", 0), 0u)
        << view.Messages[0].Text;
    // A file that cannot be read is not reported with the wording for a file that holds no game.
    EXPECT_EQ(view.Messages[0].Text.find("not detected"), std::string::npos);
    EXPECT_TRUE(S() == before);
}

TEST_F(Files, LoadAndPasteAskAboutAnUnsavedGame) {
    struct Case {
        Command command;
        const char* saveTitle;
        const char* throwAwayTitle;
        const char* throwAwayQuestion;
    };
    // The save question's title differs by command. Paste's is "Save Vortana Game.", with a full
    // stop.
    const Case cases[] = {
        {Command::LoadGame, "Load Vortana Game.", "Load Vortana Game",
         "Do you wish to throw this game away and load another one?"},
        {Command::PasteGame, "Save Vortana Game.", "Paste Vortana Game",
         "Do you wish to throw this game away and paste from the Clipboard?"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(CommandName(c.command));
        // A view and game of their own, so each command meets a freshly loaded, activated game.
        FakeView v;
        Game g{v, std::make_unique<SeededRandom>(4)};
        g.Load();
        g.Activate();
        // Half an opening cannot be saved.
        DragPiece(g, 21, Square(0));
        v.ClearLog();
        // Nothing is queued in Answers for this box. The test expects the OKCancel question and no
        // open dialog, so nothing is read.
        g.Run(c.command);  // Cancel
        ASSERT_EQ(v.Messages.size(), 1u);
        EXPECT_EQ(v.Messages[0].Kind, MessageKind::OKCancel);
        EXPECT_EQ(v.Messages[0].Title, c.throwAwayTitle);
        // The text is CannotBeSaved, then "\r", then the command's question.
        EXPECT_EQ(v.Messages[0].Text, std::string(CannotBeSaved) + "\r" + c.throwAwayQuestion);
        EXPECT_EQ(v.OpenDialogs, 0);

        view.OnOnboardDialog = [](OnboardDialogModel& m) { ChooseHeight(m, 2); };
        // The same height-2 answer serves this view's onboard dialog for the second piece.
        v.OnOnboardDialog = view.OnOnboardDialog;
        DragPiece(g, 22, Square(0));
        v.ClearLog();
        v.Answers.push_back(Answer::Cancel);
        g.Run(c.command);
        ASSERT_EQ(v.Messages.size(), 1u);
        EXPECT_EQ(v.Messages[0].Kind, MessageKind::YesNoCancel);
        EXPECT_EQ(v.Messages[0].Title, c.saveTitle);
        EXPECT_EQ(v.Messages[0].Text, "Do you wish to save the current game?");
        // Cancel on the save question leaves the game unsaved and in place.
        EXPECT_FALSE(g.State().Saving.GameSaved);
    }
}

TEST_F(Files, ALoadOrPasteThatReadsNothingKeepsTheGameUnsaved) {
    PlayBlackOpening();
    const GameState before = Snapshot();
    // No: the game is let go, but the clipboard holds no game, so it stays.
    view.Answers.push_back(Answer::No);
    view.Clipboard = "Just a letter.";
    game.Run(Command::PasteGame);
    EXPECT_EQ(view.MessageTexts(),
              (std::vector<std::string>{"Do you wish to save the current game?", "A Vortana game was not detected."}));
    EXPECT_FALSE(S().Saving.GameSaved);
    EXPECT_TRUE(S() == before);

    // Exit still asks about it.
    view.ClearLog();
    view.Answers.push_back(Answer::Cancel);
    game.Run(Command::Exit);
    EXPECT_FALSE(view.Closed);
    // Exit's question names the game.
    EXPECT_EQ(view.MessageTexts(), std::vector<std::string>{"Save current game Default Game"});
}

TEST_F(Files, YesSavesBeforeTheGameIsReplaced) {
    PlayBlackOpening();
    LegalGame legal(5);
    view.Clipboard = WriteGameRecord(ComputerRecord(legal.History, Side::Black));
    const GameState before = Snapshot();

    // Yes, then Cancel in the Save dialog: nothing is saved and nothing replaced.
    view.Answers.push_back(Answer::Yes);
    game.Run(Command::PasteGame);
    EXPECT_TRUE(S() == before);

    // Yes and a file: the old game is in the file, the pasted one on the board.
    view.Answers.push_back(Answer::Yes);
    view.SaveChoices.push_back(PathOf("old.vor"));
    game.Run(Command::PasteGame);
    // Yes with a file: the old game went to old.vor before the pasted "Lunch game" replaced it.
    EXPECT_EQ(ReadGameRecord(Contents(PathOf("old.vor")), GameType::Computer, GamePhase::NewGame).GameName,
              "Default Game");
    EXPECT_EQ(S().Identity.GameName, "Lunch game");
    // The tests expect the pasted game to count as saved here.
    EXPECT_TRUE(S().Saving.GameSaved);
}

TEST_F(Files, CopyThenPasteGivesTheSameGame) {
    PlayBlackOpening();
    game.Run(Command::ComputerMove);
    // Piece 23 goes to square 5 after the computer's half-move.
    DragPiece(game, 23, Square(5));
    game.Run(Command::CopyGame);
    ASSERT_FALSE(view.Clipboard.empty());
    EXPECT_EQ(view.IsEnabled(Control::PasteGameItem), true);
    // The clipboard holds exactly the record written from the current state.
    EXPECT_EQ(view.Clipboard, WriteGameRecord(RecordOfGame(S())));

    FakeView other;
    // A second game with its own view receives the paste.
    Game pasted{other};
    pasted.Load();
    pasted.Activate();
    other.Clipboard = view.Clipboard;
    pasted.Run(Command::PasteGame);
    // gtest evaluates the text after << only when the expectation fails, so front() is reached
    // only when a message exists.
    EXPECT_TRUE(other.Messages.empty()) << other.Messages.front().Text;
    EXPECT_TRUE(SameHistory(pasted.State().GameHistory, S().GameHistory));
    // The pasted game keeps the copied game's side, Black.
    EXPECT_EQ(pasted.State().Turn.LocalSide, Side::Black);
    EXPECT_EQ(pasted.State().Turn.SideToMove, S().Turn.SideToMove);
    EXPECT_EQ(pasted.State().Turn.Phase, S().Turn.Phase);
}

TEST_F(Files, ADroppedGameFileOpensAndAnythingElseIsRefused) {
    LegalGame legal(6);
    // The upper-case extension ".VOR" is still taken for a game file. The record makes the local
    // side White.
    const std::string path = WriteRecordFile("Dropped.VOR", ComputerRecord(legal.History, Side::White));
    game.FileDropped(path);
    EXPECT_EQ(S().Identity.GameName, "Lunch game");
    EXPECT_EQ(S().Turn.LocalSide, Side::White);
    EXPECT_EQ(S().Saving.SavePath, path);

    view.ClearLog();
    const GameState before = Snapshot();
    // picture.png is never created. The refusal comes from its name alone, and the state stays as
    // it was.
    game.FileDropped(PathOf("picture.png"));
    EXPECT_EQ(view.MessageTexts(),
              std::vector<std::string>{"Only Vortana game files (.vor) and text files (.txt) can be opened."});
    EXPECT_TRUE(S() == before);
}

TEST_F(Files, ExitAsksAboutAnUnsavedGame) {
    // Saved: the program ends at once.
    game.Run(Command::Exit);
    EXPECT_TRUE(view.Messages.empty());
    EXPECT_TRUE(view.Closed);

    FakeView v;
    // The fixture's view is closed by now, so the unsaved case needs a game of its own.
    Game g{v, std::make_unique<SeededRandom>(4)};
    g.Load();
    g.Activate();
    DragPiece(g, 21, Square(0));
    v.OnOnboardDialog = [](OnboardDialogModel& m) { ChooseHeight(m, 2); };
    DragPiece(g, 22, Square(0));
    g.Flows().Review.RefreshScreen();
    const GameState before = g.State();
    v.ClearLog();

    v.Answers.push_back(Answer::Cancel);
    g.Run(Command::Exit);
    ASSERT_EQ(v.Messages.size(), 1u);
    EXPECT_EQ(v.Messages[0].Kind, MessageKind::YesNoCancel);
    // Exit's title differs from the titles Load and Paste use for the same question.
    EXPECT_EQ(v.Messages[0].Title, "Save game to text file.");
    EXPECT_EQ(v.Messages[0].Text, "Save current game Default Game");
    EXPECT_FALSE(v.Closed);
    EXPECT_TRUE(g.State() == before);

    // Yes and Cancel in the Save dialog: still running.
    v.Answers.push_back(Answer::Yes);
    g.Run(Command::Exit);
    EXPECT_FALSE(v.Closed);
    EXPECT_TRUE(g.State() == before);
    // The window's close asks the same.
    v.Answers.push_back(Answer::Cancel);
    // CloseRequested returns whether the window may close. Cancel keeps it open.
    EXPECT_FALSE(g.CloseRequested());
    EXPECT_FALSE(v.Closed);

    // Yes and a file: saved, then the end.
    v.Answers.push_back(Answer::Yes);
    v.SaveChoices.push_back(PathOf("last.vor"));
    // Yes and a file: last.vor is written and the close goes ahead.
    EXPECT_TRUE(g.CloseRequested());
    EXPECT_TRUE(fs::exists(PathOf("last.vor")));
    v.Answers.push_back(Answer::No);
    // The flag is forced back to unsaved so that Exit asks again. No then ends the program without
    // saving.
    g.State().Saving.GameSaved = false;
    g.Run(Command::Exit);
    EXPECT_TRUE(v.Closed);
}

TEST_F(Files, ExitFromAGameThatCannotBeSaved) {
    DragPiece(game, 21, Square(0));  // half an opening
    view.ClearLog();
    // Each pair is the answer to the YesNo box and whether the view should be closed afterwards.
    // No keeps the program running; Yes then ends it.
    const std::vector<std::pair<Answer, bool>> cases{{Answer::No, false}, {Answer::Yes, true}};
    for (const auto& [answer, closes] : cases) {
        view.Answers.push_back(answer);
        game.Run(Command::Exit);
        EXPECT_EQ(view.Closed, closes);
    }
    // One message per Exit; only the first one's contents are checked.
    ASSERT_EQ(view.Messages.size(), 2u);
    EXPECT_EQ(view.Messages[0].Kind, MessageKind::YesNo);
    EXPECT_EQ(view.Messages[0].Title, "Exit Vortana");
    EXPECT_EQ(view.Messages[0].Text, std::string(CannotBeSaved) + "\rDo you wish to throw this game away and exit?");
}

TEST_F(Files, TheTitleNamesTheGameAndMarksUnsavedChanges) {
    EXPECT_EQ(view.TitleGameName, "Default Game");
    EXPECT_FALSE(view.TitleUnsaved);
    PlayBlackOpening();
    EXPECT_TRUE(view.TitleUnsaved);
    // opened.vor is the file the Load further down reads back.
    view.SaveChoices.push_back(PathOf("opened.vor"));
    game.Run(Command::SaveGame);
    EXPECT_FALSE(view.TitleUnsaved);

    StartEmailGameAndOpen("Tuesday game");
    EXPECT_EQ(view.TitleGameName, "Tuesday game");
    EXPECT_TRUE(view.TitleUnsaved);

    // A game read from a file counts as saved.
    const std::string path = PathOf("opened.vor");
    // No lets the unsaved e-mail game go before opened.vor, the "Default Game", is read.
    view.Answers.push_back(Answer::No);
    view.OpenChoices.push_back(path);
    game.Run(Command::LoadGame);
    EXPECT_EQ(view.TitleGameName, "Default Game");
    EXPECT_FALSE(view.TitleUnsaved);
}

TEST_F(Files, SendByEmailSavesTheGameAndHandsAMessageToTheMailProgram) {
    StartEmailGameAndOpen("Tuesday game");
    EXPECT_EQ(view.IsEnabled(Control::SendByEmailItem), true);

    // No file yet: the Save dialog asks where, as Save does.
    const std::string path = PathOf("tuesday.vor");
    view.SaveChoices.push_back(path);
    game.Run(Command::SendByEmail);
    // The e-mail game has no file yet and none was saved before in this test, so the offer carries
    // no folder.
    ASSERT_EQ(view.SaveSuggestions, std::vector<std::string>{"Tuesday game.vor"});
    EXPECT_TRUE(S().Saving.GameSaved);
    EXPECT_EQ(S().Saving.SavePath, path);
    EXPECT_TRUE(
        SameHistory(ReadGameRecord(Contents(path), GameType::Email, GamePhase::NewGame).History, S().GameHistory));
    ASSERT_EQ(view.Mails.size(), 1u);
    // The subject is "Vortana: ", the game name, an em dash and "your move".
    EXPECT_EQ(view.Mails[0].Subject, "Vortana: Tuesday game \u2014 your move");
    EXPECT_EQ(view.Mails[0].Attachment, path);
    // The body names the attached file and tells the opponent where to open it.
    EXPECT_NE(view.Mails[0].Body.find("tuesday.vor"), std::string::npos);
    EXPECT_NE(view.Mails[0].Body.find("File > Load Game"), std::string::npos);
    EXPECT_TRUE(view.Messages.empty());

    // Once the game has its file, it is written there again without a question.
    view.ClearLog();
    // Deleting the file shows that the second send wrote it again.
    fs::remove(path);
    game.Run(Command::SendByEmail);
    EXPECT_TRUE(view.SaveSuggestions.empty());
    EXPECT_TRUE(
        SameHistory(ReadGameRecord(Contents(path), GameType::Email, GamePhase::NewGame).History, S().GameHistory));
    EXPECT_EQ(view.Mails.size(), 1u);
}

TEST_F(Files, SendByEmailWithoutAFileOrAMailProgram) {
    StartEmailGameAndOpen("Tuesday game");

    // The Save dialog cancelled: nothing written, no message.
    game.Run(Command::SendByEmail);
    EXPECT_EQ(view.SaveSuggestions.size(), 1u);
    EXPECT_TRUE(view.Mails.empty());
    EXPECT_FALSE(S().Saving.GameSaved);

    // The file cannot be written: said so, no message with a stale file.
    view.ClearLog();
    view.WriteFailure = "Permission denied";
    view.SaveChoices.push_back(PathOf("locked.vor"));
    game.Run(Command::SendByEmail);
    // No message is handed over with a file that was not written.
    EXPECT_TRUE(view.Mails.empty());
    ASSERT_EQ(view.Messages.size(), 1u);
    EXPECT_NE(view.Messages[0].Text.find("could not be saved"), std::string::npos);
    view.WriteFailure.reset();

    // No mail program answers: the game is saved all the same, and Copy is
    // offered; No leaves the clipboard alone, Yes copies the game.
    view.MailProgramAnswers = false;
    for (const Answer answer : {Answer::No, Answer::Yes}) {
        view.ClearLog();
        view.Clipboard = "something of the player's";
        view.SaveChoices.push_back(PathOf("tuesday.vor"));
        view.Answers.push_back(answer);
        game.Run(Command::SendByEmail);
        EXPECT_TRUE(S().Saving.GameSaved);
        ASSERT_EQ(view.Messages.size(), 1u);
        EXPECT_EQ(view.Messages[0].Kind, MessageKind::YesNo);
        // The offer to copy defaults to Yes.
        EXPECT_EQ(view.Messages[0].Default, Answer::Yes);
        EXPECT_EQ(view.Messages[0].Text,
                  "No mail program answered, so no new message could be opened.\r"
                  "The game is saved in " +
                      PathOf("tuesday.vor") +
                      ".\r\rCopy the game to the clipboard instead, to paste it into a "
                      "message?");
        // Yes puts the saved file's contents on the clipboard. No leaves the player's own text
        // there.
        EXPECT_EQ(view.Clipboard,
                  answer == Answer::Yes ? Contents(PathOf("tuesday.vor")) : "something of the player's");
    }
}

TEST_F(Files, SendByEmailOnlyWhenTheOpponentHasAHalfMoveToSee) {
    // A game against the computer is never sent.
    PlayBlackOpening();
    // For a computer game the item is off and the command does nothing, even with a save choice
    // queued.
    EXPECT_EQ(view.IsEnabled(Control::SendByEmailItem), false);
    view.SaveChoices.push_back(PathOf("computer.vor"));
    game.Run(Command::SendByEmail);
    EXPECT_TRUE(view.SaveSuggestions.empty());
    EXPECT_TRUE(view.Mails.empty());

    // Half an opening is not a half-move.
    view.Answers.push_back(Answer::No);
    view.OnNewGameDialog = [](NewGameDialogModel& m) {
        m.ChooseEmail();
        m.EditGameName("Half");
        m.EditYourName("Ann");
        m.EditPassword("annpw");
        m.Ok();
    };
    game.Run(Command::StartNewGame);
    DragPiece(game, 21, Square(0));
    EXPECT_EQ(view.IsEnabled(Control::SendByEmailItem), false);
    game.Run(Command::SendByEmail);
    EXPECT_TRUE(view.Mails.empty());
}

TEST_F(Files, TheMailNamesTheGameWithoutControlCharacters) {
    GameState state;
    // The name carries a carriage return, a line feed and a tab.
    state.Identity.GameName = "Bad\r\nBcc: x@example.org\tname";
    const MailMessage mail = GameMail(state, "/home/ann/games/bad.vor");
    // Each control character becomes a space, so "\r\n" turns into two spaces and the tab into
    // one.
    EXPECT_EQ(mail.Subject, "Vortana: Bad  Bcc: x@example.org name \u2014 your move");
    EXPECT_EQ(mail.Attachment, "/home/ann/games/bad.vor");
    // Every byte of the subject must be 32 or above. The UTF-8 bytes of the em dash are 128 or
    // above, so they pass.
    for (const char c : mail.Subject) EXPECT_GE(static_cast<unsigned char>(c), 32u);
    // The body quotes the cleaned name.
    EXPECT_NE(mail.Body.find("\"Bad  Bcc: x@example.org name\""), std::string::npos);
    EXPECT_NE(mail.Body.find("bad.vor"), std::string::npos);
}

TEST_F(Files, TheEmailHelp) {
    game.Run(Command::EmailGamesHelp);
    ASSERT_EQ(view.Messages.size(), 1u);
    EXPECT_EQ(view.Messages[0].Kind, MessageKind::OK);
    const std::string& text = view.Messages[0].Text;
    EXPECT_EQ(text, EmailGamesText());
    // rfind at 0 checks that the text begins with this first paragraph and the blank line after
    // it.
    EXPECT_EQ(text.rfind("An Email game is played by sending a text record of the game back and forth between the "
                         "players.  The Vortana program automatically scrambles and de-scrambles this record so that "
                         "hidden information is not revealed.\r\n\r\n",
                         0),
              0u);
    EXPECT_NE(text.find("will be required to subsequently open the game.\r\n\r\nWhen you have completed"),
              std::string::npos);
    // The text ends with MakerWebAddress.
    EXPECT_EQ(text.substr(text.size() - std::string(MakerWebAddress).size()), MakerWebAddress);
    // The box wraps the text itself: a line ends only where a paragraph does.
    std::size_t start = 0;
    // The loop splits on "\r\n". Each line must be empty (the gap between paragraphs) or end with
    // a full stop. The piece after the last "\r\n" is not checked, because the loop stops when no
    // further break is found.
    for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2) {
        const std::string line = text.substr(start, end - start);
        EXPECT_TRUE(line.empty() || line.back() == '.') << line;
    }
}

}  // namespace
}  // namespace vortana
