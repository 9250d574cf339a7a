// The board drop, Computer Move, resignation and Do Move Over, played through
// the same entry points the window uses.

#include <gtest/gtest.h>

#include "tests/play/PlaySupport.h"
#include "tests/support/ScriptedComputer.h"

namespace vortana {
namespace {

using namespace vortana::testing;

// Reminder shown while Black's opening waits for its second piece; it is shared because both the
// fixture tests and the ordering test expect the same text.
const char* const OnboardSecond =
    "Now onboard your second piece to that same square to complete the opening 2-stack sequence.";

// Each test starts from a loaded, activated game in which the player is Black, with the view's log
// emptied so assertions see only what the test itself triggers.
class TurnFlow : public ::testing::Test {
protected:
    void SetUp() override { Start(Side::Black); }
    // The sides are set after Load and before Activate, so the activated game starts from them.
    // ClearLog afterwards drops whatever start-up wrote to the view. Tests call this again with
    // Side::White to replay the start as White.
    void Start(Side localSide) {
        game.Load();
        S().Turn.LocalSide = localSide;
        S().Turn.OpponentSide = Opponent(localSide);
        game.Activate();
        view.ClearLog();
    }
    // Returns a reference, so tests can read the game's state and also overwrite fields of it
    // directly.
    GameState& S() { return game.State(); }
    // Black opens with two Mutes on square 0 and the computer answers.
    void PlayOpenings() {
        // The first drop goes to an empty square and needs no dialog. The second lands on piece
        // 21, so the dialog handler picks height 2 and 22 goes on top. The handler is reset
        // afterwards, so later drops into a stack see the dialog closed unless a test sets its
        // own. Computer Move then plays White's opening.
        DragPiece(game, 21, Square(0));
        view.OnOnboardDialog = [](OnboardDialogModel& m) { ChooseHeight(m, 2); };
        DragPiece(game, 22, Square(0));
        view.OnOnboardDialog = nullptr;
        game.Run(Command::ComputerMove);
        // Move 1 is Black's opening and move 2 is White's, so 3 means Black's first ordinary
        // half-move is due.
        ASSERT_EQ(S().Turn.MoveNumber, 3);
        view.ClearLog();
    }

    // Declared before game because members are built in declaration order, and game is built
    // holding this view.
    FakeView view;
    // A fixed seed makes the computer's openings and replies the same on every run, which tests
    // relying on particular squares need.
    Game game{view, std::make_unique<SeededRandom>(7)};
};

TEST_F(TurnFlow, BlackOpeningTakesTwoDropsOnOnePerimeterSquare) {
    // Piece 13 dropped on square 5 is refused with a message, returned with its red face, and row
    // 1 leaves it off the board.
    DragPiece(game, 13, Square(5));
    EXPECT_EQ(view.MessageTexts(),
              std::vector<std::string>{"The opening sequence should be an Onboard to a Perimeter square."});
    EXPECT_EQ(view.PutBacks, (std::vector<PieceFace>{{13, Face::Red}}));
    EXPECT_EQ(S().Turn.Phase, GamePhase::NewGame);
    EXPECT_EQ(S().GameHistory[1][13].Square, OffBoard);

    view.ClearLog();
    // The first opening piece is written into row 1 at once, at height 1. Saving and copying stay
    // off until the 2-stack is complete.
    DragPiece(game, 17, Square(0));
    EXPECT_EQ(view.MessageTexts(), std::vector<std::string>{OnboardSecond});
    EXPECT_EQ(S().Shown.PromptText, "Onboard second piece of Black's opening 2-stack.");
    EXPECT_EQ(LastRow(S().GameHistory), 1);
    EXPECT_EQ(S().GameHistory[1][17].Square, 0);
    EXPECT_EQ(S().GameHistory[1][17].Height, 1);
    EXPECT_EQ(S().GameHistory[1][17].MoveType, MoveOpening);
    EXPECT_EQ(S().Turn.Phase, GamePhase::BlackFirstPiece);
    EXPECT_EQ(S().Turn.PreviousPhase, GamePhase::NewGame);
    EXPECT_TRUE(S().Move.FirstOpeningPiecePlaced);
    EXPECT_FALSE(S().Saving.CanSave);
    EXPECT_EQ(view.IsEnabled(Control::CopyGameItem), false);

    // Another square, or the first piece once more, is no second piece.
    view.ClearLog();
    // Two refusals in a row, each with its own message. The one on square 0 is refused even though
    // that square holds a stack, so no onboard dialog opens.
    DragPiece(game, 21, Square(3));
    DragPiece(game, 17, Square(0));
    EXPECT_EQ(view.MessageTexts(),
              (std::vector<std::string>{"The second piece must be onboarded to the same square as the first one.",
                                        OnboardSecond}));
    EXPECT_EQ(view.OnboardDialogs, 0);

    // The dialog closed by its title bar: nothing happens.
    view.ClearLog();
    // No dialog handler is set, so the dialog ends as if closed by its title bar. The piece goes
    // back with its blank face, and history and move number stay as in this snapshot.
    const GameState before = S();
    DragPiece(game, 21, Square(0));
    EXPECT_EQ(view.OnboardDialogs, 1);
    EXPECT_EQ(view.PutBacks, (std::vector<PieceFace>{{21, Face::Blank}}));
    EXPECT_EQ(S().GameHistory, before.GameHistory);
    EXPECT_EQ(S().Move.OnboardHeight, 0);
    EXPECT_EQ(S().Turn.MoveNumber, 1);

    // Slid in under the first piece.
    view.OnOnboardDialog = [](OnboardDialogModel& m) {
        EXPECT_EQ(m.StackHeight(), 1);
        ChooseHeight(m, 1);
    };
    DragPiece(game, 21, Square(0));
    const Position& row = S().GameHistory[1];
    EXPECT_EQ(LastRow(S().GameHistory), 1);
    EXPECT_EQ(row[21].Height, 1);
    EXPECT_EQ(row[21].MoveType, MoveOpening);
    EXPECT_EQ(row[17].Height, 2);
    // Both halves of the opening share row 1, so the row count stays 1 while the move number
    // becomes 2 and White is to move. Resign is off during the openings.
    EXPECT_TURN_END(game, view,
                    {.Phase = GamePhase::BlackOpened,
                     .SideToMove = Side::White,
                     .MoveNumber = 2,
                     .ShownRow = 1,
                     .MovesLocked = false,
                     .CanSave = true,
                     .Prompt = "It is now the computer's turn to make its opening 2-stack.  Click the Computer Move "
                               "button when ready.",
                     .Enabled = {{Control::ComputerMoveButton, true}, {Control::ResignButton, false}}});
    EXPECT_EQ(S().Turn.PreviousPhase, GamePhase::BlackFirstPiece);
    EXPECT_FALSE(S().Move.FirstOpeningPiecePlaced);
    EXPECT_FALSE(S().Saving.GameSaved);
}

TEST_F(TurnFlow, ComputerOpensForBlackAndWhiteAnswersOnAnotherSquare) {
    // Replays the start with the player as White, so the single Computer Move below plays Black's
    // whole opening.
    Start(Side::White);
    game.Run(Command::ComputerMove);
    int opened = 0;
    int square = OffBoard;
    // Pieces 13 to 24 are the ones this test scans for Black's opening. Exactly two should be
    // marked as opening, and the last one found gives Black's square.
    for (int p = 13; p <= 24; ++p) {
        if (S().GameHistory[1][p].MoveType == MoveOpening) {
            ++opened;
            square = S().GameHistory[1][p].Square;
        }
    }
    EXPECT_EQ(opened, 2);
    EXPECT_EQ(LastRow(S().GameHistory), 1);
    EXPECT_TURN_END(game, view,
                    {.Phase = GamePhase::BlackOpened,
                     .SideToMove = Side::White,
                     .MoveNumber = 2,
                     .ShownRow = 1,
                     .MovesLocked = false,
                     .CanSave = true,
                     .Prompt = "Now it's your turn to assemble your opening 2-stack.  Start by dragging a piece to an "
                               "outside square.",
                     .Enabled = {{Control::ComputerMoveButton, false}, {Control::ResignButton, false}}});
    EXPECT_TRUE(S().Shown.InputReady);
    // The progress bar's last report is the pair (0, 0).
    EXPECT_EQ(view.Progress.back(), std::make_pair(0, 0));

    // Pressing again on White's turn only says so.
    view.ClearLog();
    // A second Computer Move while White must open only shows a message and writes no row.
    game.Run(Command::ComputerMove);
    EXPECT_EQ(view.MessageTexts(), std::vector<std::string>{"It's your turn to place your opening two stack."});
    EXPECT_EQ(LastRow(S().GameHistory), 1);

    const char* refusal = "The opening sequence for White is an Onboard to a Perimeter square not occupied by Black.";
    view.ClearLog();
    // Both Black's own square and square 6 are refused with the same text, and nothing is
    // recorded.
    DragPiece(game, 9, Square(square));
    DragPiece(game, 9, Square(6));
    EXPECT_EQ(view.MessageTexts(), (std::vector<std::string>{refusal, refusal}));
    EXPECT_EQ(LastRow(S().GameHistory), 1);

    // Square 0 unless Black's stack stands there, in which case square 3.
    const int free = square == 0 ? 3 : 0;
    view.ClearLog();
    // White's first piece opens row 2 at once, with the phase WhiteFirstPiece until the second
    // piece arrives.
    DragPiece(game, 9, Square(free));
    EXPECT_EQ(LastRow(S().GameHistory), 2);
    EXPECT_EQ(S().Shown.PromptText, "Onboard the second piece of White's opening 2-stack.");
    EXPECT_EQ(S().Turn.Phase, GamePhase::WhiteFirstPiece);
    view.OnOnboardDialog = [](OnboardDialogModel& m) { ChooseHeight(m, 2); };
    // Height 2 on a one-piece stack puts 5 on top, so 9 stays at height 1.
    DragPiece(game, 5, Square(free));
    const Position& row = S().GameHistory[2];
    EXPECT_EQ(LastRow(S().GameHistory), 2);
    EXPECT_EQ(row[9].Height, 1);
    EXPECT_EQ(row[5].Height, 2);
    EXPECT_EQ(row[5].MoveType, MoveOpening);
    // With both openings done the phase becomes Playing, and the computer, as Black, moves at move
    // 3.
    EXPECT_TURN_END(game, view,
                    {.Phase = GamePhase::Playing,
                     .SideToMove = Side::Black,
                     .MoveNumber = 3,
                     .ShownRow = 2,
                     .MovesLocked = false,
                     .CanSave = true,
                     .Prompt = "It is now the computer's turn to make a move.  It will either onboard another piece or "
                               "move pieces that are already on the board.  Click Computer Move when ready.",
                     .Enabled = {{Control::ComputerMoveButton, true}, {Control::ResignButton, false}}});

    // The computer's first ordinary half-move: recorded, announced, the bar driven.
    view.ClearLog();
    // Emptied so only this move's reports are counted. More than two reports, ending at (0, 0),
    // show the bar was driven during the search and reset afterwards.
    view.Progress.clear();
    game.Run(Command::ComputerMove);
    EXPECT_EQ(LastRow(S().GameHistory), 3);
    EXPECT_EQ(S().Turn.MoveNumber, 4);
    EXPECT_EQ(S().Shown.Row, 3);
    EXPECT_EQ(S().Turn.SideToMove, Side::White);
    EXPECT_EQ(S().Turn.Phase, GamePhase::Playing);
    // rfind from position 0 is a prefix test, because the rest of the prompt depends on the move
    // the computer chose. The whole prompt is printed on failure.
    EXPECT_EQ(S().Shown.PromptText.rfind("It is now your move.  The computer ", 0), 0u) << S().Shown.PromptText;
    EXPECT_EQ(view.IsEnabled(Control::ResignButton), true);
    EXPECT_EQ(view.IsEnabled(Control::ComputerMoveButton), false);
    EXPECT_GT(view.Progress.size(), 2u);
    EXPECT_EQ(view.Progress.back(), std::make_pair(0, 0));
    // The total box shows the last row index of MoveList as text.
    EXPECT_EQ(view.Caption(Control::TotalBox), std::to_string(LastRow(S().MoveList)));
    // CheckHistory yields no value when the history it inspects passes its checks.
    EXPECT_FALSE(CheckHistory(S().GameHistory).has_value());
}

TEST_F(TurnFlow, OnboardToAnEmptySquareNeedsNoDialog) {
    PlayOpenings();
    // Precondition: piece 23 is still in reserve after the seeded openings, so the drop below is
    // an onboard.
    ASSERT_EQ(S().WorkingPosition[23].Square, OffBoard);
    DragPiece(game, 23, Square(5));
    // Square 5 is expected empty after the seeded openings, so no height needs choosing and no
    // message appears.
    EXPECT_EQ(view.OnboardDialogs, 0);
    EXPECT_TRUE(view.Messages.empty());
    const Position& row = S().GameHistory[3];
    EXPECT_EQ(LastRow(S().GameHistory), 3);
    EXPECT_EQ(row[23].Square, 5);
    EXPECT_EQ(row[23].Height, 1);
    EXPECT_EQ(row[23].MoveType, MoveOnboarded);
    // The onboard becomes row 3, marked MoveOnboarded, and the turn passes to the computer at move
    // 4.
    EXPECT_TURN_END(game, view,
                    {.Phase = GamePhase::Playing,
                     .SideToMove = Side::White,
                     .MoveNumber = 4,
                     .ShownRow = 3,
                     .MovesLocked = false,
                     .CanSave = true,
                     .Prompt = "You onboarded to the yellow square at a height of 1.  It is now the computer's turn, "
                               "click Computer Move when ready.",
                     .Enabled = {{Control::ComputerMoveButton, true}, {Control::ResignButton, false}}});
    EXPECT_FALSE(S().Saving.GameSaved);
}

TEST_F(TurnFlow, OnboardIntoAStackAsksForTheHeight) {
    PlayOpenings();
    // Cancelled: back to the reserve, the screen redrawn, nothing recorded.
    const PositionArray before = S().GameHistory;
    // With no handler the dialog counts as cancelled: 23 returns blank-faced, history is unchanged
    // and the board is redrawn.
    DragPiece(game, 23, Square(0));
    EXPECT_EQ(view.OnboardDialogs, 1);
    EXPECT_EQ(view.PutBacks, (std::vector<PieceFace>{{23, Face::Blank}}));
    EXPECT_EQ(S().GameHistory, before);
    EXPECT_FALSE(view.Drawings.empty());

    // Square 0 holds 21 at height 1 and 22 at height 2. Choosing height 2 inserts 23 there and
    // pushes 22 up to 3, as the checks below show.
    view.OnOnboardDialog = [](OnboardDialogModel& m) { ChooseHeight(m, 2); };
    DragPiece(game, 23, Square(0));
    const Position& row = S().GameHistory[3];
    EXPECT_EQ(row[21].Height, 1);
    EXPECT_EQ(row[23].Height, 2);
    EXPECT_EQ(row[22].Height, 3);
    EXPECT_EQ(S().Shown.PromptText,
              "You onboarded to the yellow square at a height of 2.  It is now the computer's turn, click Computer "
              "Move when ready.");
}

// Black's blank Red Mask stands on White's Mute on square 5; White's last
// half-move put a Mute on square 15.
PositionArray MaskOnMute() {
    // Row 3 is Black's half-move: its blank-faced piece 15 moves onto White's Mute 11 on square 5
    // at height 2. Row 4 copies it, marks 15 as unchanged because White did not move it, and adds
    // White's onboard of 12 to square 15. The history ends at row 4, with move 5 due.
    Position row3 = AfterOpenings();
    Place(row3, 11, 5, 1);
    Place(row3, 15, 5, 2, Face::Blank);
    row3[15].MoveType = MoveMoved;
    Position row4 = row3;
    row4[15].MoveType = MoveUnchanged;
    Place(row4, 12, 15, 1);
    row4[12].MoveType = MoveOnboarded;
    return HistoryEndingWith({row3, row4});
}

TEST_F(TurnFlow, AFlippedTopPieceDroppedOnItsOwnSquareCapturesThroughTheMoveDialog) {
    // Arrange installs the prepared history as the live game.
    Arrange(game, MaskOnMute());
    view.ClearLog();
    // Cancelled first: the board is drawn again from the working position.
    int clears = view.Clears;
    // TurnOver flips piece 15 before the drop, so its red weapon face shows, as the assertion
    // confirms.
    TurnOver(game, 15);
    ASSERT_EQ(S().WorkingPosition[15].Weapon, Face::Red);
    // Dropping the flipped piece on its own square goes through the move dialog. The definition
    // records a zero-length path from square 5, one moving piece, and enemy piece 11 at the top of
    // the first enemy entry.
    DragPiece(game, 15, Square(5));
    EXPECT_EQ(view.MoveDialogs, 1);
    EXPECT_EQ(S().Move.Definition.PathLength, 0);
    EXPECT_EQ(S().Move.Definition.FromSquare, 5);
    EXPECT_EQ(S().Move.Definition.MovingCount, 1);
    EXPECT_EQ(S().Move.Definition.EnemyTop[0], 1);
    EXPECT_EQ(S().Move.Definition.EnemyTopPiece[0], 11);
    EXPECT_EQ(LastRow(S().GameHistory), 4);
    // Cancelling clears and redraws the board exactly once, and writes neither a row nor a move
    // number.
    EXPECT_EQ(view.Clears, clears + 1);
    EXPECT_EQ(S().Turn.MoveNumber, 5);

    // This time the dialog is accepted, so row 5 is written. Piece 15 is marked as a top capture
    // with its red weapon, and 11 is taken prisoner.
    view.OnMoveDialog = [](MoveDialogModel& m) {
        EXPECT_EQ(m.Definition().PathLength, 0);
        EXPECT_TRUE(m.Ok().Accepted);
    };
    DragPiece(game, 15, Square(5));
    const Position& row = S().GameHistory[5];
    EXPECT_EQ(row[15].MoveType, MoveCaptureTop);
    EXPECT_EQ(row[15].Weapon, Face::Red);
    EXPECT_EQ(row[11].MoveType, MoveCaptured);
    EXPECT_EQ(row[11].Prisoner, 11);
    EXPECT_EQ(S().Shown.PromptText,
              "You flipped the Red Mask and it stayed on its square.  Also, you captured one piece on the red "
              "square: Mute.  It is now the computer's turn, click Computer Move when ready.");
    EXPECT_EQ(S().Turn.MoveNumber, 6);
    EXPECT_EQ(S().WorkingPosition[11].Prisoner, 11);
    // After the move is recorded, the pending position is back to an empty Position.
    EXPECT_EQ(S().PendingPosition, Position{});
}

TEST_F(TurnFlow, AStandingCaptureSaysThePieceStayed) {
    // The Red Mask already shows red: it captures the Mute beneath without a
    // turn and without moving, so no square turns green.
    PositionArray history = MaskOnMute();
    // The red face is set in both rows so the two rows agree, and no TurnOver is needed before the
    // drop.
    for (int row = 3; row <= 4; ++row) history[static_cast<std::size_t>(row)][15].Weapon = Face::Red;
    Arrange(game, history);
    view.OnMoveDialog = [](MoveDialogModel& m) { EXPECT_TRUE(m.Ok().Accepted); };
    DragPiece(game, 15, Square(5));
    ASSERT_EQ(S().GameHistory[5][15].MoveType, MoveCaptureTop);
    EXPECT_EQ(S().Shown.PromptText,
              "Your Red Mask stayed on its square.  Also, you captured one piece on the red square: Mute.  It is now "
              "the computer's turn, click Computer Move when ready.");
    // A standing capture has no path, so no square of the final drawing is coloured green.
    for (SquareColour colour : view.Drawings.back().Squares) EXPECT_NE(colour, SquareColour::Green);
}

// Records messages and put-backs in the order they happen.
class OrderedView : public FakeView {
public:
    std::vector<std::string> Events;
    Answer ShowMessage(MessageKind kind, const std::string& title, const std::string& text,
                       Answer defaultButton) override {
        Events.push_back(text);
        return FakeView::ShowMessage(kind, title, text, defaultButton);
    }
    void PutBack(const PieceFace& piece) override {
        Events.push_back("put back " + std::to_string(piece.Piece));
        FakeView::PutBack(piece);
    }
};

// Uses its own game rather than the fixture, because the view must be an OrderedView.
TEST(BoardDropRefusal, TheMessageComesBeforeThePieceReturns) {
    OrderedView ordered;
    Game g{ordered, std::make_unique<SeededRandom>(7)};
    g.Load();
    g.Activate();
    struct Case {
        int piece, square;
        const char* message;
    };
    const Case opening[] = {
        {13, 5, "The opening sequence should be an Onboard to a Perimeter square."},
        {17, 0, nullptr},  // accepted: the first piece
        {21, 3, "The second piece must be onboarded to the same square as the first one."},
        {17, 0, OnboardSecond},
    };
    for (const Case& c : opening) {
        SCOPED_TRACE(c.piece);
        ordered.Events.clear();
        DragPiece(g, c.piece, Square(c.square));
        // A null message marks an accepted drop, which has no refusal order to check.
        if (c.message == nullptr) continue;
        // A refusal must show its message first and only then return that same piece.
        EXPECT_EQ(ordered.Events, (std::vector<std::string>{c.message, "put back " + std::to_string(c.piece)}));
    }
    // Switches to a mid-game position to check the same order for a refused move.
    Arrange(g, MaskOnMute());
    ordered.Events.clear();
    DragPiece(g, 21, Square(10));
    EXPECT_EQ(ordered.Events, (std::vector<std::string>{"That piece can't move to that square.", "put back 21"}));
}

TEST_F(TurnFlow, AMoveWithoutALegalResultIsRefused) {
    Arrange(game, MaskOnMute());
    view.ClearLog();
    // Piece 21 has no legal result on square 10, so it is refused before any move dialog opens and
    // no row is added.
    DragPiece(game, 21, Square(10));
    EXPECT_EQ(view.MessageTexts(), std::vector<std::string>{"That piece can't move to that square."});
    EXPECT_EQ(view.MoveDialogs, 0);
    EXPECT_EQ(LastRow(S().GameHistory), 4);
}

// Black's Red on square 4 next to White's Mute on square 5.
PositionArray RedBesideMute() {
    // Row 3 is Black's onboard of Red 17 to square 4. Row 4 keeps it as unchanged and adds White's
    // onboard of Mute 11 to square 5, so Black can capture by moving 17 onto square 5.
    Position row3 = AfterOpenings();
    Place(row3, 17, 4, 1);
    row3[17].MoveType = MoveOnboarded;
    Position row4 = row3;
    row4[17].MoveType = MoveUnchanged;
    Place(row4, 11, 5, 1);
    row4[11].MoveType = MoveOnboarded;
    return HistoryEndingWith({row3, row4});
}

TEST_F(TurnFlow, ACaptureNamesThePieceExceptInAnEmailGame) {
    struct Case {
        GameType type;
        const char* prompt;
        bool hidden;
    };
    const Case cases[] = {
        {GameType::Computer,
         "You moved your Red along the green squares.  Also, you captured one piece on the red square: Mute.  It is "
         "now the computer's turn, click Computer Move when ready.",
         false},
        {GameType::Email,
         "You moved your Red along the green squares.  Also, you captured one piece on the red square: (Captures "
         "can be inspected after your opponent moves.)  You can now send the game to Alice.",
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(CodeNumber(c.type));
        // White's name appears in the email prompt.
        S().Identity.WhiteName = "Alice";
        Arrange(game, RedBesideMute(), c.type);
        // Reset before each case, so the value checked comes from this move alone.
        S().Shown.CapturesHidden = false;
        view.ClearLog();
        view.OnMoveDialog = [](MoveDialogModel& m) {
            // Advance takes the dialog one step along the path before it is accepted.
            m.Advance();
            EXPECT_TRUE(m.Ok().Accepted);
        };
        DragPiece(game, 17, Square(5));
        EXPECT_EQ(S().Shown.PromptText, c.prompt);
        EXPECT_EQ(S().Shown.CapturesHidden, c.hidden);
        // An email move locks further moves, and only the computer game turns the Computer Move
        // button on.
        EXPECT_EQ(S().Turn.MovesLocked, c.type == GameType::Email);
        EXPECT_EQ(view.IsEnabled(Control::ComputerMoveButton), c.type == GameType::Computer);
        const PieceDrawing& mute = view.Drawings.back().Pieces[11];
        EXPECT_EQ(mute.Place, PiecePlace::HeldPrisoner);
        // The captured Mute is drawn as a prisoner either way, but it can be dragged only when
        // captures are not hidden.
        EXPECT_EQ(mute.Draggable, !c.hidden);
    }
}

TEST_F(TurnFlow, DoMoveOverTakesBackOneHalfMoveOnly) {
    PlayOpenings();
    DragPiece(game, 23, Square(5));
    ASSERT_EQ(LastRow(S().GameHistory), 3);
    // Undo is expected to restore the phase held here before the undo.
    const GamePhase phaseBefore = S().Turn.PreviousPhase;
    // Only the player's onboard in row 3 is removed. Row 2 is shown again, Black is to move at
    // move 3, and piece 23 is back in reserve.
    game.Run(Command::DoMoveOver);
    EXPECT_TRUE(view.Messages.empty());
    EXPECT_EQ(LastRow(S().GameHistory), 2);
    EXPECT_EQ(S().Turn.MoveNumber, 3);
    EXPECT_EQ(S().Shown.Row, 2);
    EXPECT_EQ(S().Turn.SideToMove, Side::Black);
    EXPECT_EQ(S().Turn.Phase, phaseBefore);
    EXPECT_FALSE(S().Turn.MovesLocked);
    EXPECT_EQ(S().WorkingPosition[23].Square, OffBoard);
    EXPECT_EQ(view.IsEnabled(Control::ResignButton), true);
    // The prompt describes the row now shown, White's opening, and hands the turn back.
    EXPECT_EQ(S().Shown.PromptText, "White's opening 2-stack.  It's your move.  ");
    EXPECT_EQ(view.Drawings.back().Pieces[23].Place, PiecePlace::Reserve);

    view.ClearLog();
    // The last row is now the opponent's, so a second undo is refused, though the board is still
    // redrawn.
    game.Run(Command::DoMoveOver);
    EXPECT_EQ(view.MessageTexts(), std::vector<std::string>{"Your opponent's move can't be undone."});
    EXPECT_EQ(LastRow(S().GameHistory), 2);
    EXPECT_FALSE(view.Drawings.empty());

    // The player moves again after the undo.
    DragPiece(game, 24, Square(6));
    EXPECT_EQ(LastRow(S().GameHistory), 3);
    EXPECT_EQ(S().GameHistory[3][24].Square, 6);
    // The redraw after the undo is over: another row shown asks for no move.
    const std::string prompt = S().Shown.PromptText;
    game.Run(Command::FirstRow);
    EXPECT_EQ(S().Shown.PromptText, prompt);
}

// A square no piece stands on in the working position.
int EmptySquare(const GameState& s) {
    for (int square = 0; square < SquareCount; ++square) {
        bool taken = false;
        for (int p = 1; p <= PieceCount; ++p) taken = taken || s.WorkingPosition[p].Square == square;
        if (!taken) return square;
    }
    return OffBoard;
}

TEST_F(TurnFlow, DoMoveOverAgainstTheComputerGivesThePlayerHisTurnBack) {
    PlayOpenings();
    // Rows 3 to 5 are the player's onboard, the computer's reply and the player's next onboard,
    // each to the lowest free square.
    DragPiece(game, 23, Square(EmptySquare(S())));
    game.Run(Command::ComputerMove);
    ASSERT_EQ(LastRow(S().GameHistory), 4);
    ASSERT_EQ(S().Turn.SideToMove, Side::Black);
    DragPiece(game, 24, Square(EmptySquare(S())));
    ASSERT_EQ(LastRow(S().GameHistory), 5);
    ASSERT_EQ(view.IsEnabled(Control::ComputerMoveButton), true);
    view.ClearLog();

    // Only the player's row 5 is removed, and the computer's row 4 stays shown with Black to move
    // at move 5.
    game.Run(Command::DoMoveOver);
    EXPECT_TRUE(view.Messages.empty());
    // The expected prompt is row 4's description with its leading spaces stripped, followed by the
    // hand-back text.
    std::string description = game.Flows().Review.DescribeRow(4);
    description.erase(0, description.find_first_not_of(' '));
    EXPECT_TURN_END(game, view,
                    {.Phase = GamePhase::Playing,
                     .SideToMove = Side::Black,
                     .MoveNumber = 5,
                     .ShownRow = 4,
                     .MovesLocked = false,
                     .CanSave = true,
                     .Prompt = description + "  It's your move.  ",
                     .Enabled = {{Control::ComputerMoveButton, false}, {Control::ResignButton, true}}});
    // The pane says what the prompt says, to the end.
    EXPECT_EQ(view.LastPrompt(), S().Shown.PromptText);

    // The player's half-move again, and the computer's turn after it.
    DragPiece(game, 24, Square(EmptySquare(S())));
    // Replaying the half-move writes row 5 again and turns the Computer Move button back on.
    EXPECT_EQ(LastRow(S().GameHistory), 5);
    EXPECT_EQ(view.IsEnabled(Control::ComputerMoveButton), true);
}

TEST_F(TurnFlow, DoMoveOverRefusals) {
    struct Case {
        const char* name;
        GameType type;
        Side local;
        GamePhase phase;
        int lastRow;
        Side side;
        const char* message;
    };
    const Case cases[] = {
        {"review", GameType::Review, Side::Black, GamePhase::Playing, 4, Side::White,
         "Moves in Review games can't be undone."},
        {"email", GameType::Email, Side::Black, GamePhase::Playing, 4, Side::White,
         "To undo an email move reload or re-paste the game."},
        {"own turn", GameType::Computer, Side::Black, GamePhase::Playing, 4, Side::Black,
         "Your opponent's move can't be undone."},
        {"first piece", GameType::Computer, Side::Black, GamePhase::BlackFirstPiece, 1, Side::Black,
         "To undo Black's opening start a new game."},
        {"black opened, white", GameType::Computer, Side::White, GamePhase::BlackOpened, 1, Side::White,
         "White can't undo Black's opening 2-stack."},
        {"black opened, black", GameType::Computer, Side::Black, GamePhase::BlackOpened, 1, Side::White,
         "To undo Black's opening start a new game."},
        {"white first piece, white", GameType::Computer, Side::White, GamePhase::WhiteFirstPiece, 2, Side::White,
         "You can undo your opening 2-stack\rafter completing your turn."},
        {"white first piece, black", GameType::Computer, Side::Black, GamePhase::WhiteFirstPiece, 2, Side::White,
         "Black can't undo White's opening."},
        {"white's opening", GameType::Computer, Side::Black, GamePhase::Playing, 2, Side::White,
         "Black can not undo White's opening 2-stack."},
    };
    // Each case sets the state directly rather than playing moves, so every refusal branch can be
    // reached.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        view.ClearLog();
        S().Turn.Type = c.type;
        S().Turn.LocalSide = c.local;
        S().Turn.OpponentSide = Opponent(c.local);
        S().Turn.Phase = c.phase;
        S().GameHistory = HistoryEndingWith({AfterOpenings(), AfterOpenings()});
        // Truncates the history to rows 0 through lastRow. For example, lastRow 1 leaves two rows,
        // so only the Black-opening row stands.
        S().GameHistory.resize(static_cast<std::size_t>(c.lastRow) + 1);
        S().Turn.SideToMove = c.side;
        const PositionArray before = S().GameHistory;
        game.Run(Command::DoMoveOver);
        EXPECT_EQ(view.MessageTexts(), std::vector<std::string>{c.message});
        ASSERT_EQ(S().GameHistory.size(), before.size());
        // A refusal must leave the row count, the move fields of every row and the phase as they
        // were.
        for (int r = 1; r <= c.lastRow; ++r) EXPECT_TRUE(SameMoveFields(S().GameHistory[r], before[r]));
        EXPECT_EQ(S().Turn.Phase, c.phase);
    }
}

TEST_F(TurnFlow, WhiteUndoesItsOpening) {
    Start(Side::White);
    game.Run(Command::ComputerMove);
    int square = 0;
    // Any Black piece whose square is below OffBoard stands on the board, and its square is
    // Black's opening square.
    for (int p = 13; p <= 24; ++p)
        if (S().GameHistory[1][p].Square < OffBoard) square = S().GameHistory[1][p].Square;
    const int free = square == 0 ? 3 : 0;
    DragPiece(game, 9, Square(free));
    view.OnOnboardDialog = [](OnboardDialogModel& m) { ChooseHeight(m, 2); };
    DragPiece(game, 10, Square(free));
    ASSERT_EQ(S().Turn.Phase, GamePhase::Playing);
    view.ClearLog();
    // Undoing White's opening removes row 2 and returns to BlackOpened, with White to move at move
    // 2.
    game.Run(Command::DoMoveOver);
    EXPECT_TRUE(view.Messages.empty());
    EXPECT_EQ(LastRow(S().GameHistory), 1);
    EXPECT_EQ(S().Turn.Phase, GamePhase::BlackOpened);
    EXPECT_EQ(S().Turn.SideToMove, Side::White);
    EXPECT_EQ(S().Turn.MoveNumber, 2);
    // White opens again.
    DragPiece(game, 11, Square(free));
    EXPECT_EQ(LastRow(S().GameHistory), 2);
    EXPECT_EQ(S().Turn.Phase, GamePhase::WhiteFirstPiece);
}

TEST_F(TurnFlow, ResignationAnsweredNoChangesNothing) {
    Arrange(game, RedBesideMute());
    view.ClearLog();
    const GameState before = S();
    // The queued No answers the resignation question.
    view.Answers.push_back(Answer::No);
    game.Run(Command::Resign);
    ASSERT_EQ(view.Messages.size(), 1u);
    EXPECT_EQ(view.Messages[0].Kind, MessageKind::YesNo);
    EXPECT_EQ(view.Messages[0].Title, "Game Resignation");
    EXPECT_EQ(view.Messages[0].Default, Answer::No);
    EXPECT_EQ(view.Messages[0].Text,
              "Do you wish to resign from this game?\rIf you select Yes the game will be terminated and\ryou will "
              "have lost the game.");
    EXPECT_EQ(S().Turn.Phase, before.Turn.Phase);
    EXPECT_EQ(S().Turn.Type, before.Turn.Type);
    EXPECT_EQ(S().Turn.MovesLocked, before.Turn.MovesLocked);
    EXPECT_EQ(S().GameHistory, before.GameHistory);
    EXPECT_EQ(S().Saving.CanSave, before.Saving.CanSave);
    // Declining changes none of the phase, type, lock, history or saving flags, and the board is
    // only redrawn.
    EXPECT_FALSE(view.Drawings.empty());  // only redrawn
}

TEST_F(TurnFlow, ResignationInBothGameTypes) {
    Arrange(game, RedBesideMute());
    S().Saving.GameSaved = true;
    view.Answers.push_back(Answer::Yes);
    // In a computer game Yes ends the game at once. It turns into a locked Review game that can be
    // saved but is marked unsaved.
    game.Run(Command::Resign);
    EXPECT_FALSE(S().Saving.GameSaved);
    EXPECT_EQ(S().Turn.Phase, GamePhase::GameOver);
    EXPECT_EQ(S().Turn.Type, GameType::Review);
    EXPECT_TRUE(S().Turn.MovesLocked);
    EXPECT_TRUE(S().Saving.CanSave);
    EXPECT_EQ(view.IsEnabled(Control::ResignButton), false);
    EXPECT_EQ(S().Shown.PromptText,
              "You chose to resign from this game.  I, the computer, will take a win any way I can get it.  Do you "
              "want to play another one?");
    // A finished game cannot be resigned again.
    view.ClearLog();
    // The game is over, so Resign asks nothing.
    game.Run(Command::Resign);
    EXPECT_TRUE(view.Messages.empty());

    // The player now resigns an email game as White against Bob.
    S().Identity.BlackName = "Bob";
    S().Turn.LocalSide = Side::White;
    S().Turn.OpponentSide = Side::Black;
    Arrange(game, RedBesideMute(), GameType::Email);
    S().Saving.GameSaved = true;
    view.ClearLog();
    view.Answers.push_back(Answer::Yes);
    game.Run(Command::Resign);
    EXPECT_FALSE(S().Saving.GameSaved);
    // An email resignation only reaches ResignSent and stays an Email game, waiting for the
    // opponent's confirmation.
    EXPECT_EQ(S().Turn.Phase, GamePhase::ResignSent);
    EXPECT_EQ(S().Turn.Type, GameType::Email);
    EXPECT_TRUE(S().Turn.MovesLocked);
    EXPECT_EQ(view.MessageTexts().back(),
              "You chose to resign from this game.  Send the game to \ryour opponent so that he can confirm the "
              "resignation.");
    EXPECT_EQ(S().Shown.PromptText,
              "You chose to resign from this game.  Your opponent, Bob, will have to confirm the resignation in order "
              "to complete the game and set it up for review.  ");
}

TEST_F(TurnFlow, ASixthCaptureEndsTheGameOnce) {
    PositionArray history = RedBesideMute();
    for (Position* row : {&history[3], &history[4]}) {
        // Five White pieces are already prisoners in both rows, so Black's capture of Mute 11
        // becomes the sixth.
        for (int p : {1, 2, 3, 4, 6}) Capture(*row, p);
    }
    Arrange(game, history);
    view.ClearLog();
    view.OnMoveDialog = [](MoveDialogModel& m) {
        m.Advance();
        // Ok is called without checking its result. The assertions that follow show whether the
        // move went through.
        m.Ok();
    };
    DragPiece(game, 17, Square(5));
    EXPECT_EQ(view.MessageTexts(), std::vector<std::string>{"Black Won by Capturing Six!!!!!!!!!!"});
    EXPECT_EQ(S().Turn.Type, GameType::Review);
    EXPECT_EQ(S().Turn.Phase, GamePhase::GameOver);
    EXPECT_TRUE(S().Turn.MovesLocked);
    EXPECT_EQ(view.IsEnabled(Control::ComputerMoveButton), false);
    EXPECT_NE(S().Shown.PromptText.find("Black won by capturing six pieces."), std::string::npos);
    // The game stays over: later drops are refused and nothing is announced again.
    view.ClearLog();
    DragPiece(game, 18, Square(7));
    // The finished game is now in Review, so drops are refused.
    EXPECT_EQ(view.MessageTexts(), std::vector<std::string>{"Game is in Review mode."});
    // EndGame reports false because the game has already ended and is not announced again.
    EXPECT_FALSE(game.Flows().Turn.EndGame());
}

TEST_F(TurnFlow, ComputerMoveOnThePlayersTurnOnlySaysSo) {
    struct Case {
        int moveNumber;
        const char* message;
    };
    const Case cases[] = {{1, "You get to make the first move."},
                          {2, "It's your turn to place your opening two stack."},
                          {7, "It's your move!"}};
    // With Black to move by default, Computer Move on moves 1, 2 and 7 only gives the matching
    // message. It leaves history and move number alone and stays ready for input.
    for (const Case& c : cases) {
        view.ClearLog();
        S().Turn.MoveNumber = c.moveNumber;
        const PositionArray before = S().GameHistory;
        game.Run(Command::ComputerMove);
        EXPECT_EQ(view.MessageTexts(), std::vector<std::string>{c.message});
        EXPECT_EQ(S().GameHistory, before);
        EXPECT_EQ(S().Turn.MoveNumber, c.moveNumber);
        EXPECT_TRUE(S().Shown.InputReady);
    }
}

TEST_F(TurnFlow, AComputerWithoutAMoveLeavesTheGameAsItWas) {
    auto nothingWanted = std::make_unique<ScriptedComputer>();
    // This computer wants no position, so its search can find no move.
    nothingWanted->Wanted = [](const Position&) { return false; };
    FakeView stuckView;
    Game stuck(stuckView, nullptr, std::move(nothingWanted));
    stuck.Load();
    stuck.Activate();
    Arrange(stuck, MaskOnMute());
    // White is forced to move and the button is turned on, so Computer Move reaches the search
    // instead of the player's-turn message.
    stuck.State().Turn.SideToMove = Side::White;
    stuck.Context().Enable(Control::ComputerMoveButton, true);
    const GameState before = stuck.State();
    stuck.Run(Command::ComputerMove);
    // Finding no move only reports so. History, move number and side stay as they were, and the
    // button stays on for another try.
    EXPECT_EQ(stuckView.MessageTexts(), std::vector<std::string>{"The computer has no legal move."});
    EXPECT_EQ(stuck.State().GameHistory, before.GameHistory);
    EXPECT_EQ(stuck.State().Turn.MoveNumber, before.Turn.MoveNumber);
    EXPECT_EQ(stuck.State().Turn.SideToMove, Side::White);
    EXPECT_TRUE(stuck.State().Shown.InputReady);
    EXPECT_TRUE(stuck.Context().IsEnabled(Control::ComputerMoveButton));
}

}  // namespace
}  // namespace vortana
