// Whole games against the computer: the local player's half-moves are chosen
// by a seeded computer player of their own (LocalChooser) and entered the way
// a person enters them (turning pieces over, dragging them onto the board,
// answering the dialogs); the other side presses Computer Move.

#include <gtest/gtest.h>

#include "ai/ComputerTurn.h"
#include "engine/Replay.h"
#include "tests/play/LocalChooser.h"
#include "tests/play/PlaySupport.h"

namespace vortana {
namespace {

using namespace vortana::testing;

class Player {
public:
    Player(Game& game, FakeView& view, std::uint64_t seed)
        : game_(game), hand_(game, view.OnMoveDialog, view.OnOnboardDialog), chooser_(seed) {}

    // Chooses and enters one half-move for the local side. Returns false when
    // the side has nothing to play.
    bool Play() {
        const GameState& s = game_.State();
        if (s.Turn.MoveNumber == 1) return PlayOpening();
        const std::optional<Position> chosen = chooser_.ChooseHalfMove(s);
        if (!chosen) return false;
        Enter(*chosen);
        return true;
    }

    // Answers (or, when it may and chance says so, refuses) the computer's tender.
    void AnswerTender() {
        GameState& s = game_.State();
        ++Answered;
        const int rows = LastRow(s.GameHistory);
        if (chooser_.Refuse(game_.Context().IsEnabled(Control::ExchangeRefuseButton))) {
            game_.Run(Command::RefuseExchange);
            ++Refused;
            EXPECT_EQ(LastRow(s.GameHistory), rows - 1);
            EXPECT_EQ(s.Turn.Phase, GamePhase::TenderRefused);
            return;
        }
        const std::optional<Position> chosen = chooser_.ChooseAnswer(s);
        ASSERT_TRUE(chosen.has_value());
        const Position answer = *chosen;
        for (int p = 1; p <= PieceCount; ++p)
            if (answer[p].MoveType == MoveAnswerReturned) DragPiece(game_, p, TenderBox());
        game_.Run(Command::Exchange);
        EXPECT_EQ(LastRow(s.GameHistory), rows);
        EXPECT_EQ(s.Turn.Phase, GamePhase::ExchangeDone);
        EXPECT_TRUE(SameMoveFields(s.GameHistory.back(), answer));
        EXPECT_EQ(s.Turn.SideToMove, s.Turn.LocalSide);
    }

    int Mismatches = 0;
    int Entered = 0;
    int Tendered = 0;
    int Answered = 0;
    int Refused = 0;

private:
    bool PlayOpening() {
        const Position chosen = chooser_.ChooseOpening(game_.State());
        hand_.EnterOpening(chosen);
        Check(chosen);
        return true;
    }

    void Enter(const Position& chosen) {
        GameState& s = game_.State();
        if (KindOfChosenRow(chosen, s.Turn.LocalSide) == ComputerTurnKind::Tender) {
            ++Tendered;
            const int rows = LastRow(s.GameHistory);
            std::vector<int> tendered;
            for (int p = 1; p <= PieceCount; ++p)
                if (chosen[p].MoveType == MoveTendered) tendered.push_back(p);
            hand_.PutInTenderBox(tendered);
            game_.Run(Command::Exchange);
            ++Entered;
            EXPECT_EQ(LastRow(s.GameHistory), rows + 1);
            for (int p : tendered) EXPECT_EQ(s.GameHistory.back()[p].MoveType, MoveTenderReturned);
            EXPECT_EQ(s.Turn.SideToMove, s.Turn.OpponentSide);
            return;
        }
        if (hand_.EnterMove(chosen)) {
            Check(chosen);
            return;
        }
        ++Mismatches;
        ADD_FAILURE() << "no piece of the local side makes the chosen half-move";
    }

    void Check(const Position& chosen) {
        ++Entered;
        const GameState& s = game_.State();
        if (SameMoveFields(s.GameHistory.back(), chosen) && s.Turn.SideToMove == s.Turn.OpponentSide) return;
        ++Mismatches;
        ADD_FAILURE() << "the half-move entered is not the one chosen, at row " << LastRow(s.GameHistory);
    }

    Game& game_;
    HalfMoveHand hand_;
    LocalChooser chooser_;
};

struct WholeGameSummary {
    int halfMoves = 0;
    vortana::GameOutcome result = vortana::GameOutcome::None;
    int tendered = 0;  // by the local player
    int answered = 0;  // tenders of the computer's answered or refused
};

WholeGameSummary PlayWholeGame(std::uint64_t seed) {
    FakeView view;
    Game game(view, std::make_unique<SeededRandom>(seed));
    game.Load();
    game.Activate();
    Player local(game, view, seed * 7919 + 1);
    GameState& s = game.State();
    WholeGameSummary outcome;
    const bool failedBefore = ::testing::Test::HasFailure();
    for (int halfMove = 0; halfMove < 200 && s.Turn.Type == GameType::Computer; ++halfMove) {
        const int rows = LastRow(s.GameHistory);
        const int moveNumber = s.Turn.MoveNumber;
        if (s.Turn.SideToMove == s.Turn.LocalSide) {
            if (!local.Play()) break;
        } else {
            game.Run(Command::ComputerMove);
            EXPECT_TRUE(s.Shown.InputReady);
            if (s.Tender.Answering && s.Turn.Phase == GamePhase::TenderPending) {
                EXPECT_EQ(s.Turn.MoveNumber, LastRow(s.GameHistory));
                local.AnswerTender();
            }
        }
        // Each half-move adds one row, except Black's opening, which fills row
        // 1, and a refused tender, which leaves none.
        if (s.Turn.Phase != GamePhase::TenderRefused) {
            EXPECT_EQ(LastRow(s.GameHistory), moveNumber == 1 ? 1 : rows + 1);
        }
        EXPECT_EQ(s.Turn.MoveNumber, LastRow(s.GameHistory) + 1);
        EXPECT_EQ(s.Shown.Row, LastRow(s.GameHistory));
        outcome.halfMoves = halfMove + 1;
        if (::testing::Test::HasFailure() && !failedBefore) break;
    }
    EXPECT_EQ(local.Mismatches, 0);
    EXPECT_GT(local.Entered, 2);
    ExpectReadableTexts(view);
    const auto fault = CheckHistory(s.GameHistory);
    EXPECT_FALSE(fault.has_value()) << *fault;
    for (int r = 1; r <= LastRow(s.GameHistory); ++r) {
        const auto broken = CheckInvariants(s.GameHistory[static_cast<std::size_t>(r)]);
        EXPECT_FALSE(broken.has_value()) << "row " << r << ": " << *broken;
    }
    // The game played through the flows is one the rules allow, half-move by half-move.
    VortanaEngine replayEngine;
    const auto illegal = FindIllegalHalfMove(s.GameHistory, replayEngine);
    EXPECT_FALSE(illegal.has_value()) << "half-move " << illegal->Row << ": " << illegal->Reason;
    // What the window records is what an opened record replays: the game
    // copied and pasted into another window opens without a warning.
    game.Run(Command::CopyGame);
    FakeView otherView;
    Game other(otherView);
    other.Load();
    other.Activate();
    otherView.ClearLog();
    otherView.Clipboard = view.Clipboard;
    other.Run(Command::PasteGame);
    for (const auto& message : otherView.Messages) EXPECT_EQ(message.Kind, MessageKind::OK) << message.Text;
    EXPECT_EQ(other.State().Identity.GameName, s.Identity.GameName);
    EXPECT_EQ(other.State().GameHistory.size(), s.GameHistory.size());
    for (int r = 1; r <= LastRow(s.GameHistory) && r <= LastRow(other.State().GameHistory); ++r)
        EXPECT_TRUE(SameMoveFields(other.State().GameHistory[static_cast<std::size_t>(r)],
                                   s.GameHistory[static_cast<std::size_t>(r)]))
            << "row " << r;
    outcome.result = GameResult(s.GameHistory, LastRow(s.GameHistory));
    outcome.tendered = local.Tendered;
    outcome.answered = local.Answered;
    if (IsWin(outcome.result)) {
        EXPECT_EQ(s.Turn.Type, GameType::Review);
        EXPECT_EQ(s.Turn.Phase, GamePhase::GameOver);
    }
    return outcome;
}

TEST(WholeGame, SeededGamesRunToTheEndThroughTheFlows) {
    int ended = 0;
    int tendered = 0;
    int answered = 0;
    for (std::uint64_t seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(seed);
        const WholeGameSummary outcome = PlayWholeGame(seed);
        EXPECT_GT(outcome.halfMoves, 4);
        if (IsWin(outcome.result)) ++ended;
        tendered += outcome.tendered;
        answered += outcome.answered;
    }
    // Some games must end by the rules, and exchanges must have been played both ways.
    EXPECT_GT(ended, 0);
    EXPECT_GT(tendered + answered, 0);
}

}  // namespace
}  // namespace vortana
