// Prisoner exchanges: the local player tenders, or answers the opponent's
// tender, against the computer and by e-mail.

#include <gtest/gtest.h>

#include <functional>

#include "tests/play/PlaySupport.h"
#include "tests/support/ScriptedComputer.h"

namespace vortana {
namespace {

using namespace vortana::testing;

// True when the pieces marked MoveTendered in the row are exactly the listed ones. For example,
// {17} passes for a row where only 17 is tendered and fails if 23 is tendered too. Only numbers
// 1..PieceCount are checked, so a listed number outside that range has no effect.
bool TendersOnly(const Position& row, std::initializer_list<int> pieces) {
    for (int p = 1; p <= PieceCount; ++p) {
        bool listed = false;
        for (int q : pieces) listed = listed || q == p;
        // Comparing the two booleans catches both cases: a listed piece left untendered and an
        // unlisted piece that is tendered.
        if ((row[p].MoveType == MoveTendered) != listed) return false;
    }
    return true;
}

// With an empty list this holds only for a row with no tendered piece. It is used to make the
// scripted computer choose an ordinary move.
bool NoTender(const Position& row) { return TendersOnly(row, {}); }

// After the openings Black has taken White's Red (5), Blue (7) and Blue Mask
// (4); White has taken Black's Red (17), and Black's Mute (23) when
// `muteTaken`. `blackLast`: the history ends with Black's half-move (White,
// the computer, to move); otherwise with White's.
PositionArray Prisoners(bool blackLast, bool muteTaken = false) {
    // Capture turns each listed piece into a prisoner of the other side, giving both sides
    // something to tender.
    Position row3 = AfterOpenings();
    for (int p : {5, 7, 4, 17}) Capture(row3, p);
    if (muteTaken) Capture(row3, 23);
    // Black onboards piece 18 on square 12, so row 3 is a real Black half-move and not just the
    // opening position.
    Place(row3, 18, 12, 1);
    row3[18].MoveType = MoveOnboarded;
    // With blackLast the history ends at row 3 and White, the computer, moves next.
    if (blackLast) return HistoryEndingWith({row3});
    Position row4 = row3;
    // Row 4 starts as a copy of row 3, so 18's onboarding mark is cleared. White's onboarding of
    // 11 on square 15 is then the only change in that row.
    row4[18].MoveType = MoveUnchanged;
    Place(row4, 11, 15, 1);
    row4[11].MoveType = MoveOnboarded;
    return HistoryEndingWith({row3, row4});
}

// Each test starts from a loaded, activated game; Arrange then replaces its history with the
// position under test.
class Exchange : public ::testing::Test {
protected:
    void SetUp() override {
        game.Load();
        game.Activate();
    }
    GameState& S() { return game.State(); }
    // The computer (White) tenders Black's Red.
    void ComputerTendersRed() {
        // Arrange with Prisoners(true) leaves White to move, so Computer Move makes the computer's
        // tender.
        Arrange(game, Prisoners(true));
        // Wanted tells the scripted computer which row to pick: here, one whose only tendered
        // piece is Black's Red, 17.
        computer.Wanted = [](const Position& row) { return TendersOnly(row, {17}); };
        view.ClearLog();
        game.Run(Command::ComputerMove);
        // Wanted is cleared, so later Computer Move calls in the same test are not held to the
        // tender.
        computer.Wanted = nullptr;
    }

    FakeView view;
    // The scripted computer is owned by ownComputer and moved into the Game below. `computer`
    // keeps a reference to it so the test can still steer it. Members are initialized in
    // declaration order, so the reference is taken before the move empties ownComputer.
    std::unique_ptr<ScriptedComputer> ownComputer = std::make_unique<ScriptedComputer>();
    ScriptedComputer& computer = *ownComputer;
    // The Game gets its randomness from SeededRandom with a fixed seed of 11.
    Game game{view, std::make_unique<SeededRandom>(11), std::move(ownComputer)};
};

TEST_F(Exchange, AComputerTenderWaitsForTheAnswerInTheHistory) {
    ComputerTendersRed();
    // The tender is a row of its own: row 4 holds it while the answer is awaited.
    ASSERT_EQ(LastRow(S().GameHistory), 4);
    EXPECT_EQ(S().GameHistory[4][17].MoveType, MoveTendered);
    // The Red alone answers 5 exactly: the tender may not be refused.
    EXPECT_TURN_END(game, view,
                    {.Phase = GamePhase::TenderPending,
                     .SideToMove = Side::White,
                     .MoveNumber = 4,
                     .ShownRow = 4,
                     .MovesLocked = false,
                     .CanSave = false,
                     .Prompt = "The computer has tendered the following prisoners for exchange: Red(5 points)  Total = "
                               "5.  If you have an equal or lessor point value you must exchange prisoners.  You can "
                               "always give a greater point value if you wish.  Drag pieces to your Tender box, click "
                               "Exchange when done.",
                     .Enabled = {{Control::ExchangeButton, false},
                                 {Control::ExchangeCancelButton, false},
                                 {Control::ExchangeRefuseButton, false},
                                 {Control::ComputerMoveButton, false},
                                 {Control::ResignButton, true}}});
    // PreviousPhase keeps the phase the game was in before the tender, here Playing.
    EXPECT_EQ(S().Turn.PreviousPhase, GamePhase::Playing);
    EXPECT_TRUE(S().Tender.Answering);
    // Total is the tendered points: the Red alone, 5.
    EXPECT_EQ(S().Tender.Total, 5);
    EXPECT_EQ(S().Tender.TenderPosition[17].MoveType, MoveTendered);
    EXPECT_EQ(view.Caption(Control::ExchangeButton), "Exchange");
    EXPECT_EQ(view.Caption(Control::ExchangeCancelButton), "Reset");
    // Slot 1 of the lost-prisoner captions names the tendered piece and its points.
    EXPECT_EQ(view.Caption(Control::LostPrisonerCaption, 1), "Red\r5 point(s)");
    EXPECT_TRUE(view.Visible[std::make_pair(Control::LostPrisonerCaption, 1)]);
    EXPECT_FALSE(S().Shown.ReviewView);

    // Neither Computer Move nor Do Move Over can take the tender's place.
    view.ClearLog();
    // Computer Move adds no row while the tender waits for an answer.
    game.Run(Command::ComputerMove);
    EXPECT_EQ(LastRow(S().GameHistory), 4);
    // Do Move Over is refused with a message and leaves the tender row in place.
    game.Run(Command::DoMoveOver);
    EXPECT_EQ(view.MessageTexts(), std::vector<std::string>{"Your opponent's move can't be undone."});
    EXPECT_EQ(LastRow(S().GameHistory), 4);
    // Nor can Refuse while it is disabled.
    game.Run(Command::RefuseExchange);
    EXPECT_EQ(LastRow(S().GameHistory), 4);
    EXPECT_EQ(S().Turn.Phase, GamePhase::TenderPending);
}

TEST_F(Exchange, TheAnswerReplacesTheComputersTenderRow) {
    ComputerTendersRed();
    view.ClearLog();
    // Dropping the Blue Mask in the Tender box enables Exchange before anything is committed.
    DragPiece(game, 4, TenderBox());
    EXPECT_EQ(view.IsEnabled(Control::ExchangeButton), true);
    EXPECT_EQ(view.Caption(Control::HeldPrisonerCaption, 1), "Blue Mask\r8 point(s)");  // held in piece order: 4, 5, 7
    // The answer is written into row 4 itself, turning the tender row into the exchange row
    // instead of adding row 5.
    game.Run(Command::Exchange);
    EXPECT_TRUE(view.Messages.empty());
    ASSERT_EQ(LastRow(S().GameHistory), 4);
    const Position& row = S().GameHistory[4];
    // Both traded pieces become MoveTenderReturned and MoveAnswerReturned and lose their prisoner
    // marks, while the Red (5) that was not offered stays a prisoner.
    EXPECT_EQ(row[17].MoveType, MoveTenderReturned);
    EXPECT_EQ(row[17].Prisoner, NotPrisoner);
    EXPECT_EQ(row[4].MoveType, MoveAnswerReturned);
    EXPECT_EQ(row[4].Prisoner, NotPrisoner);
    // The returned Blue Mask has its Revealed value reset to 0.
    EXPECT_EQ(row[4].Revealed, 0);
    EXPECT_EQ(row[5].Prisoner, 5);
    EXPECT_TURN_END(
        game, view,
        {.Phase = GamePhase::ExchangeDone,
         .SideToMove = Side::Black,
         .MoveNumber = 5,
         .ShownRow = 4,
         .MovesLocked = false,
         .CanSave = true,
         .Prompt = "The exchange is now complete.  You responded with:  Blue Mask(8 points), for a grand "
                   "total of 8 points.  It is now your turn.",
         .Enabled = {
             {Control::ResignButton, true}, {Control::ExchangeButton, false}, {Control::ExchangeCancelButton, false}}});
    EXPECT_FALSE(S().Tender.Answering);
    EXPECT_FALSE(S().Saving.GameSaved);
    // After the exchange every piece can be dragged again.
    for (int piece = 1; piece <= PieceCount; ++piece) EXPECT_TRUE(view.Draggable[piece]) << piece;
    // The Red that came back is in Black's reserve, which is why it can be onboarded next.
    EXPECT_TRUE(S().WorkingPosition[17].InReserve());
    EXPECT_TRUE(view.Drawings.back().HidePrisonerCaptions);
    // CheckHistory finds nothing wrong with the rewritten history.
    EXPECT_FALSE(CheckHistory(S().GameHistory).has_value());

    // The player moves on.
    DragPiece(game, 17, Square(6));
    EXPECT_EQ(LastRow(S().GameHistory), 5);
    EXPECT_EQ(S().GameHistory[5][17].MoveType, MoveOnboarded);
}

// Black holds White's Blue Mask (8 points), Red (5) and Blue (4) against a tender of 5. The 8 and
// the 5 are accepted and the 4 is turned down; the message names 4 points as too low.
TEST_F(Exchange, AnAnswerIsAcceptedWhenWorthTheTenderOrTheClosestBelow) {
    struct Case {
        int piece;
        bool accepted;
    };
    for (const Case& c : {Case{4, true}, Case{5, true}, Case{7, false}}) {
        SCOPED_TRACE(c.piece);
        // Each case builds the game afresh through ComputerTendersRed, since Arrange replaces the
        // history left by the previous case.
        ComputerTendersRed();
        view.ClearLog();
        DragPiece(game, c.piece, TenderBox());
        game.Run(Command::Exchange);
        if (c.accepted) {
            EXPECT_TRUE(view.Messages.empty());
            EXPECT_EQ(S().GameHistory[4][c.piece].MoveType, MoveAnswerReturned);
            EXPECT_EQ(S().Turn.Phase, GamePhase::ExchangeDone);
            continue;
        }
        EXPECT_EQ(view.MessageTexts(),
                  std::vector<std::string>{
                      "The point value you offered is too low.  Please offer a value higher than 4 points."});
        // After a refused answer the tender row stays as it was.
        EXPECT_EQ(S().GameHistory[4][17].MoveType, MoveTendered);
        EXPECT_EQ(S().Turn.Phase, GamePhase::TenderPending);
        EXPECT_TRUE(S().Tender.Answering);
        // PendingPosition goes back to the tender position, which takes the rejected piece out of
        // the box.
        EXPECT_EQ(S().PendingPosition, S().Tender.TenderPosition);
        // Exchange and Reset are disabled again, and the Blue is draggable once more.
        EXPECT_EQ(view.IsEnabled(Control::ExchangeButton), false);
        EXPECT_EQ(view.IsEnabled(Control::ExchangeCancelButton), false);
        EXPECT_TRUE(view.Draggable[7]);
        EXPECT_FALSE(view.Visible[std::make_pair(Control::HeldPrisonerCaption, 2)]);
        // A second try with the Red is accepted.
        view.ClearLog();
        DragPiece(game, 5, TenderBox());
        game.Run(Command::Exchange);
        EXPECT_TRUE(view.Messages.empty());
        EXPECT_EQ(S().GameHistory[4][5].MoveType, MoveAnswerReturned);
        // After the Red is accepted on the second try, the Blue (7) is still a prisoner.
        EXPECT_EQ(S().GameHistory[4][7].Prisoner, 7);
    }
}

TEST_F(Exchange, ResetBringsBackTheTenderPosition) {
    ComputerTendersRed();
    DragPiece(game, 5, TenderBox());
    DragPiece(game, 7, TenderBox());
    ASSERT_FALSE(view.Draggable[5]);
    view.ClearLog();
    game.Run(Command::CancelExchange);
    // Reset empties the pending position entirely, to a default Position.
    EXPECT_EQ(S().PendingPosition, Position{});
    EXPECT_EQ(view.IsEnabled(Control::ExchangeButton), false);
    EXPECT_EQ(view.IsEnabled(Control::ExchangeCancelButton), false);
    // The offered pieces and the tendered Red can all be dragged again, and every held-prisoner
    // caption is hidden.
    for (int piece : {4, 5, 7, 17}) EXPECT_TRUE(view.Draggable[piece]) << piece;
    for (int i = 1; i <= 6; ++i) EXPECT_FALSE(view.Visible[std::make_pair(Control::HeldPrisonerCaption, i)]);
    ASSERT_FALSE(view.Drawings.empty());
    const PositionDrawing& drawing = view.Drawings.back();
    // The tendered Red is still drawn among the lost prisoners, with its caption.
    EXPECT_EQ(drawing.Pieces[17].Place, PiecePlace::LostPrisoner);
    EXPECT_EQ(drawing.LostCaptions[1], "Red\r5 point(s)");
    EXPECT_EQ(S().Turn.Phase, GamePhase::TenderPending);
    EXPECT_TRUE(S().Tender.Answering);
    // Reset posts no new prompt.
    EXPECT_TRUE(view.Prompts.empty());

    // An answer made after Reset is accepted as usual.
    DragPiece(game, 5, TenderBox());
    game.Run(Command::Exchange);
    EXPECT_EQ(S().Turn.Phase, GamePhase::ExchangeDone);
    EXPECT_EQ(S().GameHistory[4][7].Prisoner, 7);
}

TEST_F(Exchange, ARefusedComputerTenderLeavesTheHistoryAndTheComputerChoosesAgain) {
    // White holds only Black's Mute (1 point); Black holds White's Ace (21).
    Position row3 = AfterOpenings();
    // White's only prisoner is Black's Mute, 23, and Black's only prisoner is White's Ace, 1.
    Capture(row3, 23);
    Capture(row3, 1);
    Place(row3, 18, 12, 1);
    row3[18].MoveType = MoveOnboarded;
    Arrange(game, HistoryEndingWith({row3}));
    computer.Wanted = [](const Position& row) { return TendersOnly(row, {23}); };
    game.Run(Command::ComputerMove);
    ASSERT_EQ(LastRow(S().GameHistory), 4);
    // Refuse is enabled because Black's only prisoner, the Ace, is worth more than the tendered
    // Mute.
    EXPECT_EQ(view.IsEnabled(Control::ExchangeRefuseButton), true);

    view.ClearLog();
    game.Run(Command::RefuseExchange);
    // Refusing removes the tender row: the history is back to row 3, and it is still White's move
    // 4.
    EXPECT_EQ(LastRow(S().GameHistory), 3);
    EXPECT_TURN_END(game, view,
                    {.Phase = GamePhase::TenderRefused,
                     .SideToMove = Side::White,
                     .MoveNumber = 4,
                     .ShownRow = 3,
                     .MovesLocked = false,
                     .CanSave = true,
                     .Prompt = "You chose to Refuse the computer's offer for exchanging prisoners.  The computer will "
                               "now select another move.  Click Computer Move when ready.",
                     .Enabled = {{Control::ComputerMoveButton, true},
                                 {Control::ResignButton, false},
                                 {Control::ExchangeRefuseButton, false}}});
    EXPECT_EQ(S().Turn.PreviousPhase, GamePhase::TenderPending);
    EXPECT_FALSE(view.Visible[std::make_pair(Control::LostPrisonerCaption, 1)]);
    // The refused Mute is back to MoveUnchanged in the working position.
    EXPECT_EQ(S().WorkingPosition[23].MoveType, MoveUnchanged);
    EXPECT_TRUE(view.Messages.empty());

    // This time the computer must choose a row without any tender.
    computer.Wanted = NoTender;
    game.Run(Command::ComputerMove);
    EXPECT_EQ(LastRow(S().GameHistory), 4);
    // Only that ordinary move advances the turn, to Black's move 5.
    EXPECT_EQ(S().Turn.MoveNumber, 5);
    EXPECT_EQ(S().Turn.SideToMove, Side::Black);
    EXPECT_EQ(S().Turn.Phase, GamePhase::Playing);
    EXPECT_FALSE(S().Tender.Answering);
    EXPECT_FALSE(CheckHistory(S().GameHistory).has_value());
}

TEST_F(Exchange, AgainstTheComputerTenderAndAnswerMakeOneRow) {
    // Here Black tenders against the computer; the history ends with White's move, so it is
    // Black's turn.
    Arrange(game, Prisoners(false));
    view.ClearLog();
    DragPiece(game, 4, TenderBox());
    // The button reads "Tender" when the player makes the offer, and "Exchange" when he answers
    // one.
    ASSERT_EQ(view.Caption(Control::ExchangeButton), "Tender");
    game.Run(Command::Exchange);
    // The computer's answer goes into the same row as the tender, so one row, 5, holds the whole
    // exchange.
    ASSERT_EQ(LastRow(S().GameHistory), 5);
    const Position& row = S().GameHistory[5];
    // Black's Blue Mask (4) is the tendered piece and the computer answers with Black's Red (17),
    // as the prompt names it.
    EXPECT_EQ(row[4].MoveType, MoveTenderReturned);
    EXPECT_EQ(row[17].MoveType, MoveAnswerReturned);
    EXPECT_TURN_END(
        game, view,
        {.Phase = GamePhase::Playing,
         .SideToMove = Side::White,
         .MoveNumber = 6,
         .ShownRow = 5,
         .MovesLocked = false,
         .CanSave = true,
         .Prompt = "The computer's response to your exchange was:  Red(5 points),  -- Total Value = 5.  It "
                   "is now the computer's turn.  Click Computer Move when ready.",
         .Enabled = {
             {Control::ComputerMoveButton, true}, {Control::ResignButton, false}, {Control::ExchangeButton, false}}});
    // The tendered piece can be dragged again once the exchange is complete.
    EXPECT_TRUE(view.Draggable[4]);
    EXPECT_FALSE(CheckHistory(S().GameHistory).has_value());
}

// The computer answers at the game's level; a level that refuses gives the
// tender back, and the player's turn goes on.
TEST_F(Exchange, AComputerThatRefusesLeavesThePlayerToMoveAgain) {
    // The level is set so the test can check that the computer is asked to answer at this level.
    S().Turn.Level = ComputerLevel::Expert;
    Arrange(game, Prisoners(false));
    // RefusesTenders makes the scripted computer turn down any tender it is allowed to refuse.
    computer.RefusesTenders = true;
    DragPiece(game, 7, TenderBox());  // a Blue (4 points) against the Red (5) he holds: refusable
    view.ClearLog();
    game.Run(Command::Exchange);
    // AnswerLevels records one answer request, made at Expert level.
    EXPECT_EQ(computer.AnswerLevels, std::vector<ComputerLevel>{ComputerLevel::Expert});
    // A refused tender adds no row; the history still ends at 4.
    EXPECT_EQ(LastRow(S().GameHistory), 4);
    EXPECT_EQ(view.MessageTexts(), std::vector<std::string>{"Your opponent refused your offer of prisoners for "
                                                            "exchange.\rIt is your turn to offer another amount or "
                                                            "make another move."});
    EXPECT_TURN_END(game, view,
                    {.Phase = GamePhase::Playing,
                     .SideToMove = Side::Black,
                     .MoveNumber = 5,
                     .ShownRow = 4,
                     .MovesLocked = false,
                     .CanSave = true,
                     .Prompt = "Prisoner Exchange offer refused.  It is your turn to offer another amount or make "
                               "another move.",
                     .Enabled = {{Control::ComputerMoveButton, false},
                                 {Control::ExchangeButton, false},
                                 {Control::ExchangeCancelButton, false}}});
    // The box is emptied: the pending position is cleared and the Blue can be dragged again.
    EXPECT_EQ(S().PendingPosition, Position{});
    EXPECT_TRUE(view.Draggable[7]);
    for (int slot = 1; slot <= 6; ++slot)
        EXPECT_FALSE(view.Visible[std::make_pair(Control::HeldPrisonerCaption, slot)]) << slot;

    // He offers more, which the computer may not refuse: the exchange is made.
    DragPiece(game, 4, TenderBox());  // the Blue Mask (8 points)
    // The Blue Mask's 8 points exceed the Red's 5, so the computer does not refuse this one.
    game.Run(Command::Exchange);
    ASSERT_EQ(LastRow(S().GameHistory), 5);
    // The exchange takes row 5, with the Blue Mask marked as returned.
    EXPECT_EQ(S().GameHistory[5][4].MoveType, MoveTenderReturned);
    EXPECT_EQ(S().Turn.SideToMove, Side::White);
    EXPECT_FALSE(CheckHistory(S().GameHistory).has_value());
}

TEST_F(Exchange, CancelledTenderAndATenderLeftForAMove) {
    Arrange(game, Prisoners(false));
    DragPiece(game, 4, TenderBox());
    view.ClearLog();
    // Cancel empties the box and leaves it the player's move, with saving still allowed.
    game.Run(Command::CancelExchange);
    EXPECT_EQ(S().PendingPosition, Position{});
    EXPECT_EQ(S().Shown.PromptText, "You canceled the exchange, it is your move.");
    EXPECT_EQ(view.IsEnabled(Control::ExchangeButton), false);
    EXPECT_EQ(view.IsEnabled(Control::ExchangeCancelButton), false);
    EXPECT_TRUE(view.Draggable[4]);
    EXPECT_FALSE(view.Visible[std::make_pair(Control::HeldPrisonerCaption, 3)]);
    EXPECT_TRUE(S().Saving.CanSave);
    // Cancelling adds no row.
    EXPECT_EQ(LastRow(S().GameHistory), 4);

    // Prisoners put in the box, then a move instead: a cancelled move keeps
    // the tender as it was, a completed one ends it.
    DragPiece(game, 5, TenderBox());
    // The tender in the box is kept aside, to compare after the move dialog is dismissed.
    const Position tender = S().PendingPosition;
    // This drag opens a move dialog. As the test shows, the move is not made there, and the tender
    // in the box is untouched.
    DragPiece(game, 18, Square(13));
    EXPECT_EQ(view.MoveDialogs, 1);
    EXPECT_EQ(S().PendingPosition, tender);
    EXPECT_EQ(view.IsEnabled(Control::ExchangeButton), true);
    // A completed half-move adds row 5 and clears the tender: Exchange and Reset are disabled, and
    // the Red can be dragged again.
    DragPiece(game, 24, Square(6));
    EXPECT_EQ(LastRow(S().GameHistory), 5);
    EXPECT_EQ(view.IsEnabled(Control::ExchangeButton), false);
    EXPECT_EQ(view.IsEnabled(Control::ExchangeCancelButton), false);
    EXPECT_TRUE(view.Draggable[5]);
    EXPECT_FALSE(view.Visible[std::make_pair(Control::HeldPrisonerCaption, 1)]);
    // Nothing is left to tender.
    game.Run(Command::Exchange);
    EXPECT_EQ(LastRow(S().GameHistory), 5);
}

TEST_F(Exchange, ByEmailTheTenderIsSentAndTheAnswerComesBack) {
    // In an e-mail game the tender cannot be answered on the spot, so it is sent as a row of its
    // own.
    Arrange(game, Prisoners(false), GameType::Email);
    S().Identity.WhiteName = "Alice";
    view.ClearLog();
    DragPiece(game, 4, TenderBox());
    DragPiece(game, 7, TenderBox());
    game.Run(Command::Exchange);
    ASSERT_EQ(LastRow(S().GameHistory), 5);
    // Both offered pieces are marked MoveTendered in row 5 and in the working position.
    EXPECT_EQ(S().GameHistory[5][4].MoveType, MoveTendered);
    EXPECT_EQ(S().GameHistory[5][7].MoveType, MoveTendered);
    EXPECT_EQ(S().WorkingPosition[4].MoveType, MoveTendered);
    // The turn passes to White, but the move number stays at 5 because the tender does not
    // complete a half-move.
    EXPECT_EQ(S().Turn.MoveNumber, 5);
    EXPECT_EQ(S().Turn.SideToMove, Side::White);
    EXPECT_EQ(S().Turn.Phase, GamePhase::TenderPending);
    // Moves are locked and the game is marked unsaved until it is sent.
    EXPECT_TRUE(S().Turn.MovesLocked);
    EXPECT_EQ(view.MessageTexts(),
              std::vector<std::string>{"You have tendered prisoners for exchange.  \rSend the game to your opponent."});
    EXPECT_EQ(S().Shown.PromptText,
              "You have tendered prisoners for exchange.  You should now send the game to your opponent.  He will "
              "respond to or refuse the exchange.  After he responds to the exchange it will be his turn.");
    EXPECT_EQ(view.IsEnabled(Control::ExchangeButton), false);
    EXPECT_EQ(view.IsEnabled(Control::ResignButton), false);
    EXPECT_TRUE(S().Saving.CanSave);
    EXPECT_FALSE(S().Saving.GameSaved);
}

TEST_F(Exchange, ByEmailTheLocalPlayerAnswersOrRefuses) {
    // White, the distant player, tendered Black's Mute (1); Black holds White's Ace (21).
    Position row3 = AfterOpenings();
    Capture(row3, 23);
    Capture(row3, 1);
    Place(row3, 18, 12, 1);
    row3[18].MoveType = MoveOnboarded;
    Position row4 = row3;
    row4[18].MoveType = MoveUnchanged;
    row4[23].MoveType = MoveTendered;
    // The same received tender is answered in one pass and refused in the other. Arrange rebuilds
    // the game each time, so the first pass does not affect the second.
    for (bool refuse : {false, true}) {
        SCOPED_TRACE(refuse);
        Arrange(game, HistoryEndingWith({row3, row4}), GameType::Email);
        // The turn is set as it stands while White's tender awaits Black's answer.
        S().Turn.SideToMove = Side::White;
        S().Turn.Phase = GamePhase::TenderPending;
        S().Turn.MoveNumber = 4;  // the tender's row: its half-move is not complete
        // The working position is loaded from row 3, the row before the tender, so the tendered
        // Mute is not yet marked.
        LoadWorkingPosition(S().GameHistory, 3, S().WorkingPosition, S().Sides());
        // OpenTenderForAnswer is called directly. Here it returns 1, arms answering and enables
        // Refuse.
        EXPECT_EQ(game.Flows().Exchange.OpenTenderForAnswer(), 1);
        EXPECT_TRUE(S().Tender.Answering);
        EXPECT_EQ(view.IsEnabled(Control::ExchangeRefuseButton), true);
        view.ClearLog();
        if (refuse) {
            game.Run(Command::RefuseExchange);
            // Refusing removes White's tender row. The move number stays at 4 and moves are locked
            // until the game is sent back.
            EXPECT_EQ(LastRow(S().GameHistory), 3);
            EXPECT_EQ(S().Turn.MoveNumber, 4);
            EXPECT_EQ(S().Turn.Phase, GamePhase::TenderRefused);
            EXPECT_TRUE(S().Turn.MovesLocked);
            EXPECT_EQ(view.MessageTexts(),
                      std::vector<std::string>{"You have chosen to Refuse your opponent's offer of prisoners\rfor "
                                               "exchange.  You should now send the game to your opponent."});
            EXPECT_EQ(S().Shown.PromptText,
                      "You have chosen to Refuse your opponent's offer of prisoners for exchange.  You should now send "
                      "the game to your opponent.");
            continue;
        }
        // Black answers with the Ace (21 points) against the Mute's 1.
        DragPiece(game, 1, TenderBox());
        game.Run(Command::Exchange);
        // The answer rewrites row 4 instead of adding a row.
        ASSERT_EQ(LastRow(S().GameHistory), 4);
        EXPECT_EQ(S().GameHistory[4][1].MoveType, MoveAnswerReturned);
        EXPECT_EQ(S().GameHistory[4][23].MoveType, MoveTenderReturned);
        // The exchange used up White's move, so it is Black's turn at move 5.
        EXPECT_EQ(S().Turn.MoveNumber, 5);
        EXPECT_EQ(S().Turn.SideToMove, Side::Black);
        EXPECT_EQ(view.MessageTexts(),
                  std::vector<std::string>{
                      "The Prisoner Exchange is now complete.  You should send the\rgame to your opponent now.  The "
                      "Exchange consumed his move so\rit is next your turn to make a move.  When your next move is\r"
                      "complete send the game to your opponent again."});
        EXPECT_EQ(S().Shown.PromptText,
                  "The exchange is now complete.  You responded with:  Ace(21 points), for a grand total of 21 "
                  "points.  You can send the game to your opponent now or wait till you make your next move and then "
                  "send the game.  If you do that then the game will include both your response to his prisoner "
                  "tender and your next move.");
    }
}

}  // namespace
}  // namespace vortana
