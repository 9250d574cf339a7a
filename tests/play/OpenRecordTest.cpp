// Opening a game record: the checks, the identification of the player at the
// screen, the turn set-up of every phase for both sides, and an open that
// fails or is cancelled leaving the game on the board exactly as it was.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "play/RecordFiles.h"
#include "records/ExampleGame.h"
#include "tests/play/LegalGame.h"

namespace vortana {
namespace {

using namespace vortana::testing;

const char* const EmailPrompt = "Email game:  Friday match.  ";

// A fixture built on StartedGame, which supplies the view, the game, S() and Snapshot() used here;
// every open in it goes through the clipboard source unless a test calls the flow itself.
class OpenRecord : public StartedGame {
protected:
    // How the player at the screen answers the identification dialog.
    void Answers(std::optional<Side> side, std::string password, std::optional<std::string> whiteName = std::nullopt) {
        // Captured by value so that the answers outlive this call. Order matters: White's name is
        // edited before the side is chosen and the password typed, then Ok. With no side given,
        // the dialog's own choice stays, and the tests below show that the password alone then
        // decides who the player is.
        view.OnPlayerInfoDialog = [=](PlayerInfoDialogModel& m) {
            if (whiteName) m.EditWhiteName(*whiteName);
            if (side) m.ChooseSide(*side);
            m.EditPassword(password);
            m.Ok();
        };
    }
    // Writes the record out as text first, so every open here goes through the same reading of
    // text as a pasted record.
    bool Open(const GameRecord& record) { return Open(WriteGameRecord(record)); }
    // Returns whether the open flow succeeded; a refused or cancelled open returns false.
    bool Open(const std::string& text) { return game.Flows().OpenRecord.Open(text, RecordSource::FromClipboard()); }
    // An e-mail game of `moves` half-moves after the openings, opened by Bert as Black.
    void OpenEmailGameAsBert(int moves) {
        LegalGame legal(3);
        // An ASSERT inside a void helper returns only from the helper. The calling test goes on
        // afterwards unless it checks for a fatal failure itself.
        for (int i = 0; i < moves; ++i) ASSERT_TRUE(legal.Move());
        Answers(Side::Black, "blackpw");
        ASSERT_TRUE(Open(EmailRecord(legal.History, GamePhase::Playing)));
        // Clears what the view logged, so later checks see only what the test's own actions
        // produced; OpenRefused relies on this when it expects no drawings or prompts.
        view.ClearLog();
    }
};

TEST_F(OpenRecord, TheLastMoverDecidesWhoseTurnItIs) {
    // Four counts cover both parities of the last row, each twice.
    for (int moves : {0, 1, 2, 3}) {
        SCOPED_TRACE(moves);
        LegalGame legal(11);
        for (int i = 0; i < moves; ++i) ASSERT_TRUE(legal.Move());
        // Black makes the odd half-moves: after an odd last row White is to move.
        const Side toMove = legal.Last() % 2 == 1 ? Side::White : Side::Black;
        // The side given to ComputerRecord is the human's. LocalSide stays Black whoever is to
        // move.
        ASSERT_TRUE(Open(ComputerRecord(legal.History, Side::Black)));
        EXPECT_EQ(S().Turn.SideToMove, toMove);
        EXPECT_EQ(S().Turn.LocalSide, Side::Black);
        // The move number is the row the next half-move will fill: with last row 3, move 4.
        EXPECT_EQ(S().Turn.MoveNumber, legal.Last() + 1);
        EXPECT_EQ(S().Shown.Row, legal.Last());
        // The Computer Move button is enabled only on the computer's turn (White here); Resign is
        // enabled only on the human's.
        EXPECT_EQ(view.IsEnabled(Control::ComputerMoveButton), toMove == Side::White);
        EXPECT_EQ(view.IsEnabled(Control::ResignButton), toMove == Side::Black);
        // rfind(prefix, 0) can match only at position 0, so comparing its result with 0 is a
        // starts-with check.
        EXPECT_EQ(S().Shown.PromptText.rfind(toMove == Side::Black
                                                 ? "This is a game against the computer and it is your turn."
                                                 : "It is the computer's turn to make a move.  Click Computer Move "
                                                   "when ready.",
                                             0),
                  0u)
            << S().Shown.PromptText;
    }
}

TEST_F(OpenRecord, AComputerGameKnowsTheHumanSideByTheComputersPassword) {
    LegalGame legal(2);
    ASSERT_TRUE(legal.Move());
    // The same history is opened twice, once with each side as the human.
    for (Side human : {Side::White, Side::Black}) {
        SCOPED_TRACE(human == Side::White ? "White" : "Black");
        ASSERT_TRUE(Open(ComputerRecord(legal.History, human)));
        EXPECT_EQ(S().Turn.LocalSide, human);
        EXPECT_EQ(S().Turn.OpponentSide, Opponent(human));
        EXPECT_EQ(S().Turn.Type, GameType::Computer);
        // Counts the identification dialogs opened: zero means the side came from the record
        // alone.
        EXPECT_EQ(view.PlayerInfoDialogs, 0);  // nobody is asked for a password
    }
}

TEST_F(OpenRecord, AnEditedComputerSideIsAPasswordError) {
    LegalGame legal(2);
    ASSERT_TRUE(legal.Move());
    // This first open succeeds and sets up the game that the refused open must leave exactly as it
    // is.
    ASSERT_TRUE(Open(ComputerRecord(legal.History, Side::Black, "Before")));
    const GameState before = Snapshot();

    GameRecord edited = ComputerRecord(legal.History, Side::Black);
    // The computer's side no longer matches what the record holds, so the open is refused.
    edited.WhiteName = "Compute";  // the computer's side renamed
    EXPECT_FALSE(Open(edited));
    EXPECT_EQ(view.MessageTexts(), std::vector<std::string>{"A password error has been detected."});
    // A refused open changes no state and draws nothing.
    EXPECT_TRUE(S() == before);
    EXPECT_TRUE(view.Drawings.empty());
}

TEST_F(OpenRecord, EmailGameOpenedByThePlayerToMove) {
    LegalGame legal(3);
    ASSERT_TRUE(legal.Move());  // Black moved: White's turn
    // No side is chosen: the password "whitepw" alone makes the player White.
    Answers(std::nullopt, "whitepw");
    ASSERT_TRUE(Open(EmailRecord(legal.History, GamePhase::Playing)));
    EXPECT_EQ(view.PlayerInfoDialogs, 1);
    EXPECT_EQ(S().Turn.LocalSide, Side::White);
    EXPECT_EQ(S().Turn.Type, GameType::Email);
    // The prompt ends with what Bert's half-move did.
    std::string described = game.Flows().Review.DescribeRow(3);
    // Strips the description's leading spaces, because the expected prompt already ends in two
    // spaces before it.
    described.erase(0, described.find_first_not_of(' '));
    ASSERT_FALSE(described.empty());
    // Checks phase, side to move, move number, shown row, move lock, saving, prompt and the listed
    // controls in one go.
    EXPECT_TURN_END(
        game, view,
        {.Phase = GamePhase::Playing,
         .SideToMove = Side::White,
         .MoveNumber = 4,
         .ShownRow = 3,
         .MovesLocked = false,
         .CanSave = true,
         .Prompt = std::string(EmailPrompt) + "Bert has completed his move.  Now it is your turn.  " + described,
         .Enabled = {
             {Control::ComputerMoveButton, false}, {Control::ResignButton, true}, {Control::SaveGameItem, true}}});
    // The record's game name and comments reach both the state and the window's labels.
    EXPECT_EQ(S().Identity.GameName, "Friday match");
    EXPECT_EQ(view.Caption(Control::GameNameLabel), "Friday match");
    EXPECT_EQ(view.Caption(Control::GameTypeLabel), "Email Opponent");
    EXPECT_EQ(view.Caption(Control::CommentsBox), "Your move, friend.");
    EXPECT_EQ(S().Saving.Comments, "Your move, friend.");
    // The player who is to move is shown no message box when opening.
    EXPECT_TRUE(view.Messages.empty());
}

TEST_F(OpenRecord, EmailGameOpenedByThePlayerWhoMovedLast) {
    LegalGame legal(3);
    ASSERT_TRUE(legal.Move());
    Answers(std::nullopt, "blackpw");
    ASSERT_TRUE(Open(EmailRecord(legal.History, GamePhase::Playing)));
    EXPECT_EQ(S().Turn.LocalSide, Side::Black);
    EXPECT_EQ(S().Shown.PromptText.rfind(std::string(EmailPrompt) + "It is Wendy's turn.", 0), 0u)
        << S().Shown.PromptText;
    // Black moved last, so moves are locked until the record comes back from White.
    EXPECT_TRUE(S().Turn.MovesLocked);
    EXPECT_EQ(view.IsEnabled(Control::ResignButton), false);
    EXPECT_EQ(view.IsEnabled(Control::ComputerMoveButton), false);
    // Moves stay locked: a drag is answered as in review.
    DragPiece(game, 23, Square(5));
    EXPECT_EQ(view.MessageTexts(), std::vector<std::string>{"Game is in Review mode."});
    EXPECT_EQ(LastRow(S().GameHistory), 3);
}

TEST_F(OpenRecord, APasswordTypedInCapitalsAndNoSideSelected) {
    LegalGame legal(3);
    // Both spellings must identify White, so the password comparison ignores case. Each pass
    // reopens over the game the previous pass left.
    for (const char* typed : {"WHITEPW", "WhitePw"}) {
        Answers(std::nullopt, typed);
        ASSERT_TRUE(Open(EmailRecord(legal.History, GamePhase::Playing))) << typed;
        EXPECT_EQ(S().Turn.LocalSide, Side::White) << typed;
    }
}

TEST_F(OpenRecord, BlackReopensHisGameBeforeWhiteJoined) {
    // The history after both openings; dropping its last row leaves Black's opening as row 1.
    PositionArray blackOpened = HistoryEndingWith({});
    blackOpened.pop_back();  // only Black's opening
    GameRecord record = EmailRecord(blackOpened, GamePhase::BlackOpened);
    // Together with the next line this gives White no name yet, the state this test names as
    // before White joined.
    record.WhiteName = "Undefined";
    record.WhitePassword = "Kfoum";
    Answers(Side::Black, "blackpw");
    // The default game against the computer, at the level of the settings (none stored: Beginner).
    ASSERT_EQ(view.Caption(Control::GameTypeLabel), "Computer Opponent (Beginner)");
    ASSERT_TRUE(Open(record));
    // White has no name yet: he is called by his side.
    const std::string waiting = "It is White's turn to place his/her opening 2-stack.";
    // The message and the prompt carry the same text, naming White by his side.
    EXPECT_EQ(view.MessageTexts(), std::vector<std::string>{waiting});
    EXPECT_EQ(S().Shown.PromptText, waiting);
    // While the message is read the window already names the game it is about.
    EXPECT_EQ(view.GameTypeAtMessages, std::vector<std::string>{"Email Opponent"});
}

TEST_F(OpenRecord, WhiteJoinsANewEmailGame) {
    PositionArray blackOpened = HistoryEndingWith({});
    blackOpened.pop_back();  // only Black's opening
    GameRecord record = EmailRecord(blackOpened, GamePhase::BlackOpened);
    record.WhiteName = "Undefined";
    record.WhitePassword = "Kfoum";
    // Checks the dialog's set-up before answering: the name is editable, White is preselected and
    // the heading carries the game name and move 2.
    view.OnPlayerInfoDialog = [](PlayerInfoDialogModel& m) {
        EXPECT_TRUE(m.WhiteNameEditable());
        EXPECT_EQ(m.ChosenSide(), Side::White);
        EXPECT_EQ(m.Heading(), "Friday match - Move 2");
        m.EditWhiteName("Wendy");
        m.EditPassword("Mine");
        // Ok() returns a result whose Message confirms the password exactly as typed.
        EXPECT_EQ(m.Ok().Message, "This is your game password:  \"Mine\"  You will need it later to open this game.");
    };
    ASSERT_TRUE(Open(record));
    EXPECT_EQ(S().Identity.WhiteName, "Wendy");
    // The password is stored lower-cased and scrambled with the game name: "Mine" is kept as the
    // scramble of "mine" with "Friday match".
    EXPECT_EQ(S().Identity.WhitePassword, ScrambleText("mine", "Friday match"));
    EXPECT_EQ(view.MessageTexts(), std::vector<std::string>{"This is a new email game and your opponent is Bert.\r"
                                                            "It is your turn to assemble an opening 2-stack."});
    // After joining, the phase is still BlackOpened, with White to move at move 2 and no
    // resignation possible yet.
    EXPECT_TURN_END(game, view,
                    {.Phase = GamePhase::BlackOpened,
                     .SideToMove = Side::White,
                     .MoveNumber = 2,
                     .ShownRow = 1,
                     .MovesLocked = false,
                     .CanSave = true,
                     .Prompt = "Each player opens with a 2-stack on a perimeter square.  Start by dragging one piece "
                               "to an outside square.",
                     .Enabled = {{Control::ComputerMoveButton, false}, {Control::ResignButton, false}}});

    // White's opening, then the record goes back to Black.
    DragPiece(game, 9, Square(3));
    // Answers the onboard dialog with height 2, so the second piece completes White's 2-stack.
    view.OnOnboardDialog = [](OnboardDialogModel& m) { ChooseHeight(m, 2); };
    DragPiece(game, 10, Square(3));
    // White's opening adds row 2, and moves then lock because the record goes back to Black.
    ASSERT_EQ(LastRow(S().GameHistory), 2);
    EXPECT_TRUE(S().Turn.MovesLocked);
    // CopyGame puts the record on this view's Clipboard; the second game below reads it from
    // there.
    game.Run(Command::CopyGame);

    // A second game with a view of its own stands in for Black's machine. It is loaded and
    // activated before anything is opened in it.
    FakeView blackView;
    Game black{blackView};
    black.Load();
    black.Activate();
    blackView.OnPlayerInfoDialog = [](PlayerInfoDialogModel& m) {
        // Wendy's name is now fixed in the record, so Black may not edit it.
        EXPECT_FALSE(m.WhiteNameEditable());
        m.EditPassword("blackpw");
        m.Ok();
    };
    ASSERT_TRUE(black.Flows().OpenRecord.Open(view.Clipboard, RecordSource::FromClipboard()));
    EXPECT_EQ(black.State().Identity.WhiteName, "Wendy");
    EXPECT_EQ(black.State().Turn.LocalSide, Side::Black);
    EXPECT_EQ(black.State().Turn.SideToMove, Side::Black);
    EXPECT_FALSE(black.State().Turn.MovesLocked);
    // Both machines end with the same history.
    EXPECT_TRUE(SameHistory(black.State().GameHistory, S().GameHistory));
}

TEST_F(OpenRecord, BlackHalfWayThroughHisOpeningPlacesTheSecondPiece) {
    // Row 1 is built by hand: only piece 21 is placed and marked as an opening piece, and every
    // other piece is marked unchanged.
    Position first = InitialPosition();
    for (int p = 1; p <= PieceCount; ++p) first[p].MoveType = MoveUnchanged;
    Place(first, 21, 0, 1);
    first[21].MoveType = MoveOpening;
    PositionArray history = EmptyPositionArray();
    // The pushed row becomes row 1; the later check of GameHistory[1] relies on that.
    history.push_back(first);
    Answers(Side::Black, "blackpw");
    ASSERT_TRUE(Open(EmailRecord(history, GamePhase::BlackFirstPiece)));
    EXPECT_EQ(S().Turn.SideToMove, Side::Black);
    EXPECT_EQ(S().Turn.MoveNumber, 1);
    EXPECT_EQ(view.MessageTexts(), std::vector<std::string>{"Drag the second piece for your opening 2-stack."});
    EXPECT_EQ(S().Shown.PromptText, "Onboard the second piece of your opening 2-stack.");
    view.OnOnboardDialog = [](OnboardDialogModel& m) { ChooseHeight(m, 2); };
    // The second piece goes onto the same square 0. It completes row 1 instead of adding a row,
    // and the phase moves on to BlackOpened.
    DragPiece(game, 22, Square(0));
    EXPECT_EQ(S().Turn.Phase, GamePhase::BlackOpened);
    EXPECT_EQ(S().GameHistory[1][22].Square, 0);
    EXPECT_EQ(LastRow(S().GameHistory), 1);
}

TEST_F(OpenRecord, AResignationTurnsTheWinnersGameIntoAReview) {
    LegalGame legal(3);
    // Row 3 is Black's, so it is White who resigned on his turn.
    ASSERT_TRUE(legal.Move());  // White to move, and White resigned
    const GameRecord record = EmailRecord(legal.History, GamePhase::ResignSent);

    Answers(Side::Black, "blackpw");
    ASSERT_TRUE(Open(record));
    // The winner is asked twice: first for the password, then for the side to view the review
    // from.
    EXPECT_EQ(view.PlayerInfoDialogs, 2);  // the password, then the side to view from
    EXPECT_EQ(view.MessageTexts(),
              (std::vector<std::string>{
                  "Your opponent chose to resign from this game.  \rCongratulations on your win.  In order for your "
                  "\ropponent to review the game you will have to \rsend it back to him.  Select on the next form "
                  "\rwhether to view from White's or Black's perspective.",
                  "This is a review of Friday match and \ryou are viewing it from Black's perspective."}));
    EXPECT_EQ(S().Turn.Type, GameType::Review);
    EXPECT_EQ(S().Turn.Phase, GamePhase::GameOver);
    EXPECT_TRUE(S().Turn.MovesLocked);
    EXPECT_TRUE(S().Shown.ReviewView);
    EXPECT_EQ(view.Caption(Control::GameTypeLabel), "Review Game.");
    // The prompt is row 3's description followed by the end-of-game notice and the winner.
    EXPECT_EQ(S().Shown.PromptText, game.Flows().Review.DescribeRow(3) +
                                        "  THIS WAS THE LAST MOVE IN THE GAME.  Black won by White's resignation.");

    // The resigner himself waits for the confirmation.
    view.ClearLog();
    // Reopening the same record as White, the resigner: he is not turned into a review, but waits.
    Answers(Side::White, "whitepw");
    ASSERT_TRUE(Open(record));
    EXPECT_EQ(view.MessageTexts(), std::vector<std::string>{"You chose to resign from this game.  After \r"
                                                            "your opponent confirms the resignation the \r"
                                                            "game will be open for review."});
    // For the resigner the game stays an e-mail game, locked, in phase ResignSent.
    EXPECT_EQ(S().Turn.Type, GameType::Email);
    EXPECT_TURN_END(game, view,
                    {.Phase = GamePhase::ResignSent,
                     .SideToMove = Side::White,
                     .MoveNumber = 4,
                     .ShownRow = 3,
                     .MovesLocked = true,
                     .CanSave = true,
                     .Prompt = "You chose to resign from this game.  After your opponent confirms the resignation "
                               "the game will be open for review.",
                     .Enabled = {{Control::ComputerMoveButton, false}, {Control::ResignButton, false}}});
}

TEST_F(OpenRecord, AReviewCancelledSetsTheGameUpAsBlack) {
    LegalGame legal(4);
    ASSERT_TRUE(legal.Move());
    GameRecord record = EmailRecord(legal.History, GamePhase::GameOver);
    record.Type = GameType::Review;
    // With the side dialog cancelled, the flow falls back to Black and says so before the review
    // message.
    ASSERT_TRUE(Open(record));  // the side dialog is cancelled
    EXPECT_EQ(view.MessageTexts(),
              (std::vector<std::string>{"Setting game up as Black.",
                                        "This is a review of Friday match and \ryou are viewing it from Black's "
                                        "perspective."}));
    EXPECT_EQ(S().Turn.LocalSide, Side::Black);
    EXPECT_EQ(S().Turn.SideToMove, Side::Black);
    // The review opens at the last row: openings at rows 1 and 2, then one half-move at row 3.
    EXPECT_EQ(S().Shown.Row, 3);
}

TEST_F(OpenRecord, TheExampleGameOpensAtItsFirstRow) {
    Answers(Side::White, "");
    // The built-in source is used instead of the clipboard.
    ASSERT_TRUE(game.Flows().OpenRecord.Open(std::string(ExampleGameRecord()), RecordSource::BuiltIn()));
    EXPECT_EQ(S().Shown.Row, 1);
    EXPECT_EQ(S().Turn.Type, GameType::Review);
    EXPECT_EQ(S().Turn.LocalSide, Side::White);
    // A record from the built-in source leaves the save path empty.
    EXPECT_TRUE(S().Saving.SavePath.empty());
    EXPECT_EQ(view.MessageTexts(), std::vector<std::string>{"This is a review of Example Game 1 and \r"
                                                            "you are viewing it from White's perspective."});
}

// ---- Tenders, answers and refusals by e-mail ---------------------------------------------------

class OpenTender : public OpenRecord {
protected:
    void SetUp() override {
        // Calls StartedGame's SetUp directly, then plays the legal game on until a tender can be
        // made.
        StartedGame::SetUp();
        ASSERT_TRUE(legal.PlayUntilTenderPossible());
        // Read before tendering, because the tender passes the turn to the opponent.
        tenderer = legal.ToMove();
        ASSERT_TRUE(legal.Tender());
    }
    // The record opened by the player of `side`.
    void OpenAs(Side side, GamePhase phase) {
        view.ClearLog();
        // Each side is identified by its own password; the log is cleared first, so only this
        // open's messages are seen.
        Answers(side, side == Side::White ? "whitepw" : "blackpw");
        ASSERT_TRUE(Open(EmailRecord(legal.History, phase)));
    }
    // Initialized before SetUp runs, so SetUp can play it straight away.
    LegalGame legal{21};
    Side tenderer = Side::Black;
};

TEST_F(OpenTender, TheTendererWaits) {
    OpenAs(tenderer, GamePhase::TenderPending);
    EXPECT_EQ(view.MessageTexts(), std::vector<std::string>{"You have tendered prisoners for exchange and are waiting\r"
                                                            "for the opponent to respond."});
    // While the tender is pending the move number stays at the last row instead of the next, and
    // no button may end the wait.
    EXPECT_TURN_END(game, view,
                    {.Phase = GamePhase::TenderPending,
                     .SideToMove = Opponent(tenderer),
                     .MoveNumber = legal.Last(),
                     .ShownRow = legal.Last(),
                     .MovesLocked = true,
                     .CanSave = true,
                     .Prompt = "You have tendered prisoners for exchange and are waiting for the opponent to respond.",
                     .Enabled = {{Control::ComputerMoveButton, false},
                                 {Control::ResignButton, false},
                                 {Control::ExchangeRefuseButton, false}}});
    // Only the opponent answers a tender; the tenderer's own state is not answering.
    EXPECT_FALSE(S().Tender.Answering);
}

TEST_F(OpenTender, TheOpponentAnswersOrRefuses) {
    OpenAs(Opponent(tenderer), GamePhase::TenderPending);
    ASSERT_EQ(view.Messages.size(), 1u);
    // Only the start of the message is fixed; the rest depends on the tender.
    EXPECT_EQ(view.Messages[0].Text.rfind("The opponent has tendered prisoners for exchange.   You must exchange\r", 0),
              0u);
    EXPECT_TRUE(S().Tender.Answering);
    EXPECT_EQ(S().Turn.SideToMove, S().Turn.LocalSide);
    EXPECT_FALSE(S().Turn.MovesLocked);
    // The total to match is the tender's points computed from the history at its last row.
    EXPECT_EQ(S().Tender.Total, TenderPoints(legal.History, legal.Last()));
    // Refuse is enabled exactly when the rules of the legal game allow a refusal.
    EXPECT_EQ(view.IsEnabled(Control::ExchangeRefuseButton), legal.MayRefuse());
    EXPECT_EQ(view.IsEnabled(Control::ResignButton), true);
    EXPECT_EQ(view.Caption(Control::ExchangeButton), "Exchange");
    EXPECT_EQ(view.Caption(Control::ExchangeCancelButton), "Reset");
    EXPECT_EQ(S().Shown.PromptText.rfind("Prisoner Exchange.  If the Refuse button is highlighted", 0), 0u);
}

TEST_F(OpenTender, AnExchangeCompletedSeenByBothSides) {
    // The opponent exchanges before either side opens the record.
    ASSERT_TRUE(legal.Answer());
    OpenAs(tenderer, GamePhase::ExchangeDone);
    EXPECT_EQ(view.MessageTexts(),
              std::vector<std::string>{"Your opponent has responded to your exchange.  Since the \r"
                                       "exchange occupied your turn, it is now the opponents turn."});
    EXPECT_EQ(S().Shown.PromptText, "The Prisoner Exchange is now complete -  waiting for opponents next move.");
    EXPECT_TRUE(S().Turn.MovesLocked);

    // The same record opened by the answerer: it is now his move and moves are unlocked.
    OpenAs(Opponent(tenderer), GamePhase::ExchangeDone);
    EXPECT_EQ(view.MessageTexts(),
              std::vector<std::string>{"You previously responded to your opponents exchange and may \r"
                                       "have sent him the game.  In any case, it is now your move."});
    EXPECT_EQ(S().Shown.PromptText, "Prisoner Exchange complete, it is now your move.");
    EXPECT_FALSE(S().Turn.MovesLocked);
    EXPECT_EQ(S().Turn.SideToMove, S().Turn.LocalSide);
    EXPECT_EQ(view.IsEnabled(Control::ResignButton), true);
}

TEST_F(OpenTender, ARefusalGivesTheTendererHisTurnAgain) {
    // The opponent refuses before either side opens the record.
    legal.Refuse();
    OpenAs(tenderer, GamePhase::TenderRefused);
    EXPECT_EQ(view.MessageTexts(),
              std::vector<std::string>{"Your opponent refused your offer of prisoners for exchange.\r"
                                       "It is your turn to offer another amount or make another move."});
    // A refusal hands the turn back: phase Playing, the tenderer to move, next move number.
    EXPECT_TURN_END(game, view,
                    {.Phase = GamePhase::Playing,
                     .SideToMove = tenderer,
                     .MoveNumber = legal.Last() + 1,
                     .ShownRow = legal.Last(),
                     .MovesLocked = false,
                     .CanSave = true,
                     .Prompt = "Prisoner Exchange offer refused.  It is your turn to offer another amount or make "
                               "another move.",
                     .Enabled = {{Control::ComputerMoveButton, false}, {Control::ResignButton, true}}});

    OpenAs(Opponent(tenderer), GamePhase::TenderRefused);
    // The refuser is shown no message, only a waiting prompt, and stays locked in TenderRefused.
    EXPECT_TRUE(view.Messages.empty());
    EXPECT_EQ(S().Shown.PromptText,
              "You refused the opponent's offer of Prisoners for exchange and are waiting for his alternate move.");
    EXPECT_TRUE(S().Turn.MovesLocked);
    EXPECT_EQ(S().Turn.Phase, GamePhase::TenderRefused);
}

// ---- Refusals leave no trace ----------------------------------------------------------------------

class OpenRefused : public OpenRecord {
protected:
    void SetUp() override {
        StartedGame::SetUp();
        // Each refusal test starts from an open e-mail game with two half-moves after the
        // openings, opened as Bert.
        OpenEmailGameAsBert(2);
        // A save path is set, so a refused open that touched the saving state would show in the
        // comparison.
        S().Saving.SavePath = "/games/friday.vor";
        before = Snapshot();
    }
    void ExpectUntouched() {
        // Holds only because the log was cleared after the first open: any drawing or prompt here
        // came from the refused one.
        EXPECT_TRUE(S() == before);
        EXPECT_TRUE(view.Drawings.empty());
        EXPECT_TRUE(view.Prompts.empty());
    }
    GameState before;
};

TEST_F(OpenRefused, TextsThatHoldNoGameToOpen) {
    LegalGame legal(8);
    ASSERT_TRUE(legal.Move());
    const std::string record = WriteGameRecord(EmailRecord(legal.History, GamePhase::Playing, "Other game"));
    std::string noEnd = record;
    // Cuts from the end line to the end of the text.
    noEnd.erase(noEnd.find("endvortgm"));
    std::string damaged = record;
    // Removes the seven characters of the Black player line's marker, which the message reports as
    // a missing line.
    damaged.erase(damaged.find("Bvortpl"), 7);
    // A history whose stacks have a gap: it reads, but fails the position checks.
    PositionArray gap = legal.History;
    // Raising piece 21 to height 5 in the last row leaves a gap below it in its stack.
    gap.back()[21].Height = 5;
    const std::string breach = WriteGameRecord(EmailRecord(gap, GamePhase::Playing, "Other game"));
    // A different game name, so the two records below belong to two games.
    const std::string otherGame = WriteGameRecord(EmailRecord(legal.History, GamePhase::Playing, "Third game"));

    struct Case {
        const char* name;
        std::string text;
        std::string message;
    };
    // The last case's message is matched only by its start; the line number that follows varies
    // with the text.
    const Case cases[] = {
        {"no record at all", "Dear Bert,\r\nsee you on Friday.\r\n", "A Vortana game was not detected."},
        {"a record cut short", noEnd,
         "The game record seems to be incomplete: its end line \"endvortgm\" is missing.  Perhaps the e-mail was "
         "cut short on its way; ask your opponent to send the game again."},
        {"records of two games", record + "\r\n> " + otherGame,
         "The text holds records of more than one game.  Please load or paste the record of one game at a time."},
        // Damage is the text's fault, not the program's: never an error report.
        {"a damaged record", damaged,
         "The game record is damaged: the Black player line is missing.  Ask your opponent to send the game again."},
        {"a record failing the position checks", breach,
         "The game record is damaged: Gap in stack Error.  Ask your opponent to send the game again."},
        {"a damaged record as new as the complete one", record + damaged,
         "The text holds a damaged game record (from line "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        view.ClearLog();
        Answers(Side::White, "whitepw");
        // Every case fails before identification: no dialog is opened and nothing changes.
        EXPECT_FALSE(Open(c.text));
        ASSERT_EQ(view.Messages.size(), 1u);
        EXPECT_EQ(view.Messages[0].Text.rfind(c.message, 0), 0u) << view.Messages[0].Text;
        EXPECT_EQ(view.PlayerInfoDialogs, 0);
        ExpectUntouched();
    }
}

TEST_F(OpenRefused, ACancelledIdentificationOrAWrongPassword) {
    LegalGame legal(8);
    ASSERT_TRUE(legal.Move());
    const GameRecord record = EmailRecord(legal.History, GamePhase::Playing, "Other game");
    // A null dialog callback is taken as Cancel.
    view.OnPlayerInfoDialog = nullptr;  // Cancel
    EXPECT_FALSE(Open(record));
    EXPECT_EQ(view.PlayerInfoDialogs, 1);
    ExpectUntouched();

    // A wrong password keeps the dialog open until the player gives up.
    view.ClearLog();
    // After one failed Ok the callback returns with the dialog still open; the open then fails,
    // leaving everything unchanged.
    view.OnPlayerInfoDialog = [](PlayerInfoDialogModel& m) {
        m.ChooseSide(Side::White);
        m.EditPassword("guess");
        EXPECT_EQ(m.Ok().Message, "The password you have entered is not correct for that player.");
        EXPECT_FALSE(m.Closed());
    };
    EXPECT_FALSE(Open(record));
    ExpectUntouched();
}

TEST_F(OpenRefused, AReplayFindingAsksAndNoKeepsTheGame) {
    LegalGame legal(8);
    ASSERT_TRUE(legal.Move());
    ASSERT_TRUE(legal.Move());
    // Two rows swapped: every row passes the stack checks, but the game is not one the rules allow.
    PositionArray swapped = legal.History;
    // Swapping rows 3 and 4 keeps every row valid on its own but breaks the order of play.
    std::swap(swapped[3], swapped[4]);
    // The stack checks pass, so only a replay of the game can find the problem.
    ASSERT_FALSE(CheckHistory(swapped).has_value());
    const GameRecord record = EmailRecord(swapped, GamePhase::Playing, "Other game");

    Answers(std::nullopt, "blackpw");
    // Queues the answer No to the yes/no question the replay asks.
    view.Answers.push_back(Answer::No);
    EXPECT_FALSE(Open(record));
    ASSERT_EQ(view.Messages.size(), 1u);
    EXPECT_EQ(view.Messages[0].Kind, MessageKind::YesNo);
    EXPECT_EQ(view.Messages[0].Default, Answer::No);
    EXPECT_EQ(view.Messages[0].Text.rfind("This game record may have been damaged or edited.\rHalf-move 3: ", 0), 0u)
        << view.Messages[0].Text;
    EXPECT_NE(view.Messages[0].Text.find("\r\rDo you wish to open it anyway?"), std::string::npos);
    // The question comes before identification, so No refuses the open without asking for a
    // password.
    EXPECT_EQ(view.PlayerInfoDialogs, 0);
    ExpectUntouched();

    view.ClearLog();
    view.Answers.push_back(Answer::Yes);
    // With Yes the open goes ahead, using the password answers set up above.
    EXPECT_TRUE(Open(record));
    EXPECT_EQ(S().Identity.GameName, "Other game");
    EXPECT_EQ(S().GameHistory.size(), swapped.size());
}

// ---- Texts that hold more than one record ------------------------------------------------------

TEST_F(OpenRecord, AReplyQuotingTheOldRecordOpensTheNewest) {
    LegalGame legal(9);
    ASSERT_TRUE(legal.Move());
    const std::string older = WriteGameRecord(EmailRecord(legal.History, GamePhase::Playing));
    ASSERT_TRUE(legal.Move());
    const std::string newer = WriteGameRecord(EmailRecord(legal.History, GamePhase::Playing));
    // Prefixes each CRLF-ended line with "> "; a tail without CRLF is dropped.
    auto quoted = [](const std::string& text) {
        std::string out = "On Friday, Bert wrote:\r\n";
        std::size_t start = 0;
        for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
            out += "> " + text.substr(start, end - start) + "\r\n";
        return out;
    };
    // Both orders: the newer record first, and the quoted older one first.
    const std::string replies[] = {newer + "\r\n" + quoted(older), quoted(older) + "\r\n" + newer};
    for (const std::string& reply : replies) {
        view.ClearLog();
        Answers(std::nullopt, "blackpw");
        ASSERT_TRUE(Open(reply));
        EXPECT_EQ(S().GameHistory.size(), legal.History.size());
        ASSERT_FALSE(view.Messages.empty());
        // The newer record has two half-moves after the two openings: 4 half-moves in all.
        EXPECT_EQ(view.Messages[0].Text.rfind("The text held 2 records of this game (a reply quoting an earlier "
                                              "one).  The newest, with 4 half-moves, from line ",
                                              0),
                  0u)
            << view.Messages[0].Text;
    }
}

// The window opens every reply of the mail corpus (tests/records/corpus) as
// the tool reads it: the newest complete record, or a message that says why
// not, the game on the board untouched.
TEST_F(OpenRecord, EveryMailQuotedReplyOfTheCorpusOpensTheNewestRecordOrSaysWhyNot) {
    const auto contents = [](const std::string& name) {
        // Read in binary, so the carriage returns stay in the text.
        std::ifstream in(std::string(VORTANA_RECORD_CORPUS) + "/" + name, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    };
    std::istringstream manifest(contents("expected.txt"));
    int replies = 0;
    // Each manifest line gives a file, an outcome, and the rest of the line as words; every line
    // counts as one reply.
    for (std::string line; std::getline(manifest, line); ++replies) {
        std::istringstream fields(line);
        std::string file, outcome, words;
        fields >> file >> outcome;
        // For "opens" the words are the expected last row; otherwise, a part of the message the
        // window must show.
        std::getline(fields >> std::ws, words);
        SCOPED_TRACE(file);
        const GameState before = Snapshot();
        view.ClearLog();
        Answers(Side::Black, "ann pw");
        // The file's raw bytes are turned into record text before opening, as the window would
        // read them.
        const bool opened = Open(RecordTextOfBytes(contents(file)));
        // No reply may produce an error report, whether it opens or not.
        for (const auto& message : view.Messages)
            EXPECT_EQ(message.Text.find("An error was encountered"), std::string::npos) << message.Text;
        if (outcome == "opens") {
            ASSERT_TRUE(opened) << (view.Messages.empty() ? "" : view.Messages.back().Text);
            EXPECT_EQ(std::to_string(S().LastHistoryRow()), words);
            EXPECT_EQ(S().Identity.GameName, "Lunch match");
            EXPECT_EQ(S().Turn.LocalSide, Side::Black);
        } else {
            EXPECT_FALSE(opened);
            ASSERT_EQ(view.Messages.size(), 1u);
            EXPECT_NE(view.Messages[0].Text.find(words), std::string::npos) << view.Messages[0].Text;
            EXPECT_TRUE(S() == before);
        }
    }
    // A missing or empty manifest would run no case at all; this count makes that fail.
    EXPECT_GE(replies, 20);
}

TEST_F(OpenRecord, ARecordQuotedByAMailProgramReadsTheSameGame) {
    LegalGame legal(10);
    ASSERT_TRUE(legal.PlayUntilCapture());
    const std::string clean = WriteGameRecord(EmailRecord(legal.History, GamePhase::Playing));
    // Quote marks before every line, blank lines between, the move lines in capitals.
    std::string mailed;
    std::size_t start = 0;
    int line = 0;
    for (std::size_t end; (end = clean.find("\r\n", start)) != std::string::npos; start = end + 2, ++line) {
        std::string text = clean.substr(start, end - start);
        // The first three lines and the end lines keep their case; every other line is
        // upper-cased, so the reader must ignore case there.
        if (line >= 3 && text != "endvortgm" && text.find("endvortcomments") == std::string::npos)
            for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        // Every line is quoted and followed by a quoted blank line.
        mailed += "> " + text + "\r\n>\r\n";
    }
    Answers(std::nullopt, "blackpw");
    ASSERT_TRUE(Open(mailed));
    // Copied before the clean open replaces the state.
    const GameState quotedState = S();
    Answers(std::nullopt, "blackpw");
    ASSERT_TRUE(Open(clean));
    // The quoted and the clean text give the same history, identity and turn set-up.
    EXPECT_TRUE(SameHistory(quotedState.GameHistory, S().GameHistory));
    EXPECT_EQ(quotedState.Identity, S().Identity);
    EXPECT_EQ(quotedState.Turn, S().Turn);
}

}  // namespace
}  // namespace vortana
