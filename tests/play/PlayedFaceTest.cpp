// A piece turned over shows, on the board, in the reserve and in the dialogs,
// the face it will be played with: after every redraw, Refresh Screen, review
// step and dialog Cancel, until it is turned back or a half-move is made.

#include <gtest/gtest.h>

#include <optional>

#include "engine/Random.h"
#include "tests/play/PlaySupport.h"

namespace vortana {
namespace {

using namespace vortana::testing;

constexpr int BlackTwister = 14;
constexpr int BlackRedMask = 15;
constexpr int BlackMute = 23;

class PlayedFace : public ::testing::Test {
protected:
    void SetUp() override {
        game.Load();
        game.Activate();
        view.ClearLog();
    }
    GameState& S() { return game.State(); }
    // How the last drawing shows `piece`.
    const PieceDrawing& Drawn(int piece) const { return view.Drawings.back().Pieces[static_cast<std::size_t>(piece)]; }

    FakeView view;
    Game game{view, std::make_unique<SeededRandom>(7)};
};

// After the openings Black's blank Red Mask stands alone on square 5; White
// has just onboarded a Mute on square 10.
PositionArray MaskAlone() {
    Position row3 = AfterOpenings();
    Place(row3, BlackRedMask, 5, 1, Face::Blank);
    row3[BlackRedMask].MoveType = MoveOnboarded;
    Position row4 = Settled(row3);
    Place(row4, 11, 10, 1);
    row4[11].MoveType = MoveOnboarded;
    return HistoryEndingWith({row3, row4});
}

TEST_F(PlayedFace, ATwisterTurnedInTheReserveIsSeenAndPlayedBlank) {
    Arrange(game, HistoryEndingWith({}));
    TurnOver(game, BlackTwister);
    ASSERT_EQ(S().WorkingPosition[BlackTwister].Weapon, Face::Blank);

    const std::pair<const char*, std::vector<Command>> redraws[] = {
        {"Refresh Screen", {Command::RefreshScreen}},
        {"a review step back and forth", {Command::Backward, Command::Forward}},
        {"the last row again", {Command::FirstRow, Command::LastRow}},
    };
    for (const auto& [name, commands] : redraws) {
        SCOPED_TRACE(name);
        view.ClearLog();
        for (Command c : commands) game.Run(c);
        ASSERT_FALSE(view.Drawings.empty());
        EXPECT_EQ(Drawn(BlackTwister).Place, PiecePlace::Reserve);
        EXPECT_EQ(Drawn(BlackTwister).Face, Face::Blank);
        EXPECT_TRUE(Drawn(BlackTwister).Draggable);
    }

    DragPiece(game, BlackTwister, Square(5));
    const Position& played = S().GameHistory[3];
    EXPECT_EQ(played[BlackTwister].Square, 5);
    EXPECT_EQ(played[BlackTwister].Weapon, Face::Blank);
    EXPECT_EQ(Drawn(BlackTwister).Face, Face::Blank);
}

TEST_F(PlayedFace, ARedMaskTurnedInTheOnboardDialogStaysTurnedAfterCancel) {
    Arrange(game, HistoryEndingWith({}));
    view.OnOnboardDialog = [](OnboardDialogModel& m) { m.Flip(); };  // then closed by its title bar
    DragPiece(game, BlackRedMask, Square(0));
    ASSERT_EQ(view.OnboardDialogs, 1);
    EXPECT_EQ(LastRow(S().GameHistory), 2);
    EXPECT_EQ(S().WorkingPosition[BlackRedMask].Weapon, Face::Blank);
    EXPECT_EQ(Drawn(BlackRedMask).Place, PiecePlace::Reserve);
    EXPECT_EQ(Drawn(BlackRedMask).Face, Face::Blank);

    // The next dialog starts from the blank face, and the piece is played with it.
    std::optional<Face> shownWeapon;
    view.OnOnboardDialog = [&](OnboardDialogModel& m) {
        shownWeapon = m.ActiveWeapon();
        ChooseHeight(m, 3);
    };
    DragPiece(game, BlackRedMask, Square(0));
    EXPECT_EQ(shownWeapon, Face::Blank);
    ASSERT_EQ(LastRow(S().GameHistory), 3);
    EXPECT_EQ(S().GameHistory[3][BlackRedMask].Height, 3);
    EXPECT_EQ(S().GameHistory[3][BlackRedMask].Weapon, Face::Blank);
}

TEST_F(PlayedFace, ATurnInTheOnboardDialogOfAnOpeningStaysTurnedAfterCancel) {
    DragPiece(game, 21, Square(0));
    view.ClearLog();
    view.OnOnboardDialog = [](OnboardDialogModel& m) { m.Flip(); };
    DragPiece(game, BlackRedMask, Square(0));
    ASSERT_EQ(view.OnboardDialogs, 1);
    ASSERT_FALSE(view.Drawings.empty());
    EXPECT_EQ(Drawn(BlackRedMask).Place, PiecePlace::Reserve);
    EXPECT_EQ(Drawn(BlackRedMask).Face, Face::Blank);

    view.OnOnboardDialog = [](OnboardDialogModel& m) { ChooseHeight(m, 2); };
    DragPiece(game, BlackRedMask, Square(0));
    EXPECT_EQ(S().GameHistory[1][BlackRedMask].Height, 2);
    EXPECT_EQ(S().GameHistory[1][BlackRedMask].Weapon, Face::Blank);
}

TEST_F(PlayedFace, ATopPieceTurnedAndDraggedShowsItsNewFaceAfterTheMoveDialogIsCancelled) {
    Arrange(game, MaskAlone());
    TurnOver(game, BlackRedMask);
    std::optional<Face> dialogWeapon;
    view.OnMoveDialog = [&](MoveDialogModel& m) { dialogWeapon = m.PendingPosition()[BlackRedMask].Weapon; };
    DragPiece(game, BlackRedMask, Square(6));  // straight on, as a red face goes
    ASSERT_EQ(view.MoveDialogs, 1);
    EXPECT_EQ(dialogWeapon, Face::Red);
    EXPECT_EQ(LastRow(S().GameHistory), 4);
    EXPECT_EQ(Drawn(BlackRedMask).Place, PiecePlace::Board);
    EXPECT_EQ(Drawn(BlackRedMask).Face, Face::Red);

    game.Run(Command::RefreshScreen);
    EXPECT_EQ(Drawn(BlackRedMask).Square, 5);
    EXPECT_EQ(Drawn(BlackRedMask).Face, Face::Red);
}

TEST_F(PlayedFace, ATurnNotPlayedIsGoneWithTheHalfMove) {
    Arrange(game, MaskAlone());
    TurnOver(game, BlackRedMask);
    TurnOver(game, BlackTwister);
    DragPiece(game, BlackMute, Square(9));  // another piece is played instead
    ASSERT_EQ(LastRow(S().GameHistory), 5);
    // On the board the Red Mask is blank again, in the history, the working
    // position and the drawing alike; the reserve keeps its turned Twister.
    EXPECT_EQ(S().GameHistory[5][BlackRedMask].Weapon, Face::Blank);
    EXPECT_EQ(S().WorkingPosition[BlackRedMask].Weapon, Face::Blank);
    EXPECT_EQ(Drawn(BlackRedMask).Face, Face::Blank);
    EXPECT_EQ(S().GameHistory[5][BlackTwister].Weapon, Face::Blank);
    EXPECT_EQ(Drawn(BlackTwister).Face, Face::Blank);
    game.Run(Command::RefreshScreen);
    EXPECT_EQ(Drawn(BlackRedMask).Face, Face::Blank);
}

TEST_F(PlayedFace, APieceTurnsOnlyWhenAHalfMoveMayFollow) {
    struct Case {
        const char* name;
        void (*arrange)(GameState&);
    };
    const Case cases[] = {
        {"a past row shown", [](GameState& s) { s.Shown.ReviewView = true; }},
        {"the opponent's turn", [](GameState& s) { s.Turn.SideToMove = Side::White; }},
        {"moves locked", [](GameState& s) { s.Turn.MovesLocked = true; }},
        {"a finished game", [](GameState& s) { s.Turn.Type = GameType::Review; }},
        {"a tender to answer", [](GameState& s) { s.Tender.Answering = true; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Arrange(game, MaskAlone());
        c.arrange(S());
        const Position before = S().WorkingPosition;
        view.ClearLog();
        TurnOver(game, BlackRedMask);
        EXPECT_EQ(S().WorkingPosition, before);
        EXPECT_EQ(view.TurnedOver,
                  (std::vector<std::pair<PieceFace, Face>>{{PieceFace{BlackRedMask, Face::Blank}, Face::Blank}}));
    }
}

}  // namespace
}  // namespace vortana
