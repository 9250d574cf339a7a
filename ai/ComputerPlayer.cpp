#include "ai/ComputerPlayer.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

#include "engine/Errors.h"
#include "exchange/Exchange.h"

namespace vortana {

namespace {

using Filter = std::array<int, PieceCount + 1>;

constexpr std::array<int, 8> SpecialPieces{1, 2, 3, 4, 13, 14, 15, 16};

// Threshold of the opening deferral, kept at the single-precision value the
// game has always compared against.
const double OpeningDeferLimit = static_cast<double>(0.9f);

// A broken source that keeps drawing zero must not hang the choice: after
// this many draws that round to index 0, the first pool entry is taken.
constexpr int MaxZeroDraws = 100000;

int FirstOnboarded(const Position& row) {
    for (int p = 1; p <= PieceCount; ++p) {
        if (row[p].MoveType == MoveOnboarded) return p;
    }
    return 0;
}

bool HasTender(const Position& row) {
    for (int p = 1; p <= PieceCount; ++p) {
        if (row[p].MoveType == MoveTendered) return true;
    }
    return false;
}

bool IsTopOfSquare(const Position& row, int piece) {
    const PieceRecord& r = row[piece];
    for (int p = 1; p <= PieceCount; ++p) {
        if (p != piece && row[p].Square == r.Square && row[p].Height > r.Height) return false;
    }
    return true;
}

}  // namespace

int HighestScore(const std::vector<int>& scores, int n) {
    int hi = AiScore::Ignored;
    for (int j = 1; j <= n; ++j) {
        if (j == 1 || scores[static_cast<std::size_t>(j)] > hi) hi = scores[static_cast<std::size_t>(j)];
    }
    return hi;
}

int LowestScore(const std::vector<int>& scores, int n) {
    int lo = 1000;
    for (int j = 1; j <= n; ++j) {
        if (j == 1 || scores[static_cast<std::size_t>(j)] < lo) lo = scores[static_cast<std::size_t>(j)];
    }
    return lo;
}

void PutRow(const PositionArray& source, int sourceRow, PositionArray& target, int s) {
    const Position copy = source.at(static_cast<std::size_t>(sourceRow));
    target.resize(static_cast<std::size_t>(s) + 1);
    target[static_cast<std::size_t>(s)] = copy;
}

ComputerPlayer::ComputerPlayer()
    : threats_(EmptyPositionArray()), replies_(EmptyPositionArray()), followUps_(EmptyPositionArray()),
      answers_(EmptyPositionArray()) {
    SetPieceWorth(InitialPosition());
}

// Every list the player generates for itself holds onboarding and movement only.
void ComputerPlayer::Generate(const PositionArray& source, int row, PositionArray& list, int first, int last,
                              const Filter& filter, const Position& lastHistoryRow) {
    engine_.GenerateMoves(source, row, list, first, last, filter, GenerationMode::MovesOnly, lastHistoryRow);
    nodes_ += static_cast<std::uint64_t>(LastRow(list));
}

// ---- evaluation -------------------------------------------------------------

void ComputerPlayer::SetPieceWorth(const PositionArray& list, int row) {
    SetPieceWorth(list.at(static_cast<std::size_t>(row)));
}

void ComputerPlayer::SetPieceWorth(const Position& position) {
    // Indexed by kind 1..12: worth when revealed (White, Black) and when hidden.
    struct Worth {
        int whiteRevealed, blackRevealed, hidden;
    };
    static constexpr Worth table[13] = {
        {0, 0, 0}, {17, 13, 6}, {15, 12, 4}, {13, 11, 4}, {11, 10, 4}, {9, 9, 6}, {9, 9, 6},
        {8, 8, 6}, {8, 8, 6},   {4, 4, 4},   {4, 4, 4},   {4, 4, 4},   {4, 4, 4},
    };
    pieceWorth_[0] = 0;
    for (int p = 1; p <= PieceCount; ++p) {
        const Worth& w = table[PieceKind(p)];
        int value = w.hidden;
        if (position[p].Revealed == 1) value = IsWhitePiece(p) ? w.whiteRevealed : w.blackRevealed;
        pieceWorth_[static_cast<std::size_t>(p)] = value;
    }
}

int ComputerPlayer::EvaluatePosition(const PositionArray& list, int row, Side side) const {
    return EvaluatePosition(list.at(static_cast<std::size_t>(row)), side);
}

int ComputerPlayer::EvaluatePosition(const Position& position, Side side) const {
    const int ownFirst = FirstPieceOf(side);
    const int ownLast = LastPieceOf(side);
    const int enemyFirst = FirstPieceOf(Opponent(side));
    int score = 0;
    for (int p = ownFirst; p <= ownLast; ++p) {
        const PieceRecord& r = position[p];
        if (r.Square < OffBoard) {
            score += 1;
            if (r.Height >= 4) score += 1;
        }
        const int kind = PieceKind(p);
        if (kind >= 5 && kind <= 8) score += 1;
        if (kind >= 9) score += 2;
        if (r.Revealed == 0) score += 1;
        if (r.Prisoner < NotPrisoner) score -= PieceValue(p) + 5;
    }
    for (int p = enemyFirst; p < enemyFirst + 12; ++p) {
        const PieceRecord& r = position[p];
        if (r.Prisoner < NotPrisoner) score += pieceWorth_[static_cast<std::size_t>(p)];
        if (r.Square < OffBoard) score -= 1;
    }
    return score;
}

void ComputerPlayer::FindTopPieces(const PositionArray& list, int row) {
    FindTopPieces(list.at(static_cast<std::size_t>(row)));
}

void ComputerPlayer::FindTopPieces(const Position& position) {
    stackTop_.fill(0);
    topPiece_.fill(0);
    for (int p = 1; p <= PieceCount; ++p) {
        const PieceRecord& r = position[p];
        if (r.Square < 0 || r.Square >= SquareCount) continue;
        const auto s = static_cast<std::size_t>(r.Square);
        if (r.Height > stackTop_[s]) {
            stackTop_[s] = r.Height;
            topPiece_[s] = p;
        }
    }
}

// ---- candidate tests ----------------------------------------------------------

bool ComputerPlayer::IsIsolatedOnboard(const Position& row) const {
    const int piece = FirstOnboarded(row);
    if (piece == 0) return false;
    const int a = row[piece].Square;
    if (a < 0 || a >= SquareCount) return false;
    for (int p = 1; p <= PieceCount; ++p) {
        if (p == piece) continue;
        const int s = row[p].Square;
        if (s < 0 || s >= SquareCount) continue;
        if (std::abs(s % 4 - a % 4) <= 1 && std::abs(s / 4 - a / 4) <= 1) return false;
    }
    return true;
}

bool ComputerPlayer::IsExposedSpecialOnboard(const Position& row) {
    bool topsKnown = false;
    for (const int p : SpecialPieces) {
        const PieceRecord& r = row[p];
        if (r.MoveType != MoveOnboarded || r.Square < 0 || r.Square >= SquareCount) continue;
        if (!topsKnown) {
            FindTopPieces(row);
            topsKnown = true;
        }
        if (topPiece_[static_cast<std::size_t>(r.Square)] != p) return true;
        if (PieceKind(p) != 1 && r.Weapon != FaceBlank) return true;
    }
    return false;
}

bool ComputerPlayer::IsOnboardUnderEnemy(const Position& row) {
    const int piece = FirstOnboarded(row);
    if (piece == 0) return false;
    const int s = row[piece].Square;
    if (s < 0 || s >= SquareCount) return false;
    FindTopPieces(row);
    const int top = topPiece_[static_cast<std::size_t>(s)];
    return top != piece && top != 0 && SideOfPiece(top) != SideOfPiece(piece);
}

bool ComputerPlayer::IsQuietStackMove(const Position& row) {
    bool moved = false;
    for (int p = 1; p <= PieceCount; ++p) {
        if (row[p].MoveType == MoveCaptured) return false;
        if (row[p].MoveType == MoveMoved) moved = true;
    }
    return moved;
}

bool ComputerPlayer::DeferSpecialOnboard(const Position& row, RandomSource& random) const {
    bool special = false;
    for (const int p : SpecialPieces) {
        if (row[p].MoveType == MoveOnboarded) special = true;
    }
    // The draw is made on every evaluation, so the sequence of draws does not
    // depend on which candidates happen to onboard a special piece.
    const double r = random.Draw();
    return special && r < 0.75;
}

bool ComputerPlayer::RevealsSpecialPiece(const Position& row, const Position& lastHistoryRow) {
    for (const int p : SpecialPieces) {
        const PieceRecord& r = row[p];
        if (r.Square >= OffBoard || r.Square < 0 || r.MoveType >= MoveUnchanged) continue;
        if (!IsTopOfSquare(row, p)) continue;
        if (lastHistoryRow[p].Revealed == 1) return false;
        return r.Revealed == 1;
    }
    return false;
}

bool ComputerPlayer::IsRefusableTender(const PositionArray& list, int row) {
    engine_.ListTenderResponses(list, row, answers_);
    return TenderPoints(list.at(static_cast<std::size_t>(row))) < engine_.LowestAnswer();
}

bool ComputerPlayer::IsBadOpeningFace(const Position& row) {
    for (const int p : SpecialPieces) {
        if (PieceKind(p) == 1) continue;
        const PieceRecord& r = row[p];
        if (r.MoveType == MoveOpening && (r.Weapon != FaceBlank || r.Height == 1)) return true;
    }
    return false;
}

bool ComputerPlayer::DeferOpeningSpecial(const Position& row, RandomSource& random) {
    for (const int p : SpecialPieces) {
        const PieceRecord& r = row[p];
        if (r.MoveType != MoveOpening) continue;
        if (PieceKind(p) == 1 && r.Height == 1) return true;
        if (random.Draw() < OpeningDeferLimit) return true;
    }
    return false;
}

bool ComputerPlayer::IsRiskyWhiteOpening(const PositionArray& list, int row, const Position& lastHistoryRow,
                                         RandomSource& random) {
    const Position& position = list.at(static_cast<std::size_t>(row));
    int b = 0;
    for (int p = 13; p <= 24; ++p) {
        if (position[p].Height == 2) {
            b = p;
            break;
        }
    }
    if (b == 0) return false;
    if (position[b].Weapon == FaceBlank) return random.Draw() < 0.5;

    Filter only{};
    only[static_cast<std::size_t>(b)] = b;
    Generate(list, row, followUps_, 13, 24, only, lastHistoryRow);
    for (int k = 1; k <= LastRow(followUps_); ++k) {
        const Position& result = followUps_[static_cast<std::size_t>(k)];
        bool capture = false;
        for (int p = 1; p <= 12; ++p) {
            if (result[p].Prisoner < NotPrisoner) {
                capture = true;
                break;
            }
        }
        if (!capture) continue;
        if (result[13].Weapon == position[13].Weapon) return true;
        return random.Draw() < 0.5;
    }
    return false;
}

int ComputerPlayer::ChooseForcingTender(const PositionArray& moveList) {
    const int n = LastRow(moveList);
    forcing_.assign(static_cast<std::size_t>(std::max(n, 0)) + 1, 0);
    for (int row = 1; row <= n; ++row) {
        if (!HasTender(moveList[static_cast<std::size_t>(row)])) continue;
        engine_.ListTenderResponses(moveList, row, answers_);
        int chosen = 0;
        forcing_[static_cast<std::size_t>(row)] = ChooseTenderAnswer(answers_, chosen);
    }
    int best = 0;
    int result = 0;
    for (int row = 1; row <= n; ++row) {
        const int f = forcing_[static_cast<std::size_t>(row)];
        if (f > best && !IsRefusableTender(moveList, row)) {
            result = row;
            best = f;
        }
    }
    return result;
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
    if (context.History == nullptr || context.History->size() < 2 || context.Working == nullptr ||
        context.Working->empty()) {
        throw VortanaError(ErrorNumber::InvalidArgument,
                           "The computer needs the game history and the working position.");
    }
    const int n = LastRow(moveList);
    const auto report = [&](int j) {
        if (context.Progress) context.Progress(j, n);
    };
    if (n < 1) return 0;

    RandomSource& random = context.Random != nullptr ? *context.Random : clock_;
    const Position& last = context.History->back();
    SetPieceWorth(last);
    aceFortress_ = IsAceFortress(last, Opponent(side));
    ScanThreats(*context.Working, last, Opponent(side));
    const bool calm = Calm();

    score_.assign(static_cast<std::size_t>(n) + 1, 0);
    danger_.assign(static_cast<std::size_t>(n) + 1, 0);
    for (int j = 1; j <= n; ++j) {
        const Position& candidate = moveList[static_cast<std::size_t>(j)];
        if (IsWin(GameResult(candidate))) {
            report(0);
            return j;
        }
        int& score = score_[static_cast<std::size_t>(j)];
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

    int chosen = calm ? 0 : ChooseUnderThreat(moveList);
    if (chosen == 0) chosen = PickFromPool(n, random);
    report(0);
    return chosen;
}

bool ComputerPlayer::IsAceFortress(const Position& last, Side opponent) const {
    // The opponent has shown its Ace and huddles every piece on the board under it.
    const int first = FirstPieceOf(opponent);
    const PieceRecord& ace = last[first];
    if (ace.Square >= OffBoard || ace.Revealed != 1) return false;
    for (int p = first; p <= LastPieceOf(opponent); ++p) {
        const PieceRecord& r = last[p];
        if (r.Square < OffBoard && (r.Square != ace.Square || r.Height > ace.Height)) return false;
    }
    return true;
}

void ComputerPlayer::ScanThreats(const PositionArray& working, const Position& last, Side opponent) {
    // Can the opponent win on its next half-move from where we stand?
    captureThreat_ = false;
    stackThreat_ = false;
    Generate(working, 0, threats_, FirstPieceOf(opponent), LastPieceOf(opponent), VortanaEngine::IdentityFilter(),
             last);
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
            return best;
        }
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
        if (replyScore_[static_cast<std::size_t>(k)] != bestReply) continue;
        const Position& reply = replies_[static_cast<std::size_t>(k)];
        filter.fill(0);
        for (int p = FirstPieceOf(side); p <= LastPieceOf(side); ++p) {
            if (reply[p].Height >= 1) filter[static_cast<std::size_t>(p)] = p;
        }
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
        if (IsWin(result)) return CodeNumber(result);
    }
    return captureThreat_ && IsRefusableTender(moveList, j) ? -1 : 0;
}

int ComputerPlayer::ChooseUnderThreat(const PositionArray& moveList) {
    // The best-scored candidate after which the opponent cannot win at once;
    // failing that, under a capture threat, a tender that forces prisoners back.
    int bestRow = 0;
    for (int j = 1; j <= LastRow(moveList); ++j) {
        const int s = score_[static_cast<std::size_t>(j)];
        if (danger_[static_cast<std::size_t>(j)] == 0 && s > AiScore::Rejected &&
            (bestRow == 0 || s > score_[static_cast<std::size_t>(bestRow)])) {
            bestRow = j;
        }
    }
    if (bestRow != 0 || !captureThreat_) return bestRow;
    return ChooseForcingTender(moveList);
}

// One draw over the opening pool; an index of 0 counts as 1, so the first
// entry has one and a half times the chance of the others.
int ComputerPlayer::PickOpeningFromPool(RandomSource& random) const {
    if (pool_.empty()) return 0;
    int i = RoundIndex(static_cast<int>(pool_.size()), random.Draw());
    if (i == 0) i = 1;
    return pool_[static_cast<std::size_t>(i) - 1];
}

int ComputerPlayer::ChooseBlackOpening(const PositionArray& moveList, RandomSource& random,
                                       const ProgressCallback& progress) {
    const int n = LastRow(moveList);
    pool_.clear();
    for (int j = 1; j <= n; ++j) {
        const Position& row = moveList[static_cast<std::size_t>(j)];
        const bool badFace = IsBadOpeningFace(row);
        const bool defer = DeferOpeningSpecial(row, random);
        if (!badFace && !defer) pool_.push_back(j);
        if (progress) progress(j, n);
    }
    if (progress) progress(0, n);
    return PickOpeningFromPool(random);
}

int ComputerPlayer::ChooseWhiteOpening(const PositionArray& moveList, const Position& lastHistoryRow,
                                       RandomSource& random, const ProgressCallback& progress) {
    const int n = LastRow(moveList);
    pool_.clear();
    for (int j = 1; j <= n; ++j) {
        const Position& row = moveList[static_cast<std::size_t>(j)];
        const bool badFace = IsBadOpeningFace(row);
        const bool defer = DeferOpeningSpecial(row, random);
        const bool risky = IsRiskyWhiteOpening(moveList, j, lastHistoryRow, random);
        if (!badFace && !defer && !risky) pool_.push_back(j);
        if (progress) progress(j, n);
    }
    if (progress) progress(0, n);
    return PickOpeningFromPool(random);
}

int ComputerPlayer::DeterministicWhiteOpeningFaults(const PositionArray& list, int row,
                                                    const Position& lastHistoryRow) {
    const Position& position = list[static_cast<std::size_t>(row)];
    int faults = IsBadOpeningFace(position) ? 1 : 0;
    for (const int p : SpecialPieces) {
        if (PieceKind(p) == 1 && position[p].MoveType == MoveOpening && position[p].Height == 1) ++faults;
    }
    // The risk test with every draw taken as "safe": only the certain danger counts.
    struct NoRisk final : RandomSource {
        double Draw() override { return 0.999; }
    } noRisk;
    if (IsRiskyWhiteOpening(list, row, lastHistoryRow, noRisk)) ++faults;
    return faults;
}

int ComputerPlayer::ChooseWhiteOpeningRepeated(const PositionArray& source, PositionArray& moveList,
                                               const Position& lastHistoryRow, RandomSource& random, int maxPasses,
                                               const ProgressCallback& progress) {
    const int passes = std::max(maxPasses, 1);
    for (int pass = 1; pass <= passes; ++pass) {
        engine_.GenerateWhiteOpenings(source, moveList, 16, random);
        if (LastRow(moveList) < 1) return 0;
        const int row = ChooseWhiteOpening(moveList, lastHistoryRow, random, progress);
        if (row > 0) return row;
    }
    // Chance has refused every pass: take the safest row of the last list.
    int best = 0;
    int fewest = INT_MAX;
    for (int j = 1; j <= LastRow(moveList); ++j) {
        const int faults = DeterministicWhiteOpeningFaults(moveList, j, lastHistoryRow);
        if (faults < fewest) {
            fewest = faults;
            best = j;
        }
    }
    return best;
}

}  // namespace vortana
