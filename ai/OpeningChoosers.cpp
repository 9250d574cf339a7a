/*
 * Picks an opening row from a generated list by chance, after filtering. Every row is tested for a
 * bad face and for a random deferral of its two-faced pieces; for White, it is also tested for the
 * risk of a capturing reply by Black's 2-stack. The rows that pass go into pool_, and a single
 * draw picks one of them; 0 means the pool stayed empty. The repeated White chooser regenerates
 * the list and retries, then falls back to a fault count that needs no chance.
 */
#include "ai/OpeningChoosers.h"

#include <algorithm>
#include <climits>

#include "ai/CandidateTests.h"

namespace vortana {

namespace {
// Threshold of the opening deferral, kept at the single-precision value the
// game has always compared against.
const double OpeningDeferLimit = static_cast<double>(0.9f);
}  // namespace

bool IsBadOpeningFace(const Position& row) {
    for (const int p : TwoFacedPieces) {
        if (KindOf(p) == PieceKind::Ace) continue;
        const PieceRecord& r = row[p];
        // A two-faced non-Ace piece being placed is bad when its weapon face is not Blank or when
        // it lies at height 1.
        if (r.MoveType == MoveOpening && (r.Weapon != Face::Blank || r.Height == 1)) return true;
    }
    return false;
}

bool DeferOpeningSpecial(const Position& row, RandomSource& random) {
    for (const int p : TwoFacedPieces) {
        const PieceRecord& r = row[p];
        if (r.MoveType != MoveOpening) continue;
        // An Ace at height 1 defers without a draw; each other opening two-faced piece that is
        // reached takes one draw and defers on a draw below 0.9, so the number of draws depends on
        // the row.
        if (KindOf(p) == PieceKind::Ace && r.Height == 1) return true;
        if (random.Draw() < OpeningDeferLimit) return true;
    }
    return false;
}

bool OpeningChooser::IsRiskyWhiteOpening(const PositionArray& list, int row, const Position& lastHistoryRow,
                                         RandomSource& random) {
    const Position& position = list.at(static_cast<std::size_t>(row));
    const int firstBlack = FirstPieceOf(Side::Black);
    const int lastBlack = LastPieceOf(Side::Black);
    const int blackAce = PieceOf(Side::Black, PieceKind::Ace);
    // b staying 0 serves as "no Black piece at height 2", and such a row is never risky.
    int b = 0;
    for (int p = firstBlack; p <= lastBlack; ++p) {
        if (position[p].Height == 2) {
            b = p;
            break;
        }
    }
    if (b == 0) return false;
    if (position[b].Weapon == Face::Blank) return random.Draw() < 0.5;

    // Only b is marked, so the generator lists only the moves of that stack; every generated row
    // counts as a node.
    std::array<int, PieceCount + 1> only{};
    only[static_cast<std::size_t>(b)] = b;
    engine_.GenerateMoves(list, row, followUps_, firstBlack, lastBlack, only, GenerationMode::MovesOnly,
                          lastHistoryRow);
    nodes_ += static_cast<std::uint64_t>(LastRow(followUps_));
    for (int k = 1; k <= LastRow(followUps_); ++k) {
        const Position& result = followUps_[static_cast<std::size_t>(k)];
        bool capture = false;
        for (int p = FirstPieceOf(Side::White); p <= LastPieceOf(Side::White); ++p) {
            if (result[p].Prisoner < NotPrisoner) {
                capture = true;
                break;
            }
        }
        // Only the first reply that takes a White prisoner decides: the row is certainly risky if
        // the Black Ace keeps its weapon face, and risky on a coin flip otherwise.
        if (!capture) continue;
        if (result[blackAce].Weapon == position[blackAce].Weapon) return true;
        return random.Draw() < 0.5;
    }
    return false;
}

// One draw over the opening pool; an index of 0 counts as 1, so the first
// entry has one and a half times the chance of the others.
int OpeningChooser::PickFromPool(RandomSource& random) const {
    if (pool_.empty()) return 0;
    int i = RoundIndex(static_cast<int>(pool_.size()), random.Draw());
    if (i == 0) i = 1;
    return pool_[static_cast<std::size_t>(i) - 1];
}

int OpeningChooser::ChooseBlackOpening(const PositionArray& moveList, RandomSource& random,
                                       const ProgressCallback& progress) {
    const int n = LastRow(moveList);
    pool_.clear();
    for (int j = 1; j <= n; ++j) {
        const Position& row = moveList[static_cast<std::size_t>(j)];
        const bool badFace = IsBadOpeningFace(row);
        // Both tests run on every row, so each row uses up its draws even when the face test has
        // already ruled it out.
        const bool defer = DeferOpeningSpecial(row, random);
        if (!badFace && !defer) pool_.push_back(j);
        if (progress) progress(j, n);
    }
    if (progress) progress(0, n);
    return PickFromPool(random);
}

int OpeningChooser::ChooseWhiteOpening(const PositionArray& moveList, const Position& lastHistoryRow,
                                       RandomSource& random, const ProgressCallback& progress) {
    const int n = LastRow(moveList);
    pool_.clear();
    for (int j = 1; j <= n; ++j) {
        const Position& row = moveList[static_cast<std::size_t>(j)];
        const bool badFace = IsBadOpeningFace(row);
        const bool defer = DeferOpeningSpecial(row, random);
        // The risk test also runs on rows that are already ruled out, adding their generated
        // replies to nodes_.
        const bool risky = IsRiskyWhiteOpening(moveList, j, lastHistoryRow, random);
        if (!badFace && !defer && !risky) pool_.push_back(j);
        if (progress) progress(j, n);
    }
    if (progress) progress(0, n);
    return PickFromPool(random);
}

int OpeningChooser::DeterministicWhiteOpeningFaults(const PositionArray& list, int row,
                                                    const Position& lastHistoryRow) {
    const Position& position = list[static_cast<std::size_t>(row)];
    int faults = IsBadOpeningFace(position) ? 1 : 0;
    for (const int p : TwoFacedPieces) {
        if (KindOf(p) == PieceKind::Ace && position[p].MoveType == MoveOpening && position[p].Height == 1) ++faults;
    }
    // The risk test with every draw taken as "safe": only the certain danger counts.
    struct NoRisk final : RandomSource {
        // 0.999 fails both coin flips, so only a capture that leaves the Black Ace's weapon
        // unchanged adds a fault; a row with a bad face and an Ace at height 1 already scores 2.
        double Draw() override { return 0.999; }
    } noRisk;
    if (IsRiskyWhiteOpening(list, row, lastHistoryRow, noRisk)) ++faults;
    return faults;
}

int OpeningChooser::ChooseWhiteOpeningRepeated(const Position& source, PositionArray& moveList,
                                               const Position& lastHistoryRow, RandomSource& random, int maxPasses,
                                               const ProgressCallback& progress) {
    // At least one pass runs; each pass regenerates the openings from the same random source, so a
    // later pass can draw other rows and other filter outcomes.
    const int passes = std::max(maxPasses, 1);
    for (int pass = 1; pass <= passes; ++pass) {
        engine_.GenerateWhiteOpenings(source, moveList, VortanaEngine::AnyPerimeterSquare, random);
        if (LastRow(moveList) < 1) return 0;
        const int row = ChooseWhiteOpening(moveList, lastHistoryRow, random, progress);
        if (row > 0) return row;
    }
    // Chance has refused every pass: take the safest row of the last list.
    int best = 0;
    int fewest = INT_MAX;
    for (int j = 1; j <= LastRow(moveList); ++j) {
        const int faults = DeterministicWhiteOpeningFaults(moveList, j, lastHistoryRow);
        // The strict comparison keeps the earliest row among equal fault counts; when the list has
        // any row, best ends at 1 or more.
        if (faults < fewest) {
            fewest = faults;
            best = j;
        }
    }
    return best;
}

}  // namespace vortana
