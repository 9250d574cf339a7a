/*
 * These tests cover the review pane of Game: moving between history rows, the sentence written for
 * each row, the end of a won or finished game, and the developer commands that back up and compare
 * a history. The fixture loads and activates a game. It puts in a seven-row sample history and
 * shows its last row, with White to move at move 8 in the Playing phase and a fixed prompt. It
 * then clears the view's log, so each test sees only its own drawings, prompts and messages.
 * DescribeRow gives a row's sentence. DrawReview puts either that sentence or the current prompt
 * in the pane.
 */
#include <gtest/gtest.h>

#include "play/Game.h"
#include "tests/play/FakeView.h"
#include "tests/support/Board.h"

namespace vortana {
namespace {

using namespace vortana::testing;

// Openings, then White onboards, Black moves, White turns its Red Mask and
// moves, Black captures a Red and a Mute.
PositionArray SampleHistory() {
    // Each push_back adds the next row, numbered in the trailing comments; the tests index
    // GameHistory and DescribeRow by those same row numbers.
    PositionArray h = EmptyPositionArray();
    Position p = InitialPosition();
    Place(p, 21, 0, 1);
    Mark(p, 21, MoveOpening);
    Place(p, 17, 0, 2);
    Mark(p, 17, MoveOpening);
    h.push_back(p);  // 1
    // Each later row is built from Settled of the row before, then only the pieces placed and
    // marked here take part in this row's half-move.
    p = Settled(p);
    Place(p, 9, 3, 1);
    Mark(p, 9, MoveOpening);
    Place(p, 5, 3, 2);
    Mark(p, 5, MoveOpening);
    h.push_back(p);  // 2
    p = Settled(p);
    Place(p, 14, 1, 1);
    Mark(p, 14, MoveOnboarded);
    h.push_back(p);  // 3
    p = Settled(p);
    Place(p, 3, 12, 1);
    Mark(p, 3, MoveOnboarded);
    // The Blank face is what makes row 4 read "blank topped piece".
    p[3].Weapon = Face::Blank;
    h.push_back(p);  // 4
    p = Settled(p);
    Place(p, 14, 2, 1);
    Mark(p, 14, MoveMoved);
    h.push_back(p);  // 5
    p = Settled(p);
    Place(p, 3, 13, 1);
    Mark(p, 3, MoveMoved);
    // Piece 3 goes from Blank in row 4 to Red here, and that change makes row 6 read "White
    // flipped the Red Mask and then moved".
    p[3].Weapon = Face::Red;
    h.push_back(p);  // 6
    p = Settled(p);
    Place(p, 17, 3, 1);
    Mark(p, 17, MoveCaptureTop);
    Place(p, 21, 3, 2);
    Mark(p, 21, MoveMoved);
    // Pieces 5 and 9 become prisoners, which row 7 describes as "captured 2 pieces ... - Red -
    // Mute".
    Capture(p, 5);
    Mark(p, 5, MoveCaptured);
    Capture(p, 9);
    Mark(p, 9, MoveCaptured);
    // After these heights, 21 sits at height 1 and 17, the capturing top piece, at height 2 on
    // square 3.
    p[17].Height = 2;
    p[21].Height = 1;
    h.push_back(p);  // 7
    return h;
}

class Review : public ::testing::Test {
protected:
    void SetUp() override {
        game.Load();
        game.Activate();
        game.State().GameHistory = SampleHistory();
        game.State().Shown.Row = 7;
        game.State().Turn.MoveNumber = 8;
        game.State().Turn.Phase = GamePhase::Playing;
        game.State().Turn.SideToMove = Side::White;
        game.State().Shown.PromptText = "Your turn, computer.";
        // Clearing here keeps SetUp's own drawing and prompt out of the counts that tests check.
        view.ClearLog();
    }
    GameState& S() { return game.State(); }
    FakeView view;
    // Members are built in declaration order, so view exists before game takes it by reference.
    Game game{view};
};

// FirstRow enters review view, and LastRow leaves it. Backward at row 1 and Forward at row 7 stay
// where they are.
TEST_F(Review, NavigationClampsAtBothEnds) {
    game.Run(Command::FirstRow);
    EXPECT_EQ(S().Shown.Row, 1);
    EXPECT_TRUE(S().Shown.ReviewView);
    game.Run(Command::Backward);
    EXPECT_EQ(S().Shown.Row, 1);
    EXPECT_EQ(view.Caption(Control::ShownRowBox), "1");
    game.Run(Command::Forward);
    EXPECT_EQ(S().Shown.Row, 2);
    game.Run(Command::LastRow);
    EXPECT_EQ(S().Shown.Row, 7);
    EXPECT_FALSE(S().Shown.ReviewView);
    game.Run(Command::Forward);
    EXPECT_EQ(S().Shown.Row, 7);
    EXPECT_FALSE(S().Shown.ReviewView);
    EXPECT_EQ(view.Caption(Control::ShownRowBox), "7");
    // Showing rows never changes the turn or the game.
    EXPECT_EQ(S().Turn.SideToMove, Side::White);
    EXPECT_EQ(S().GameHistory.size(), SampleHistory().size());
    // There are five commands, and each one draws once, even the two that could not move the row.
    EXPECT_EQ(view.Drawings.size(), 5u);
}

TEST_F(Review, NavigationWaitsWhileAPositionIsDrawn) {
    // With InputReady false the command is ignored: the row stays at 7 and nothing is drawn.
    S().Shown.InputReady = false;
    game.Run(Command::FirstRow);
    EXPECT_EQ(S().Shown.Row, 7);
    EXPECT_TRUE(view.Drawings.empty());
}

// A description that stands alone in the pane starts with its first word.
TEST_F(Review, PastRowsAreDescribedTheLastRowShowsThePrompt) {
    struct Case {
        int row;
        std::string prompt;
    };
    const Case cases[] = {
        {1, "Black's opening 2-stack."},
        {2, "White's opening 2-stack."},
        {3, "Black onboarded a twister topped piece to the yellow square at a height of 1."},
        {4, "White onboarded a blank topped piece to the yellow square at a height of 1."},
        {5, "Black moved a piece as shown by the green colored squares."},
        {6, "White flipped the Red Mask and then moved as shown by the green colored squares."},
        {7, "Your turn, computer."},
    };
    for (const Case& c : cases) {
        // Row 7 is the last row, so it shows the prompt set in SetUp instead of a description.
        S().Shown.Row = c.row;
        game.Flows().Review.DrawReview();
        EXPECT_EQ(view.LastPrompt(), c.prompt) << c.row;
    }
}

TEST_F(Review, OnePieceIsNoStack) {
    // Only piece 14 carries a move mark in row 5, so the sentence says "a piece".
    EXPECT_EQ(game.Flows().Review.DescribeRow(5), "  Black moved a piece as shown by the green colored squares.");
    // The Ace travels along on top of the Twister.
    Position& row = S().GameHistory[5];
    // Piece 17 now also moves, at height 2 on square 2 above piece 14, and the sentence becomes "a
    // stack".
    Place(row, 17, 2, 2);
    Mark(row, 17, MoveMoved);
    EXPECT_EQ(game.Flows().Review.DescribeRow(5), "  Black moved a stack as shown by the green colored squares.");
}

TEST_F(Review, CaptureDescriptions) {
    EXPECT_EQ(game.Flows().Review.DescribeRow(7), "  Black captured 2 pieces on the red square: - Red - Mute.");

    // With captures hidden, the list of captured pieces is replaced by the parenthesised note.
    S().Shown.CapturesHidden = true;
    EXPECT_EQ(
        game.Flows().Review.DescribeRow(7),
        "  Black captured 2 pieces on the red square:(Captured pieces can be inspected after your opponent moves.)  ");

    // One piece, taken by a piece turned over first.
    S().Shown.CapturesHidden = false;
    Position& row = S().GameHistory[7];
    // Piece 9 is put back as it stood in row 6, so only piece 5 is captured and the count becomes
    // "one piece".
    row[9] = S().GameHistory[6][9];
    row[17].Weapon = Face::Blue;  // not a face a Red has, but a change all the same
    EXPECT_EQ(game.Flows().Review.DescribeRow(7),
              "  Black flipped the Red and then captured one piece on the red square: Red.");
}

TEST_F(Review, ExchangeDescription) {
    // Piece 5 comes back from prison as the tender's return, and pieces 13 and 14 come back as the
    // answer.
    Position p = Settled(S().GameHistory[7]);
    p[5].Prisoner = NotPrisoner;
    p[5].MoveType = MoveTenderReturned;
    p[13].MoveType = MoveAnswerReturned;
    p[14].MoveType = MoveAnswerReturned;
    S().GameHistory.push_back(p);  // row 8: White initiated
    EXPECT_EQ(game.Flows().Review.DescribeRow(8),
              "Prisoner Exchange.  White initiated the exchange with Ace(21 points) Twister(15 points) .  "
              "Black responded to white's tender with Red(5 points) .");
    // This row is identical to row 8, yet the initiator changes sides, so the row number alone
    // decides who initiated.
    S().GameHistory.push_back(p);  // row 9: Black initiated
    EXPECT_EQ(game.Flows().Review.DescribeRow(9),
              "Prisoner Exchange.  White responded to Black's tender with Ace(21 points) Twister(15 points) .  "
              "Black initiated the exchange with Red(5 points) .");
}

TEST_F(Review, TenderDescriptionNamesTheTenderer) {
    // Black holds White's pieces as prisoners, so a tendered White piece is Black's tender.
    Position p = Settled(S().GameHistory[7]);
    // Piece 9 is a prisoner held by Black, so tendering it counts as Black's tender.
    p[9].MoveType = MoveTendered;
    S().GameHistory.push_back(p);  // 8
    EXPECT_EQ(game.Flows().Review.DescribeRow(8), "Black tendered prisoners for exchange.");
    p = Settled(S().GameHistory[7]);
    p[21].MoveType = MoveTendered;
    S().GameHistory.push_back(p);  // 9
    EXPECT_EQ(game.Flows().Review.DescribeRow(9), "White tendered prisoners for exchange.");

    // A past tender row is described; the tender that stands last shows the prompt.
    S().Shown.Row = 8;
    game.Flows().Review.DrawReview();
    EXPECT_EQ(view.LastPrompt(), "Black tendered prisoners for exchange.");
    // Row 9 is now the last row, so the pane shows the prompt instead of the tender sentence.
    S().Shown.Row = 9;
    game.Flows().Review.DrawReview();
    EXPECT_EQ(view.LastPrompt(), "Your turn, computer.");
}

TEST_F(Review, FinishedGameAddsTheLastMoveSentence) {
    // In a Review game, the last row gets the final-move sentence added. ReviewView is still set
    // here, unlike after LastRow in a game being played.
    S().Turn.Type = GameType::Review;
    S().Shown.Row = 7;
    game.Flows().Review.DrawReview();
    EXPECT_EQ(view.LastPrompt(),
              "Black captured 2 pieces on the red square: - Red - Mute.  THIS WAS THE LAST MOVE IN THE GAME."
              "  Black won by White's resignation.");
    EXPECT_TRUE(S().Shown.ReviewView);
}

TEST_F(Review, EndGameEndsAWonGameOnce) {
    Position p = Settled(S().GameHistory[7]);
    S().GameHistory.push_back(p);  // 8: White's quiet half-move
    // Pieces 1 to 6 are walked, and piece 5 is already a prisoner from row 7, so pieces 1, 2, 3, 4
    // and 6 are captured. That gives "5 pieces" here and six in all.
    for (int piece = 1; piece <= 6; ++piece) {
        if (p[piece].IsPrisoner()) continue;
        Capture(p, piece);
        Mark(p, piece, MoveCaptured);
    }
    p[17].MoveType = MoveCaptureTop;
    S().GameHistory.push_back(p);
    S().Shown.Row = 9;
    // The first call ends the game and returns true. The second call at the end returns false and
    // adds no message.
    EXPECT_TRUE(game.Flows().Turn.EndGame());
    EXPECT_EQ(view.MessageTexts(), std::vector<std::string>{"Black Won by Capturing Six!!!!!!!!!!"});
    EXPECT_EQ(S().Turn.Type, GameType::Review);
    EXPECT_EQ(S().Turn.Phase, GamePhase::GameOver);
    EXPECT_EQ(S().Turn.PreviousPhase, GamePhase::Playing);
    EXPECT_TRUE(S().Turn.MovesLocked);
    EXPECT_EQ(view.Caption(Control::GameTypeLabel), "Review Game.");
    const std::string ending = "  THIS WAS THE LAST MOVE IN THE GAME.  Black won by capturing six pieces.";
    EXPECT_EQ(S().Shown.PromptText,
              "Black captured 5 pieces on the red square: - Ace - Twister - Red Mask - Blue Mask - Red." + ending);
    EXPECT_FALSE(game.Flows().Turn.EndGame());
    EXPECT_EQ(view.Messages.size(), 1u);
}

TEST_F(Review, UndoPromptAsksForTheNextMove) {
    S().Shown.Row = 2;
    // DrawAfterUndo adds "  It's your move.  " to the row's description and shows the result as
    // the prompt.
    game.Flows().Review.DrawAfterUndo();
    EXPECT_EQ(S().Shown.PromptText, "White's opening 2-stack.  It's your move.  ");
    EXPECT_EQ(view.LastPrompt(), S().Shown.PromptText);
}

TEST_F(Review, DeveloperBackupAndCompare) {
    // View codes are set on every row before the backup, so the compare that follows finds no
    // difference.
    for (int r = 1; r <= 7; ++r) SetViewCodes(S().GameHistory, r, S().Sides());
    game.Run(Command::BackupGame);
    EXPECT_EQ(LastRow(game.Flows().Developer.ComparedHistory()), 7);
    game.Run(Command::CompareGames);
    EXPECT_TRUE(view.Messages.empty());
    // Changing one square in row 3 is enough for the compare to report "square error".
    S().GameHistory[3][14].Square = 2;
    game.Run(Command::CompareGames);
    EXPECT_EQ(view.MessageTexts(), std::vector<std::string>{"square error"});

    // With the subscript at 1, StepMinus only beeps.
    view.Captions[std::make_pair(Control::SubscriptBox, 0)] = "1";
    game.Run(Command::StepMinus);
    EXPECT_EQ(view.Beeps, 1);
    game.Run(Command::GenerateMoves);
    game.Run(Command::PrintSubscript);
    EXPECT_NE(view.Caption(Control::TotalBox), "0");
    // The drawings are cleared so that the single drawing made by StepPlus can be counted.
    view.Drawings.clear();
    game.Run(Command::StepPlus);
    EXPECT_EQ(view.Caption(Control::SubscriptBox), "2");
    EXPECT_EQ(view.Drawings.size(), 1u);
}

}  // namespace
}  // namespace vortana
