// Start New Game: the questions about the game on the board, the new-game
// dialog, and the fresh game set up for the identities and side it fixed.

#include <gtest/gtest.h>

#include "records/Scramble.h"
#include "tests/play/PlaySupport.h"

namespace vortana {
namespace {

using namespace vortana::testing;

// `PlayBlackOpening` plays Black's whole opening on square 0. The second drop stacks onto the
// first, so the onboard dialog is answered with height 2. The handler is removed afterwards so
// later drops are not answered by accident, and the log is cleared.
class NewGame : public StartedGame {
protected:
    void PlayBlackOpening() {
        DragPiece(game, 21, Square(0));
        view.OnOnboardDialog = [](OnboardDialogModel& m) { ChooseHeight(m, 2); };
        DragPiece(game, 22, Square(0));
        view.OnOnboardDialog = nullptr;
        view.ClearLog();
    }
};

// The password is stored scrambled with the game name as the second argument. The creator of an
// email game plays Black and cannot save before opening.
TEST_F(NewGame, AnEmailGameWithItsCreatorBlack) {
    view.OnNewGameDialog = [](NewGameDialogModel& m) {
        m.ChooseEmail();
        m.EditGameName("Tuesday game");
        m.EditYourName("Ann");
        m.EditPassword("Hidden1");
        m.Ok();
    };
    game.Run(Command::StartNewGame);
    EXPECT_EQ(view.NewGameDialogs, 1);
    EXPECT_EQ(S().Identity,
              (GameIdentity{"Tuesday game", "Undefined", "Ann", "Kfoum", ScrambleText("Hidden1", "Tuesday game")}));
    EXPECT_EQ(S().Turn.Type, GameType::Email);
    EXPECT_EQ(S().Turn.LocalSide, Side::Black);
    EXPECT_FALSE(S().Saving.GameSaved);
    EXPECT_EQ(view.Caption(Control::GameNameLabel), "Tuesday game");
    EXPECT_EQ(view.Caption(Control::GameTypeLabel), "Email Opponent");
    EXPECT_TURN_END(
        game, view,
        {.Phase = GamePhase::NewGame,
         .SideToMove = Side::Black,
         .MoveNumber = 1,
         .ShownRow = 1,
         .MovesLocked = false,
         .CanSave = false,
         .Prompt = "It's your move!  Black always goes first and places two pieces in a stack on a "
                   "perimeter square.  Start by dragging one of your pieces to any square around the "
                   "outside of the board.  Since this is an email type game you will need to send your "
                   "completed opening 2-stack move to your opponent.",
         .Enabled = {
             {Control::ComputerMoveButton, false}, {Control::ResignButton, false}, {Control::SaveGameItem, false}}});

    // After his opening the game waits to be sent.
    PlayBlackOpening();
    // Once the opening is complete, moves lock and saving becomes possible, which is the step
    // before the game is sent.
    EXPECT_TRUE(S().Turn.MovesLocked);
    EXPECT_TRUE(S().Saving.CanSave);
    EXPECT_EQ(view.IsEnabled(Control::ComputerMoveButton), false);
}

// An opening already on the board makes the command ask about saving first. Choosing White gives
// Black to the computer, the history is back to its single starting row, and Computer Move is
// enabled.
TEST_F(NewGame, AComputerGameAsWhiteLetsTheComputerOpen) {
    PlayBlackOpening();
    // Queued answers are consumed in order, one for each question the game asks.
    view.Answers.push_back(Answer::No);  // do not save the default game
    view.OnNewGameDialog = [](NewGameDialogModel& m) {
        m.EditYourName("Bob");
        m.ChooseSide(Side::White);
        m.Ok();
    };
    game.Run(Command::StartNewGame);
    EXPECT_EQ(view.MessageTexts(),
              std::vector<std::string>{"Do you wish to save the current game before starting a new one?"});
    EXPECT_EQ(view.Messages[0].Title, "New Vortana Game");
    EXPECT_EQ(S().Identity.WhiteName, "Bob");
    EXPECT_EQ(S().Identity.BlackName, "Computer");
    EXPECT_EQ(S().Turn.LocalSide, Side::White);
    EXPECT_EQ(LastRow(S().GameHistory), 1);
    EXPECT_TURN_END(game, view,
                    {.Phase = GamePhase::NewGame,
                     .SideToMove = Side::Black,
                     .MoveNumber = 1,
                     .ShownRow = 1,
                     .MovesLocked = false,
                     .CanSave = false,
                     .Prompt = "Since you are playing White, the computer gets to make the first move.  The computer "
                               "will open the game by placing two pieces in a stack on an outside square.  Click "
                               "Computer Move when ready.",
                     .Enabled = {{Control::ComputerMoveButton, true}, {Control::ResignButton, false}}});
    // The computer's opening moves the phase to BlackOpened.
    game.Run(Command::ComputerMove);
    EXPECT_EQ(S().Turn.Phase, GamePhase::BlackOpened);
}

// Each way of cancelling must leave the state equal to the snapshot. `NewGameDialogs` counts only
// dialogs actually opened, showing how far each path got.
TEST_F(NewGame, CancelAnywhereLeavesTheGameUntouched) {
    PlayBlackOpening();
    const GameState before = Snapshot();

    // Cancel the question.
    view.Answers.push_back(Answer::Cancel);
    game.Run(Command::StartNewGame);
    EXPECT_EQ(view.NewGameDialogs, 0);
    EXPECT_TRUE(S() == before);

    // Yes, then Cancel in the Save dialog.
    view.Answers.push_back(Answer::Yes);
    // A Yes answer goes to saving; when that is cancelled, the new-game dialog is never opened.
    game.Run(Command::StartNewGame);
    EXPECT_EQ(view.NewGameDialogs, 0);
    EXPECT_TRUE(S() == before);

    // No, then Cancel in the new-game dialog, after trying everything in it.
    view.Answers.push_back(Answer::No);
    // Every choice made in the dialog is discarded on Cancel.
    view.OnNewGameDialog = [](NewGameDialogModel& m) {
        m.ChooseEmail();
        m.EditPassword("x");
        m.ChooseComputer();
        m.ChooseSide(Side::White);
        m.Cancel();
    };
    game.Run(Command::StartNewGame);
    EXPECT_EQ(view.NewGameDialogs, 1);
    EXPECT_TRUE(S() == before);
}

// An exchange left half-done, with its total set and buttons enabled, must not survive a new game.
// The tender state returns to its default and all three exchange buttons are disabled.
TEST_F(NewGame, NothingOfAnExchangeUnderWayStays) {
    S().Tender.Answering = true;
    S().Tender.Total = 7;
    for (Control c : {Control::ExchangeButton, Control::ExchangeCancelButton, Control::ExchangeRefuseButton})
        game.Context().Enable(c, true);
    // Accepting the dialog unchanged gives the default computer game named "Human vs Computer".
    view.OnNewGameDialog = [](NewGameDialogModel& m) { m.Ok(); };
    game.Run(Command::StartNewGame);
    EXPECT_EQ(S().Identity.GameName, "Human vs Computer");
    EXPECT_EQ(S().Tender, TenderState{});
    for (Control c : {Control::ExchangeButton, Control::ExchangeCancelButton, Control::ExchangeRefuseButton})
        EXPECT_EQ(view.IsEnabled(c), false) << ControlName(c);
    // The new game's first drop is an opening, not an answer.
    DragPiece(game, 21, Square(0));
    EXPECT_EQ(S().Turn.Phase, GamePhase::BlackFirstPiece);
}

// With only one opening piece placed, the game cannot be saved, so an OK/Cancel question replaces
// the save question. Cancel keeps everything as it was. OK starts the new game, returning piece 21
// off the board and clearing the first-piece flag.
TEST_F(NewGame, AHalfMadeOpeningIsThrownAwayOnlyWhenThePlayerSaysSo) {
    DragPiece(game, 21, Square(0));
    view.ClearLog();
    const GameState before = Snapshot();
    // The snapshot is taken after the half-opening and the log clear, so only the command's own
    // effects are compared.
    view.Answers.push_back(Answer::Cancel);
    game.Run(Command::StartNewGame);
    ASSERT_EQ(view.Messages.size(), 1u);
    EXPECT_EQ(view.Messages[0].Kind, MessageKind::OKCancel);
    EXPECT_EQ(view.Messages[0].Title, "New Vortana Game");
    EXPECT_EQ(view.Messages[0].Text,
              "The current game is in a state that cannot be saved.\r"
              "Do you wish to throw this game away and start a new game?");
    EXPECT_TRUE(S() == before);

    view.Answers.push_back(Answer::OK);
    view.OnNewGameDialog = [](NewGameDialogModel& m) { m.Ok(); };
    game.Run(Command::StartNewGame);
    EXPECT_EQ(S().Identity.GameName, "Human vs Computer");
    EXPECT_EQ(S().GameHistory[1][21].Square, OffBoard);
    EXPECT_FALSE(S().Move.FirstOpeningPiecePlaced);
}

}  // namespace
}  // namespace vortana
