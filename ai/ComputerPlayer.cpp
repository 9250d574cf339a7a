/*
 * The Beginner computer player. ChooseComputerMove sets piece worths from the last history row,
 * checks whether the opponent huddles under its Ace, and asks whether the opponent could win on
 * its next half-move from the working position. It then scores every candidate: a winning one is
 * returned at once, unwise ones get Rejected, and the others are evaluated and answered with
 * opponent replies in replies_. When calm, the score is blended with the computer's best follow-up
 * to the opponent's best replies; under threat, a danger code is recorded instead. The member
 * arrays are scratch state shared by these steps, so GenerateReplies must fill replies_ before
 * CalmScore or Danger read it.
 */
#include "ai/ComputerPlayer.h"

#include <algorithm>

#include "engine/Errors.h"

namespace vortana {

namespace {

// A broken source that keeps drawing zero must not hang the choice: after
// this many draws that round to index 0, the first pool entry is taken.
constexpr int MaxZeroDraws = 100000;

}  // namespace

// The first score starts the maximum; with n below 1 the result is Ignored.
int HighestScore(const std::vector<int>& scores, int n) {
    int hi = AiScore::Ignored;
    for (int j = 1; j <= n; ++j) {
        if (j == 1 || scores[static_cast<std::size_t>(j)] > hi) hi = scores[static_cast<std::size_t>(j)];
    }
    return hi;
}

// With n below 1 the result is 1000.
int LowestScore(const std::vector<int>& scores, int n) {
    int lo = 1000;
    for (int j = 1; j <= n; ++j) {
        if (j == 1 || scores[static_cast<std::size_t>(j)] < lo) lo = scores[static_cast<std::size_t>(j)];
    }
    return lo;
}

void PutRow(const PositionArray& source, int sourceRow, PositionArray& target, int s) {
    // The row is copied before the resize, so the source and the target may be the same array.
    const Position copy = source.at(static_cast<std::size_t>(sourceRow));
    // Resizing drops any rows after s, so row s becomes the last row.
    target.resize(static_cast<std::size_t>(s) + 1);
    target[static_cast<std::size_t>(s)] = copy;
}

ComputerPlayer::ComputerPlayer()
    : threats_(EmptyPositionArray()), replies_(EmptyPositionArray()), followUps_(EmptyPositionArray()),
      answers_(EmptyPositionArray()) {
    // Worths start from the initial position until a choice resets them from its last history row.
    SetPieceWorth(InitialPosition());
}

// Every list the player generates for itself holds onboarding and movement only.
void ComputerPlayer::Generate(const PositionArray& source, int row, PositionArray& list, int first, int last,
                              const Filter& filter, const Position& lastHistoryRow) {
    engine_.GenerateMoves(source, row, list, first, last, filter, GenerationMode::MovesOnly, lastHistoryRow);
    // nodes_ grows by the number of rows each generation produced.
    nodes_ += static_cast<std::uint64_t>(LastRow(list));
}

void ComputerPlayer::Generate(const Position& source, PositionArray& list, int first, int last, const Filter& filter,
                              const Position& lastHistoryRow) {
    engine_.GenerateMoves(source, list, first, last, filter, GenerationMode::MovesOnly, lastHistoryRow);
    nodes_ += static_cast<std::uint64_t>(LastRow(list));
}

// ---- the choosers ---------------------------------------------------------------

int ComputerPlayer::PickFromPool(int n, RandomSource& random) {
    const int hi = HighestScore(score_, n);
    const int lo = LowestScore(score_, n);
    // The cut is a single-precision value; scores are compared against it as they stand.
    const float cut = static_cast<float>(hi - (hi - lo) * 0.01);
    pool_.clear();
    for (int j = 1; j <= n; ++j) {
        if (static_cast<double>(score_[static_cast<std::size_t>(j)]) >= static_cast<double>(cut)) pool_.push_back(j);
    }
    const int m = static_cast<int>(pool_.size());
    int i = 0;
    // Drawing repeats while the rounded index stays below 1; the pool index is i - 1.
    for (int tries = 0; i < 1; ++tries) {
        if (tries == MaxZeroDraws) {
            i = 1;
            break;
        }
        i = RoundIndex(m, random.Draw());
    }
    return pool_[static_cast<std::size_t>(i) - 1];
}

int ComputerPlayer::ChooseComputerMove(const PositionArray& moveList, Side side, const ChoiceContext& context) {
    // A history must have at least two rows, because its last row and the working position are
    // both read.
    if (context.History == nullptr || context.History->size() < 2 || context.Working == nullptr) {
        throw VortanaError(ErrorNumber::InvalidArgument,
                           "The computer needs the game history and the working position.");
    }
    const int n = LastRow(moveList);
    const auto report = [&](int j) {
        if (context.Progress) context.Progress(j, n);
    };
    // An empty list returns 0 without any progress report.
    if (n < 1) return 0;

    // Without a source in the context, the player's own clock_ supplies the draws.
    RandomSource& random = context.Random != nullptr ? *context.Random : clock_;
    const Position& last = context.History->back();
    SetPieceWorth(last);
    aceFortress_ = IsAceFortress(last, Opponent(side));
    ScanThreats(*context.Working, last, Opponent(side));
    const bool calm = Calm();

    // Both arrays hold n + 1 slots with slot 0 unused.
    score_.assign(static_cast<std::size_t>(n) + 1, 0);
    danger_.assign(static_cast<std::size_t>(n) + 1, 0);
    for (int j = 1; j <= n; ++j) {
        const Position& candidate = moveList[static_cast<std::size_t>(j)];
        // A winning candidate is returned at once, and the candidates after it are never scored.
        if (IsWin(GameResult(candidate))) {
            report(0);
            return j;
        }
        int& score = score_[static_cast<std::size_t>(j)];
        // Each candidate tested here takes one draw from `random`, so the candidates' order shifts
        // the later draws.
        if (IsUnwise(candidate, calm, random)) {
            score = AiScore::Rejected;
        } else {
            score = EvaluatePosition(candidate, side);
            GenerateReplies(moveList, j, Opponent(side), calm, last);
            if (calm) {
                score = CalmScore(moveList, j, score, side, last);
            } else {
                danger_[static_cast<std::size_t>(j)] = Danger(moveList, j);
            }
        }
        report(j);
    }

    // Under threat, the safe or forcing choice comes first and the random pool is only the
    // fallback; when calm, the pool decides.
    int chosen = calm ? 0 : ChooseUnderThreat(moveList);
    if (chosen == 0) chosen = PickFromPool(n, random);
    report(0);
    return chosen;
}

bool ComputerPlayer::IsAceFortress(const Position& last, Side opponent) const {
    // The opponent has shown its Ace and huddles every piece on the board under it.
    const int first = FirstPieceOf(opponent);
    const PieceRecord& ace = last[first];
    // The opponent's first piece is read as its Ace, and it must be on the board and revealed.
    if (ace.Square >= OffBoard || ace.Revealed != 1) return false;
    for (int p = first; p <= LastPieceOf(opponent); ++p) {
        const PieceRecord& r = last[p];
        // Any on-board opponent piece on another square, or above the Ace, breaks the fortress.
        if (r.Square < OffBoard && (r.Square != ace.Square || r.Height > ace.Height)) return false;
    }
    return true;
}

void ComputerPlayer::ScanThreats(const Position& working, const Position& last, Side opponent) {
    // Can the opponent win on its next half-move from where we stand?
    captureThreat_ = false;
    stackThreat_ = false;
    // The identity filter lets every opponent piece move from the working position.
    Generate(working, threats_, FirstPieceOf(opponent), LastPieceOf(opponent), VortanaEngine::IdentityFilter(), last);
    for (int k = 1; k <= LastRow(threats_); ++k) {
        const GameOutcome result = GameResult(threats_[static_cast<std::size_t>(k)]);
        if (IsCaptureWin(result)) captureThreat_ = true;
        if (IsSixStackWin(result)) stackThreat_ = true;
    }
}

bool ComputerPlayer::IsUnwise(const Position& candidate, bool calm, RandomSource& random) {
    // Every test runs, so that the draws do not depend on the answers.
    const bool isolated = IsIsolatedOnboard(candidate);
    const bool exposed = IsExposedSpecialOnboard(candidate);
    const bool underEnemy = IsOnboardUnderEnemy(candidate);
    const bool quiet = IsQuietStackMove(candidate);
    const bool deferred = DeferSpecialOnboard(candidate, random);
    // An isolated onboard is allowed while the opponent holds an Ace fortress, and a quiet stack
    // move is unwise only when calm.
    return (!aceFortress_ && isolated) || exposed || underEnemy || (quiet && calm) || deferred;
}

void ComputerPlayer::GenerateReplies(const PositionArray& moveList, int j, Side opponent, bool calm,
                                     const Position& last) {
    // The opponent's pieces on the board; under threat also one piece of its reserve.
    const Position& candidate = moveList[static_cast<std::size_t>(j)];
    Filter filter{};
    bool reserveAdmitted = false;
    for (int p = FirstPieceOf(opponent); p <= LastPieceOf(opponent); ++p) {
        const PieceRecord& r = candidate[p];
        // A Height of 1 or more marks a piece on the board; under threat, the first reserve piece
        // that is off the board and not a prisoner is also admitted, so an onboarding reply is
        // considered.
        if (r.Height >= 1) {
            filter[static_cast<std::size_t>(p)] = p;
        } else if (!calm && !reserveAdmitted && r.Square == OffBoard && r.Prisoner == NotPrisoner) {
            filter[static_cast<std::size_t>(p)] = p;
            reserveAdmitted = true;
        }
    }
    Generate(moveList, j, replies_, FirstPieceOf(opponent), LastPieceOf(opponent), filter, last);
}

int ComputerPlayer::CalmScore(const PositionArray& moveList, int j, int score, Side side, const Position& last) {
    bool opponentWins = false;
    int best = ScoreReplies(Opponent(side), last, opponentWins);
    // A reply that wins for the opponent gives the candidate the OpponentWins score.
    if (opponentWins) return AiScore::OpponentWins;
    if (best == AiScore::Ignored) {
        // Nothing the opponent can do is worth considering: look at the
        // computer moving again from the candidate itself.
        PutRow(moveList, j, replies_, 1);
        replyScore_.assign(2, AiScore::Ignored);
        replyScore_[1] = AiScore::Substitute;
        best = AiScore::Substitute;
    }
    int divisor = 2;
    const int followUp = BestFollowUp(best, side, last, divisor);
    if (followUp == AiScore::Ignored) return AiScore::Rejected;
    // The follow-up is halved unless one follow-up wins: a score of 10 with a follow-up of 5 gives
    // 10 + 2.5 = 12.5, which rounds half-even to 12.
    return static_cast<int>(RoundHalfEven(static_cast<double>(score) + static_cast<double>(followUp) / divisor));
}

int ComputerPlayer::ScoreReplies(Side opponent, const Position& last, bool& opponentWins) {
    const int replies = LastRow(replies_);
    replyScore_.assign(static_cast<std::size_t>(replies) + 1, AiScore::Ignored);
    int best = AiScore::Ignored;
    for (int k = 1; k <= replies; ++k) {
        const Position& reply = replies_[static_cast<std::size_t>(k)];
        if (IsWin(GameResult(reply))) {
            opponentWins = true;
            // Scanning stops at the first winning reply; the caller ignores the best value
            // returned with it.
            return best;
        }
        // Replies that reveal a special piece, or quiet stack moves, keep the Ignored score and
        // never reach the maximum.
        if (RevealsSpecialPiece(reply, last) || IsQuietStackMove(reply)) continue;
        const int value = EvaluatePosition(reply, opponent);
        replyScore_[static_cast<std::size_t>(k)] = value;
        best = std::max(best, value);
    }
    return best;
}

int ComputerPlayer::BestFollowUp(int bestReply, Side side, const Position& last, int& divisor) {
    // The computer's best answer to each of the opponent's best replies; a
    // winning answer counts double.
    int best = AiScore::Ignored;
    Filter filter{};
    for (int k = 1; k <= LastRow(replies_); ++k) {
        // Only replies whose score equals the best reply are followed up.
        if (replyScore_[static_cast<std::size_t>(k)] != bestReply) continue;
        const Position& reply = replies_[static_cast<std::size_t>(k)];
        filter.fill(0);
        for (int p = FirstPieceOf(side); p <= LastPieceOf(side); ++p) {
            if (reply[p].Height >= 1) filter[static_cast<std::size_t>(p)] = p;
        }
        // Follow-ups move only the computer's own pieces that are on the board in that reply.
        Generate(replies_, k, followUps_, FirstPieceOf(side), LastPieceOf(side), filter, last);
        for (int f = 1; f <= LastRow(followUps_); ++f) {
            const Position& followUp = followUps_[static_cast<std::size_t>(f)];
            const int value = EvaluatePosition(followUp, side);
            if (divisor == 2 && IsWin(GameResult(followUp))) divisor = 1;
            best = std::max(best, value);
        }
    }
    return best;
}

int ComputerPlayer::Danger(const PositionArray& moveList, int j) {
    for (int k = 1; k <= LastRow(replies_); ++k) {
        const GameOutcome result = GameResult(replies_[static_cast<std::size_t>(k)]);
        // The code of the first winning reply marks the candidate as dangerous.
        if (IsWin(result)) return CodeNumber(result);
    }
    // Under a capture threat a refusable tender candidate is marked -1; otherwise the candidate is
    // safe, 0.
    return captureThreat_ && IsRefusableTender(moveList, j) ? -1 : 0;
}

int ComputerPlayer::ChooseUnderThreat(const PositionArray& moveList) {
    // The best-scored candidate after which the opponent cannot win at once;
    // failing that, under a capture threat, a tender that forces prisoners back.
    int bestRow = 0;
    for (int j = 1; j <= LastRow(moveList); ++j) {
        const int s = score_[static_cast<std::size_t>(j)];
        // The strict comparison keeps the earliest of equally scored safe candidates.
        if (danger_[static_cast<std::size_t>(j)] == 0 && s > AiScore::Rejected &&
            (bestRow == 0 || s > score_[static_cast<std::size_t>(bestRow)])) {
            bestRow = j;
        }
    }
    if (bestRow != 0 || !captureThreat_) return bestRow;
    // Only a capture threat with no safe candidate leads to a forcing tender, and its row may be
    // 0.
    return ChooseForcingTender(moveList);
}

}  // namespace vortana
