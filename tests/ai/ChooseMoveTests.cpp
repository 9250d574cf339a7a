// The choice of an ordinary half-move: winning first, rejections, the calm
// look-ahead, the safety test under threat and the final draw.

#include <gtest/gtest.h>

#include "ai/ComputerPlayer.h"
#include "ai/ComputerTurn.h"
#include "tests/support/Board.h"
#include "tests/support/ScriptedRandom.h"

namespace vortana {
namespace {

using testing::Board;
using testing::Rows;
using testing::ScriptedRandom;

// Black (the computer) to choose from `candidates`; `now` is both the last
// history row and the working position.
struct Choice {
    ComputerPlayer player;
    PositionArray history;
    Position working;
    int row = -1;

    Choice(const Position& now, const PositionArray& candidates, RandomSource& random, Side side = Side::Black)
        : history(Rows({now})), working(now) {
        ChoiceContext context;
        context.History = &history;
        context.Working = &working;
        context.Random = &random;
        row = player.ChooseComputerMove(candidates, side, context);
    }
    int Score(int j) const { return player.Scores()[static_cast<std::size_t>(j)]; }
};

Board MovedMute(const Board& from, int square) {
    Board b = from;
    b.Place(22, square, 1).Mark(22, MoveMoved);
    return b;
}

TEST(ChooseComputerMove, WinningCandidateIsReturnedFirst) {
    Board now;
    now.Place(22, 0, 1).Place(9, 15, 1);
    Board win = now;
    for (int p = 1; p <= 6; ++p) win.Capture(p);
    Board laterWin = win;
    laterWin.Capture(7);
    const PositionArray candidates = Rows({MovedMute(now, 1), win, laterWin});
    ScriptedRandom random{0.9};  // the first candidate's onboard deferral only
    Choice choice(now, candidates, random);
    EXPECT_EQ(choice.row, 2);
    EXPECT_EQ(random.Draws(), 1);
}

TEST(ChooseComputerMove, QuietStackMovesScoreMinusHundredWhenCalmAndCanStillBeChosen) {
    Board now;
    now.Place(22, 0, 1).Place(9, 15, 1);
    const PositionArray candidates = Rows({MovedMute(now, 1), MovedMute(now, 5)});
    // Two deferral draws, then the pool of both: 0.25 x 2 = 0.5 rounds to 0
    // (halves to even) and is drawn again; 0.75 x 2 = 1.5 rounds to 2.
    ScriptedRandom random{0.9, 0.9, 0.25, 0.75};
    Choice choice(now, candidates, random);
    EXPECT_TRUE(choice.player.Calm());
    EXPECT_EQ(choice.Score(1), AiScore::Rejected);
    EXPECT_EQ(choice.Score(2), AiScore::Rejected);
    EXPECT_EQ(choice.row, 2);
    EXPECT_EQ(random.Left(), 0u);
}

TEST(ChooseComputerMove, PoolIndexRoundsHalvesToEven) {
    Board now;
    now.Place(22, 0, 1).Place(9, 15, 1);
    const PositionArray candidates = Rows({MovedMute(now, 1), MovedMute(now, 5)});
    ScriptedRandom first{0.9, 0.9, 0.7};  // 1.4 -> 1
    EXPECT_EQ(Choice(now, candidates, first).row, 1);
    ScriptedRandom second{0.9, 0.9, 0.74};  // 1.48 -> 1
    EXPECT_EQ(Choice(now, candidates, second).row, 1);
    ScriptedRandom third{0.9, 0.9, 0.76};  // 1.52 -> 2
    EXPECT_EQ(Choice(now, candidates, third).row, 2);
}

// Black Red on 0, White Mutes on 15 and 4; Black onboards a Mute on 1. No
// White reply is worth considering (blank pieces cannot capture), so the
// computer's own follow-ups from the candidate count, the best being the Red
// taking the Mute on 4: 24 + 29 / 2 = 38.5, rounded to the even 38.
TEST(ChooseComputerMove, CalmLookAheadScoreRoundsHalvesToEven) {
    Board now;
    now.Place(17, 0, 1).Place(9, 15, 1).Place(10, 4, 1);
    Board onboard = now;
    onboard.Place(21, 1, 1).Mark(21, MoveOnboarded);
    const PositionArray candidates = Rows({onboard});
    ScriptedRandom random{0.9, 0.6};
    Choice choice(now, candidates, random);
    EXPECT_TRUE(choice.player.Calm());
    EXPECT_EQ(choice.player.EvaluatePosition(onboard, Side::Black), 24);
    EXPECT_EQ(choice.Score(1), 38);
    EXPECT_EQ(choice.row, 1);
}

// White holds five Black prisoners and has a Red on 4.
Board FivePrisonersAndAWhiteRed() {
    Board b;
    for (int p = 17; p <= 21; ++p) b.Capture(p);
    b.Place(5, 4, 1);
    return b;
}

TEST(ChooseComputerMove, CandidateLettingTheOpponentWinScoresMinusHundredTen) {
    const Board now = FivePrisonersAndAWhiteRed();
    Board exposed = now;  // the Red on 4 takes it: six prisoners
    exposed.Place(22, 0, 1).Mark(22, MoveOnboarded);
    Board safe = now;  // square 9 is out of the Red's reach
    safe.Place(22, 9, 1).Mark(22, MoveOnboarded);
    const PositionArray candidates = Rows({exposed, safe});
    ScriptedRandom random{0.9, 0.9, 0.6};
    Choice choice(now, candidates, random);
    EXPECT_TRUE(choice.player.Calm());
    EXPECT_EQ(choice.Score(1), AiScore::OpponentWins);
    EXPECT_GT(choice.Score(2), AiScore::Rejected);
    EXPECT_EQ(choice.row, 2);
}

TEST(ChooseComputerMove, UnderThreatTheSafeBestIsTakenWithoutADraw) {
    Board now = FivePrisonersAndAWhiteRed();
    now.Place(22, 0, 1);  // the Red threatens to take it
    const PositionArray candidates = Rows({MovedMute(now, 5), MovedMute(now, 1)});
    ScriptedRandom random{0.9, 0.9};  // the two deferral draws and nothing more
    Choice choice(now, candidates, random);
    EXPECT_TRUE(choice.player.CaptureThreat());
    EXPECT_FALSE(choice.player.StackThreat());
    EXPECT_EQ(choice.player.Dangers()[1], 1);
    EXPECT_EQ(choice.player.Dangers()[2], 0);
    EXPECT_EQ(choice.row, 2);
    EXPECT_EQ(random.Draws(), 2);
}

TEST(ChooseComputerMove, UnderCaptureThreatWithoutSafeMoveAForcingTenderIsTaken) {
    Board now = FivePrisonersAndAWhiteRed();
    now.Place(22, 0, 1).Capture(9);  // Black holds a White Mute
    Board tender = now;
    tender.Mark(9, MoveTendered);
    const PositionArray candidates = Rows({MovedMute(now, 5), tender});
    ScriptedRandom random{0.9, 0.9};
    Choice choice(now, candidates, random);
    EXPECT_TRUE(choice.player.CaptureThreat());
    EXPECT_EQ(choice.row, 2);
    EXPECT_EQ(random.Draws(), 2);
}

TEST(ChooseComputerMove, RevealedAceFortressAllowsIsolatedOnboards) {
    Board fortress;
    fortress.Place(1, 15, 1).Reveal(1);
    Board onboard = fortress;
    onboard.Place(22, 0, 1).Mark(22, MoveOnboarded);
    const PositionArray candidates = Rows({onboard});
    ScriptedRandom random{0.9, 0.6};
    Choice withFortress(fortress, candidates, random);
    EXPECT_TRUE(withFortress.player.AceFortress());
    EXPECT_NE(withFortress.Score(1), AiScore::Rejected);

    Board hidden = fortress;
    hidden.Reveal(1, 0);
    Board hiddenOnboard = onboard;
    hiddenOnboard.Reveal(1, 0);
    ScriptedRandom again{0.9, 0.6};
    Choice withoutFortress(hidden, Rows({hiddenOnboard}), again);
    EXPECT_FALSE(withoutFortress.player.AceFortress());
    EXPECT_EQ(withoutFortress.Score(1), AiScore::Rejected);
}

TEST(ChooseComputerMove, EmptyListIsNoMoveAndDrawsNothing) {
    ScriptedRandom random;
    Choice choice(InitialPosition(), EmptyPositionArray(), random);
    EXPECT_EQ(choice.row, 0);
    EXPECT_EQ(random.Draws(), 0);
}

TEST(ChooseComputerMove, ReportsProgressForEveryCandidateThenEmptiesTheBar) {
    Board now;
    now.Place(22, 0, 1).Place(9, 15, 1);
    const PositionArray candidates = Rows({MovedMute(now, 1), MovedMute(now, 5)});
    const PositionArray history = Rows({now});
    const Position working = now;
    ScriptedRandom random{0.9, 0.9, 0.7};
    std::vector<std::pair<int, int>> calls;
    ChoiceContext context{&history, &working, &random, [&](int j, int n) { calls.emplace_back(j, n); }};
    ComputerPlayer player;
    player.ChooseComputerMove(candidates, Side::Black, context);
    const std::vector<std::pair<int, int>> expected{{1, 2}, {2, 2}, {0, 2}};
    EXPECT_EQ(calls, expected);
}

TEST(LevelChooser, NoCandidateMeansNoMove) {
    // Black's seven free pieces all lie under White pieces and five are prisoners.
    Board pinned;
    const int black[7] = {13, 14, 15, 16, 22, 23, 24};
    for (int i = 0; i < 7; ++i) pinned.Place(black[i], i, 1).Place(i + 1, i, 2);
    for (int p = 17; p <= 21; ++p) pinned.Capture(p);
    // Black to move: White made the last row.
    const PositionArray history = Rows({Board{}.p, Board{}.p, Board{}.p, pinned});
    const Position working = pinned;
    PositionArray moveList = EmptyPositionArray();
    LevelChooser chooser;
    ScriptedRandom random;
    const ComputerTurn turn = chooser.Choose(LevelRequest{}, history, working, moveList, random);
    EXPECT_EQ(turn.Kind, ComputerTurnKind::NoMove);
    EXPECT_EQ(turn.SelectedRow, 0);
    EXPECT_EQ(turn.Candidates, 0);
}

}  // namespace
}  // namespace vortana

namespace vortana {
namespace {

TEST(ChooseComputerMove, WithoutAGivenSourceTheClockDecides) {
    testing::Board now;
    now.Place(22, 0, 1).Place(9, 15, 1);
    const PositionArray candidates = testing::Rows({MovedMute(now, 1), MovedMute(now, 5)});
    const PositionArray history = testing::Rows({now});
    const Position working = now;
    ComputerPlayer player;
    ChoiceContext context{&history, &working, nullptr, {}};
    for (int i = 0; i < 20; ++i) {
        const int row = player.ChooseComputerMove(candidates, Side::Black, context);
        EXPECT_TRUE(row == 1 || row == 2) << row;
    }
}

}  // namespace
}  // namespace vortana
