/*
 * Runs a fixed-depth negamax alpha-beta search over the engine's generated half-moves, scoring
 * leaves with EvaluateForSideToMove. Value is the entry point: it sizes one child list and one
 * ordering vector per ply, then calls Search. Search fills lists_[ply] through Expand, orders the
 * children by static score and recurses one ply deeper. The shared SearchBudget counts generated
 * children; once it runs out, Search unwinds with 0 and Value reports no result.
 */
#include "ai/WorldSearch.h"

#include <algorithm>

#include "ai/Knowledge.h"

namespace vortana {

namespace {

// Set one above WinScore, so every score, a win included, lies strictly inside the first window.
constexpr int Infinity = WinScore + 1;

// Called only on outcomes that IsWin accepts; any outcome that is not a White win is read as
// Black's.
Side Winner(GameOutcome outcome) {
    return outcome == GameOutcome::WhiteByCapture || outcome == GameOutcome::WhiteBySixStack ? Side::White
                                                                                             : Side::Black;
}

}  // namespace

WorldSearch::WorldSearch(const EvaluationWeights& weights, SearchBudget& budget) : weights_(weights), budget_(budget) {}

int WorldSearch::Evaluate(const Position& position, Side toMove) const {
    return EvaluateForSideToMove(position, toMove, weights_);
}

std::optional<int> WorldSearch::Value(const PositionArray& array, int row, Side toMove, int depth, int beam) {
    beam_ = beam;
    // One list per ply, made before the search so that none moves under it.
    if (static_cast<int>(lists_.size()) < depth + 1) {
        // Search holds a reference to lists_[ply] across its recursive calls, so these vectors
        // only grow here between searches and never shrink.
        lists_.resize(static_cast<std::size_t>(depth) + 1, EmptyPositionArray());
        order_.resize(static_cast<std::size_t>(depth) + 1);
    }
    if (budget_.Exhausted()) return std::nullopt;
    // Search returns 0 when the budget runs out partway, and the check below discards that 0.
    const int value = Search(array, row, toMove, depth, -Infinity, Infinity, 0);
    if (budget_.WasExhausted()) return std::nullopt;
    return value;
}

void WorldSearch::Expand(const PositionArray& array, int row, Side toMove, int ply) {
    const Position& p = array[static_cast<std::size_t>(row)];
    // Setting filter[q] = q admits piece q to generation, and entries left 0 exclude it. Reserve
    // pieces of one sort showing the same face are interchangeable, so only the first of each sort
    // and face is admitted and duplicate children are not generated.
    std::array<int, PieceCount + 1> filter{};
    std::array<std::uint8_t, PieceSortCount * FaceCount> seen{};
    const int first = FirstPieceOf(toMove);
    for (int q = first; q < first + 12; ++q) {
        const PieceRecord& r = p[q];
        if (r.InReserve()) {
            const std::size_t key = static_cast<std::size_t>(SortOfPiece(q)) * FaceCount +
                                    static_cast<std::size_t>(CodeNumber(r.Weapon) & 3);
            if (seen[key]) continue;
            seen[key] = 1;
        }
        filter[static_cast<std::size_t>(q)] = q;
    }
    PositionArray& list = lists_[static_cast<std::size_t>(ply)];
    engine_.GenerateMoves(array, row, list, first, first + 11, filter, GenerationMode::MovesOnly, p);
    // Every generated child counts as a node whether or not it is searched later.
    budget_.Nodes += static_cast<std::uint64_t>(LastRow(list));
}

int WorldSearch::Search(const PositionArray& array, int row, Side toMove, int depth, int alpha, int beta, int ply) {
    if (depth <= 0) return Evaluate(array[static_cast<std::size_t>(row)], toMove);
    if (budget_.Exhausted()) return 0;
    Expand(array, row, toMove, ply);
    const PositionArray& list = lists_[static_cast<std::size_t>(ply)];
    const int n = LastRow(list);
    // A side with no half-move is scored statically, not as a loss.
    if (n == 0) return Evaluate(array[static_cast<std::size_t>(row)], toMove);
    const Side other = Opponent(toMove);

    // Just above the leaves the scores are the values: stop at the first
    // that settles the node.
    if (depth == 1) {
        int best = -Infinity;
        for (int j = 1; j <= n; ++j) {
            const Position& child = list[static_cast<std::size_t>(j)];
            const GameOutcome outcome = GameResult(child);
            int value;
            if (IsWin(outcome)) {
                // Wins score by ply: a win one half-move from the root scores 29999, and one found
                // two plies deeper scores 29997, so quicker wins rank higher. Returning at once
                // skips the remaining children.
                if (Winner(outcome) == toMove) return WinScore - ply - 1;
                value = -(WinScore - ply - 1);
            } else {
                value = -Evaluate(child, other);
            }
            best = std::max(best, value);
            // This is a fail-soft cutoff: the best value so far is returned as soon as it reaches
            // beta.
            if (best >= beta) return best;
        }
        return best;
    }

    // One half-move on: wins end the search, the rest are scored for the order.
    auto& order = order_[static_cast<std::size_t>(ply)];
    order.clear();
    for (int j = 1; j <= n; ++j) {
        const Position& child = list[static_cast<std::size_t>(j)];
        const GameOutcome outcome = GameResult(child);
        if (IsWin(outcome)) {
            if (Winner(outcome) == toMove) return WinScore - ply - 1;
            // A half-move that leaves the opponent winning is kept in the order as a loss and is
            // not searched deeper.
            order.emplace_back(-(WinScore - ply - 1), j);
            continue;
        }
        order.emplace_back(-Evaluate(child, other), j);
    }
    // stable_sort keeps generation order among equal scores, so the same position and budget give
    // the same choice.
    std::stable_sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    // With a beam, only the best-scoring children are searched and the rest are dropped unseen; a
    // beam of 0 or less searches all of them. Example: a beam of 4 over 20 children searches 4.
    const int width = beam_ > 0 ? std::min(beam_, n) : n;
    int best = -Infinity;
    // The list of this ply is overwritten deeper down only at deeper plies.
    for (int i = 0; i < width; ++i) {
        const int j = order[static_cast<std::size_t>(i)].second;
        int value;
        if (order[static_cast<std::size_t>(i)].first <= -DecidedScore) {
            value = order[static_cast<std::size_t>(i)].first;  // the opponent has already won
        } else {
            // The window narrows to the best value found so far, so a later child only has to show
            // whether it beats that value.
            value = -Search(list, j, other, depth - 1, -beta, -std::max(alpha, best), ply + 1);
        }
        // A child search cut short gives a meaningless value, so it is dropped here and Value then
        // discards the whole result.
        if (budget_.WasExhausted()) return 0;
        best = std::max(best, value);
        if (best >= beta) break;
    }
    return best;
}

}  // namespace vortana
