// A whole e-mail game between two players who share nothing but the record
// text: two independent play layers, each with its own window-less view. Each
// side opens the other's record with its password, makes its half-move
// (captures, tenders, answers and refusals among them) and copies the new
// record, until the game is won and the loser opens it for review.

#include <gtest/gtest.h>

#include <memory>

#include "engine/Replay.h"
#include "play/HeadlessView.h"
#include "tests/play/LegalGame.h"

namespace vortana {
namespace {

using namespace vortana::testing;

// Wraps one e-mail player. The view is declared before the game and the game before the hand, so
// each is built before the member that is handed a reference to it. The hand enters moves through
// the view's move and onboard dialog handlers.
class MailPlayer {
public:
    MailPlayer(std::string name, std::string password, Side side, std::uint64_t seed)
        : Name(std::move(name)), Password(std::move(password)), MySide(side),
          game_(view_, std::make_unique<SeededRandom>(seed)), hand_(game_, view_.OnMoveDialog, view_.OnOnboardDialog),
          random_(seed * 31 + 7) {
        game_.Load();
        game_.Activate();
        // The White name is filled in only when the dialog allows it. Any message from Ok is
        // passed to the view as a dialog message.
        view_.OnPlayerInfoDialog = [this](PlayerInfoDialogModel& m) {
            if (m.WhiteNameEditable()) m.EditWhiteName(Name);
            m.ChooseSide(MySide);
            m.EditPassword(Password);
            const PlayerInfoOk ok = m.Ok();
            if (!ok.Message.empty()) view_.DialogSaid(ok.Message);
        };
    }

    const std::string Name;
    const std::string Password;
    const Side MySide;
    // PlayMailGame adds these counters up across both players.
    int Captures = 0, Tenders = 0, Answers = 0, Refusals = 0;

    const GameState& State() const { return game_.State(); }
    HeadlessView& View() { return view_; }

    // Black starts the game and makes his opening.
    void CreateGame(const std::string& gameName) {
        view_.OnNewGameDialog = [&](NewGameDialogModel& m) {
            m.ChooseEmail();
            m.EditGameName(gameName);
            m.EditYourName(Name);
            m.EditPassword(Password);
            m.Ok();
        };
        game_.Run(Command::StartNewGame);
        ASSERT_EQ(State().Turn.Type, GameType::Email);
        PlayOpening();
    }

    // Opens the record the other side sent.
    void Receive(const std::string& text) {
        view_.Messages.clear();
        if (!State().Saving.GameSaved) view_.Answers.push_back(Answer::No);  // the old game was sent already
        view_.Clipboard = text;
        game_.Run(Command::PasteGame);
        for (const auto& message : view_.Messages) ASSERT_NE(message.Kind, MessageKind::YesNo) << message.Text;
        // The pasted game must hold exactly the history the text parses to, and it must give this
        // player his own side.
        ASSERT_TRUE(
            SameHistory(State().GameHistory, ReadGameRecord(text, GameType::Email, GamePhase::NewGame).History));
        ASSERT_EQ(State().Turn.LocalSide, MySide);
    }

    std::string Send() {
        game_.Run(Command::CopyGame);
        return view_.Clipboard;
    }

    // File > Send by E-mail is on offer.
    bool MaySend() const { return view_.IsEnabled(Control::SendByEmailItem).value_or(false); }

    bool MayMove() const {
        // Moving needs an e-mail game, this side to move, and moves not locked.
        return State().Turn.Type == GameType::Email && State().Turn.SideToMove == MySide && !State().Turn.MovesLocked;
    }

    // One half-move of this side, or its answer to a tender.
    void Play() {
        const GameState& s = State();
        const int rows = LastRow(s.GameHistory);
        // An open tender must be answered first, and half-moves 1 and 2 are openings.
        if (s.Tender.Answering) return AnswerTender();
        if (s.Turn.MoveNumber <= 2) return PlayOpening();
        PositionArray list;
        const int first = FirstPieceOf(MySide);
        // This generates moves for the twelve pieces of this side, starting at FirstPieceOf, with
        // tender rows included, against the last history row.
        engine_.GenerateMoves(s.WorkingPosition, list, first, first + 11, VortanaEngine::IdentityFilter(),
                              GenerationMode::WithTenders, s.GameHistory.back());
        ASSERT_GE(LastRow(list), 1);
        int tender = 0, capture = 0;
        for (int r = 1; r <= LastRow(list); ++r) {
            // The first tender row and the last capture row are kept.
            if (LegalGame::Marks(list[std::size_t(r)], MoveTendered) && tender == 0) tender = r;
            if (LegalGame::Marks(list[std::size_t(r)], MoveCaptureTop)) capture = r;
        }
        // In about 30% of turns where a tender is possible, it is made. The tender adds one
        // history row and leaves the game pending an answer.
        if (tender != 0 && random_.Draw() < 0.3) {
            std::vector<int> pieces;
            for (int p = 1; p <= PieceCount; ++p)
                if (list[std::size_t(tender)][p].MoveType == MoveTendered) pieces.push_back(p);
            hand_.PutInTenderBox(pieces);
            game_.Run(Command::Exchange);
            ASSERT_EQ(LastRow(s.GameHistory), rows + 1);
            ASSERT_EQ(s.Turn.Phase, GamePhase::TenderPending);
            ++Tenders;
            return;
        }
        // A capture is always taken when one exists. Otherwise rows are drawn at random until one
        // without a tender comes up.
        int pick = capture;
        while (pick == 0) {
            const int r = 1 + RoundIndex(LastRow(list) - 1, random_.Draw());
            if (!LegalGame::Marks(list[std::size_t(r)], MoveTendered)) pick = r;
        }
        const Position chosen = list[std::size_t(pick)];
        ASSERT_TRUE(hand_.EnterMove(chosen));
        ASSERT_TRUE(hand_.Entered(chosen));
        if (capture != 0) ++Captures;
    }

private:
    void PlayOpening() {
        const GameState& s = State();
        PositionArray list;
        if (MySide == Side::Black) {
            engine_.GenerateBlackOpenings(s.WorkingPosition, list, 0, random_);
        } else {
            engine_.GenerateWhiteOpenings(s.WorkingPosition, list, 3, random_);
        }
        ASSERT_GE(LastRow(list), 1);
        const Position chosen = list[std::size_t(1 + RoundIndex(LastRow(list) - 1, random_.Draw()))];
        hand_.EnterOpening(chosen);
        ASSERT_TRUE(hand_.Entered(chosen));
        // A finished opening locks moves, so the next step is to send.
        ASSERT_TRUE(s.Turn.MovesLocked);
    }

    void AnswerTender() {
        const GameState& s = State();
        const int rows = LastRow(s.GameHistory);
        // A tender is refused whenever refusal is enabled, which removes the tender row from the
        // history.
        if (game_.Context().IsEnabled(Control::ExchangeRefuseButton)) {
            game_.Run(Command::RefuseExchange);
            ASSERT_EQ(LastRow(s.GameHistory), rows - 1);
            ASSERT_EQ(s.Turn.Phase, GamePhase::TenderRefused);
            ++Refusals;
            return;
        }
        PositionArray answers;
        engine_.ListTenderResponses(s.Tender.TenderPosition, answers);
        ASSERT_GE(LastRow(answers), 1);
        // A random listed answer is given back piece by piece. The exchange leaves the history
        // length unchanged and ends in ExchangeDone.
        const Position& answer = answers[std::size_t(1 + RoundIndex(LastRow(answers) - 1, random_.Draw()))];
        std::vector<int> pieces;
        for (int p = 1; p <= PieceCount; ++p)
            if (answer[p].MoveType == MoveAnswerReturned) pieces.push_back(p);
        hand_.PutInTenderBox(pieces);
        game_.Run(Command::Exchange);
        ASSERT_EQ(s.Turn.Phase, GamePhase::ExchangeDone);
        ASSERT_EQ(LastRow(s.GameHistory), rows);
        ++Answers;
    }

    HeadlessView view_;
    Game game_;
    HalfMoveHand hand_;
    VortanaEngine engine_;
    SeededRandom random_;
};

struct MailGameSummary {
    int halfMoves = 0;
    int captures = 0, tenders = 0, answers = 0, refusals = 0;
    bool ended = false;
};

MailGameSummary PlayMailGame(std::uint64_t seed) {
    MailGameSummary summary;
    MailPlayer black("Ann", "annpw", Side::Black, seed);
    // The seeds are offset by 1000 so the two players draw different random numbers.
    MailPlayer white("Bob", "Bobs Secret", Side::White, seed + 1000);
    black.CreateGame("Mail match");
    EXPECT_TRUE(black.MaySend());
    std::string text = black.Send();

    MailPlayer* mover = &white;
    MailPlayer* sender = &black;  // who wrote the text the mover opens
    // After 600 steps the loop gives up with ended still false, which fails the test.
    for (int step = 0; step < 600; ++step) {
        SCOPED_TRACE("step " + std::to_string(step));
        mover->Receive(text);
        // An ASSERT inside a helper only leaves that helper, so a fatal failure is checked here to
        // stop the game.
        if (::testing::Test::HasFatalFailure()) return summary;
        // Both ends hold the same game.
        EXPECT_TRUE(SameHistory(mover->State().GameHistory, sender->State().GameHistory));
        if (mover->State().Turn.Type == GameType::Review) {
            // The winner sent the finished game back: the loser reviews it.
            summary.ended = true;
            EXPECT_TRUE(mover->State().Turn.MovesLocked);
            EXPECT_EQ(mover->State().Turn.Phase, GamePhase::GameOver);
            EXPECT_TRUE(IsWin(GameResult(mover->State().GameHistory, LastRow(mover->State().GameHistory))));
            break;
        }
        if (!mover->MayMove()) {
            ADD_FAILURE() << mover->Name << " received a game he may not move in: " << mover->State().Shown.PromptText;
            return summary;
        }
        // Nothing to send before his half-move; after it, whatever he must send.
        EXPECT_FALSE(mover->MaySend());
        mover->Play();
        if (::testing::Test::HasFatalFailure()) return summary;
        // Send is offered exactly when the player cannot move again, as happens after an opening
        // or after most half-moves.
        EXPECT_EQ(mover->MaySend(), !mover->MayMove());
        ++summary.halfMoves;
        text = mover->Send();
        sender = mover;
        // After an answer the answerer moves again; otherwise the other side does.
        if (!mover->MayMove()) mover = mover == &black ? &white : &black;
    }
    // The totals are filled in only for a game that reaches this point; the early returns above
    // leave them at zero.
    summary.captures = black.Captures + white.Captures;
    summary.tenders = black.Tenders + white.Tenders;
    summary.answers = black.Answers + white.Answers;
    summary.refusals = black.Refusals + white.Refusals;
    // The record every step produced replays as legal play.
    VortanaEngine engine;
    // Black's history is replayed from the start, and every half-move in it must be legal.
    EXPECT_FALSE(FindIllegalHalfMove(black.State().GameHistory, engine).has_value());
    return summary;
}

TEST(EmailGame, TwoPlayersFinishGamesThroughRecordTextsAlone) {
    MailGameSummary all;
    // Each seed's game must end and include a capture. Tenders, answers and refusals are only
    // required across all three games together.
    for (std::uint64_t seed : {2, 4, 6}) {
        SCOPED_TRACE(seed);
        const MailGameSummary summary = PlayMailGame(seed);
        EXPECT_TRUE(summary.ended);
        EXPECT_GT(summary.captures, 0);
        all.tenders += summary.tenders;
        all.answers += summary.answers;
        all.refusals += summary.refusals;
    }
    // Prisoners went both ways: tendered, answered and refused.
    EXPECT_GT(all.tenders, 0);
    EXPECT_GT(all.answers, 0);
    EXPECT_GT(all.refusals, 0);
}

}  // namespace
}  // namespace vortana
