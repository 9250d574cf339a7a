/*
 * Tests how `Game` turns mouse gestures on pieces (press, drag, release, double-click) into move
 * entry. `FakeView` records what the window is told: messages, pieces put back, square outlines,
 * information windows, turned-over faces, captions and enabled controls. Each test starts from a
 * loaded, activated game with the log cleared, and it sets its conditions by writing `GameState`
 * fields directly. The tests then check what the view recorded and whether the positions, the
 * history and the prompt changed.
 */
#include <gtest/gtest.h>

#include "play/Game.h"
#include "tests/play/FakeView.h"
#include "tests/support/Board.h"

namespace vortana {
namespace {

using testing::FakeView;

// The helpers fill `DropPlace` as {square, over booth, over tender box}; only `OverSquare` names a
// real square.
DropPlace OverSquare(int square) { return DropPlace{square, false, false}; }
DropPlace InBooth() { return DropPlace{OffBoard, true, false}; }
DropPlace InTenderBox() { return DropPlace{OffBoard, false, true}; }
DropPlace Nowhere() { return DropPlace{}; }

// Pieces as the board shows them at the start.
constexpr PieceFace WhiteRed{5, Face::Red};
// The piece numbers index the working position directly. Piece 5 is White's, and pieces 13, 15 and
// 17 are Black's.
constexpr PieceFace BlackAce{13, Face::Red};
constexpr PieceFace BlackRedMask{15, Face::Red};
constexpr PieceFace BlackRed{17, Face::Red};

class MoveEntry : public ::testing::Test {
protected:
    // The log is cleared after `Load` and `Activate`, so the drawings and outlines made while
    // starting do not count toward any test's expectations.
    void SetUp() override {
        game.Load();
        game.Activate();
        view.ClearLog();
    }
    // Press, one drag movement and release over `place`.
    void Drag(const PieceFace& piece, const DropPlace& place) {
        // The single `PieceDragged` call with movement is what makes the release a drop. Without
        // it the release is a plain click, as the next test shows.
        game.PiecePressed(piece);
        game.PieceDragged(piece, true, place);
        game.PieceReleased(piece, place);
    }
    // Makes `piece` a prisoner in the working position.
    void MakePrisoner(int piece) { testing::Capture(game.State().WorkingPosition, piece); }
    GameState& S() { return game.State(); }

    FakeView view;
    Game game{view};
};

// A press and release with no drag leaves the gesture still marked Pressed and unmoved. No
// message, put-back, information window or history change results.
TEST_F(MoveEntry, ClickWithoutMovementDecidesNothing) {
    const GameState before = S();
    game.PiecePressed(BlackAce);
    game.PieceReleased(BlackAce, OverSquare(0));
    EXPECT_TRUE(view.Messages.empty());
    EXPECT_TRUE(view.PutBacks.empty());
    EXPECT_TRUE(view.InfoWindows.empty());
    EXPECT_EQ(S().Move.ActivePiece, before.Move.ActivePiece);
    EXPECT_EQ(S().GameHistory, before.GameHistory);
    // The gesture is not reset to None here, unlike the case where input is not ready.
    EXPECT_EQ(game.Flows().MoveEntry.Gesture().MouseState, PressKind::Pressed);
    EXPECT_FALSE(game.Flows().MoveEntry.Gesture().MouseMoved);
}

// Each case arranges one refusal condition, drops the piece, and expects the piece put back with
// the given message or with none. Nothing may change in the positions, the history or the prompt.
// Both "review" and "locked" give the same message.
TEST_F(MoveEntry, RefusedDropsReturnThePieceWithTheirMessage) {
    struct Case {
        const char* name;
        void (*arrange)(GameState&);
        PieceFace piece;
        DropPlace place;
        const char* message;  // nullptr: returned silently
    };
    const Case cases[] = {
        {"review", [](GameState& s) { s.Shown.ReviewView = true; }, BlackAce, OverSquare(0), "Game is in Review mode."},
        {"locked", [](GameState& s) { s.Turn.MovesLocked = true; }, BlackRed, Nowhere(), "Game is in Review mode."},
        {"not your turn", [](GameState& s) { s.Turn.SideToMove = Side::White; }, BlackAce, OverSquare(5),
         "Sorry, it's not your turn."},
        {"own prisoner", [](GameState& s) { s.WorkingPosition[13].Prisoner = 13; }, BlackAce, InTenderBox(),
         "Sorry, you can't move the opponents prisoners."},
        {"nothing to get back", [](GameState& s) { s.WorkingPosition[5].Prisoner = 5; }, WhiteRed, InTenderBox(),
         "Sorry, there are no opposing pieces to exchange."},
        {"held prisoner off the box",
         [](GameState& s) {
             s.WorkingPosition[5].Prisoner = 5;
             s.WorkingPosition[13].Prisoner = 13;
         },
         WhiteRed, OverSquare(3), nullptr},
        {"nowhere", [](GameState&) {}, BlackRed, Nowhere(), nullptr},
        {"answering a tender with a free piece", [](GameState& s) { s.Tender.Answering = true; }, BlackRed,
         InTenderBox(), nullptr},
    };
    // Cases share one game, so each one clears the log and restores the state afterwards so it
    // cannot leak into the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        view.ClearLog();
        // The copy is taken before arranging, so the restore below also undoes the arrangement.
        GameState saved = S();
        c.arrange(S());
        // Taken after arranging, so the checks compare against the arranged state rather than the
        // untouched one.
        const GameState arranged = S();
        Drag(c.piece, c.place);
        EXPECT_EQ(view.PutBacks, std::vector<PieceFace>{c.piece});
        if (c.message) {
            EXPECT_EQ(view.MessageTexts(), std::vector<std::string>{c.message});
        } else {
            EXPECT_TRUE(view.Messages.empty());
        }
        EXPECT_EQ(S().WorkingPosition, arranged.WorkingPosition);
        EXPECT_EQ(S().PendingPosition, arranged.PendingPosition);
        EXPECT_EQ(S().GameHistory, arranged.GameHistory);
        EXPECT_EQ(S().Shown.PromptText, arranged.Shown.PromptText);
        // Every refused drop ends with the outline cleared to `OffBoard`.
        EXPECT_EQ(view.Outlines.back(), OffBoard);
        S() = saved;
    }
}

// White is to move, yet dropping Black's piece 15 on the booth still opens its information window.
// That piece becomes the active piece and is still put back, without a message.
TEST_F(MoveEntry, BoothDropOpensTheInformationWindowEvenWhenRefused) {
    S().Turn.SideToMove = Side::White;
    Drag(BlackRedMask, InBooth());
    EXPECT_TRUE(view.Messages.empty());
    EXPECT_EQ(view.InfoWindows, std::vector<int>{15});
    EXPECT_EQ(S().Move.ActivePiece, 15);
    EXPECT_EQ(view.PutBacks, std::vector<PieceFace>{BlackRedMask});
    EXPECT_FALSE(view.Drawings.empty());  // the screen is refreshed afterwards
}

TEST_F(MoveEntry, TenderingAHeldPrisonerMarksItAndArmsTheButtons) {
    MakePrisoner(13);  // Black's Ace held by White: something to get back
    MakePrisoner(5);   // White's Red held by Black
    // The held list is drawn from the history, so the prisoners go into row 1 with view codes for
    // the current sides. The ASSERT confirms that piece 5 shows as held before the drag.
    game.State().GameHistory[1] = game.State().WorkingPosition;
    SetViewCodes(game.State().GameHistory, 1, S().Sides());
    game.Flows().Review.RefreshScreen();
    ASSERT_EQ(view.Drawings.back().HeldList, std::vector<int>{5});
    view.ClearLog();

    // Tendering changes only the pending position: piece 5 becomes Tendered, while the working
    // position and piece 13 stay Unchanged. Saving is switched off.
    Drag(WhiteRed, InTenderBox());
    EXPECT_TRUE(view.Messages.empty());
    EXPECT_EQ(S().PendingPosition[5].MoveType, MoveTendered);
    EXPECT_EQ(S().PendingPosition[13].MoveType, MoveUnchanged);
    EXPECT_EQ(S().WorkingPosition[5].MoveType, MoveUnchanged);
    EXPECT_EQ(view.Draggable[5], false);
    // The caption is two screen lines joined by '\r': the face and then the points.
    EXPECT_EQ(view.Caption(Control::HeldPrisonerCaption, 1), "Red\r5 point(s)");
    EXPECT_TRUE(view.Visible[std::make_pair(Control::HeldPrisonerCaption, 1)]);
    EXPECT_EQ(view.Caption(Control::ExchangeButton), "Tender");
    EXPECT_EQ(view.IsEnabled(Control::ExchangeButton), true);
    EXPECT_EQ(view.Caption(Control::ExchangeCancelButton), "Cancel");
    EXPECT_EQ(view.IsEnabled(Control::ExchangeCancelButton), true);
    EXPECT_EQ(S().Shown.PromptText,
              "You are tendering prisoners for exchange.  Click the Tender button when you are ready for your "
              "opponent to respond.  Click Cancel if you wish to start over or make another move.");
    EXPECT_EQ(view.IsEnabled(Control::SaveGameItem), false);
    EXPECT_FALSE(S().Saving.CanSave);
    EXPECT_FALSE(S().Saving.GameSaved);
}

// White's tender of piece 13 is being answered. Dropping White's piece 5 into the box makes 13
// TenderReturned and 5 AnswerReturned, and neither stays a prisoner. The cancel button becomes
// "Reset".
TEST_F(MoveEntry, AnsweringATenderGivesThePrisonerBack) {
    MakePrisoner(13);
    MakePrisoner(5);
    S().Tender.TenderPosition = S().WorkingPosition;
    S().Tender.TenderPosition[13].MoveType = MoveTendered;  // White offers Black's Ace back
    S().Tender.Answering = true;

    Drag(WhiteRed, InTenderBox());
    const Position& pending = S().PendingPosition;
    EXPECT_EQ(pending[13].MoveType, MoveTenderReturned);
    EXPECT_EQ(pending[13].Prisoner, NotPrisoner);
    EXPECT_EQ(pending[5].MoveType, MoveAnswerReturned);
    EXPECT_EQ(pending[5].Prisoner, NotPrisoner);
    EXPECT_EQ(view.Caption(Control::ExchangeCancelButton), "Reset");
    EXPECT_EQ(view.IsEnabled(Control::ExchangeButton), true);
    EXPECT_EQ(view.Draggable[5], false);

    // The opponent's tendered piece is the local player's own: not his to move.
    view.ClearLog();
    // Piece 13 is the one White tendered. It is Black's own piece but still White's prisoner, so
    // Black may not drag it.
    Drag(BlackAce, InTenderBox());
    EXPECT_EQ(view.MessageTexts(), std::vector<std::string>{"Sorry, you can't move the opponents prisoners."});
}

// With nothing placed, a board drop is Black's first opening piece. It is written straight into
// history row 1 as MoveOpening, and the phase moves to BlackFirstPiece.
TEST_F(MoveEntry, BoardDropIsHandedToTheBoardDrop) {
    // Black's Red onto the perimeter square 4: the first piece of his opening.
    Drag(BlackRed, OverSquare(4));
    EXPECT_EQ(S().Move.ActivePiece, 17);
    EXPECT_EQ(S().Move.TargetSquare, 4);
    EXPECT_EQ(S().GameHistory[1][17].Square, 4);
    EXPECT_EQ(S().GameHistory[1][17].MoveType, MoveOpening);
    EXPECT_EQ(S().Turn.Phase, GamePhase::BlackFirstPiece);
    EXPECT_TRUE(view.PutBacks.empty());
}

// A repeated drag over square 4 adds no second outline, and leaving the board keeps the last one,
// so the log is {4, 8}. Releasing clears the outline to `OffBoard`.
TEST_F(MoveEntry, DraggingOutlinesTheSquareUnderThePiece) {
    game.PiecePressed(BlackRed);
    game.PieceDragged(BlackRed, true, OverSquare(4));
    game.PieceDragged(BlackRed, true, OverSquare(4));
    game.PieceDragged(BlackRed, true, OverSquare(8));
    game.PieceDragged(BlackRed, true, Nowhere());  // off the board: the last outline stays
    EXPECT_EQ(view.Outlines, (std::vector<int>{4, 8}));
    game.PieceReleased(BlackRed, Nowhere());
    EXPECT_EQ(view.Outlines.back(), OffBoard);
    EXPECT_EQ(game.Flows().MoveEntry.Gesture().OutlinedSquare, OffBoard);
}

// Each two-faced piece toggles between its pair: Red with Blue, and Twister with Blank. A Blank
// piece turns to the face given by its case, for example 15 to Red and 16 to Blue. The working
// position, the piece in hand and the turned-over log all get the new face.
TEST_F(MoveEntry, DoubleClickTurnsTwoFacedPiecesOver) {
    struct Case {
        PieceFace shown;
        Face turnedTo;
    };
    const Case cases[] = {
        {{1, Face::Red}, Face::Blue},      {{1, Face::Blue}, Face::Red},       {{13, Face::Red}, Face::Blue},
        {{2, Face::Twister}, Face::Blank}, {{14, Face::Blank}, Face::Twister}, {{15, Face::Blank}, Face::Red},
        {{16, Face::Blank}, Face::Blue},   {{4, Face::Blue}, Face::Blank},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.shown));
        view.ClearLog();
        game.PiecePressed(c.shown);
        game.PieceReleased(c.shown, Nowhere());
        game.PieceDoubleClicked(c.shown);
        game.PieceReleased(c.shown, Nowhere());
        EXPECT_EQ(S().WorkingPosition[c.shown.Piece].Weapon, c.turnedTo);
        EXPECT_EQ(game.Flows().MoveEntry.Gesture().InHand, (PieceFace{c.shown.Piece, c.turnedTo}));
        EXPECT_EQ(view.TurnedOver, (std::vector<std::pair<PieceFace, Face>>{{c.shown, c.turnedTo}}));
        EXPECT_TRUE(view.Messages.empty());
    }
    // A piece of one face: nothing changes, the same picture goes back.
    view.ClearLog();
    const Position before = S().WorkingPosition;
    // Black's piece 17 has only one face. The view is still sent a turn-over, to the same face,
    // and the position is left unchanged.
    game.PiecePressed(BlackRed);
    game.PieceReleased(BlackRed, Nowhere());
    game.PieceDoubleClicked(BlackRed);
    game.PieceReleased(BlackRed, Nowhere());
    EXPECT_EQ(S().WorkingPosition, before);
    EXPECT_EQ(view.TurnedOver, (std::vector<std::pair<PieceFace, Face>>{{BlackRed, Face::Red}}));
    // Turning over is no half-move.
    EXPECT_EQ(LastRow(S().GameHistory), 1);
}

// While a position is being drawn, a press, a double-click and a release are all ignored. The
// gesture stays None, piece 13 keeps Red, and nothing is outlined.
TEST_F(MoveEntry, NothingIsTakenWhileAPositionIsDrawn) {
    S().Shown.InputReady = false;
    game.PiecePressed(BlackAce);
    game.PieceDoubleClicked(BlackAce);
    game.PieceReleased(BlackAce, OverSquare(0));
    EXPECT_EQ(game.Flows().MoveEntry.Gesture().MouseState, PressKind::None);
    EXPECT_EQ(S().WorkingPosition[13].Weapon, Face::Red);
    EXPECT_TRUE(view.Outlines.empty());
}

}  // namespace
}  // namespace vortana
