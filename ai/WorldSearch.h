#pragma once
// Looking ahead in one complete position, such as a world drawn from what a
// side knows: alpha-beta over the engine's candidate lists to a fixed depth,
// the search score at the leaves, wins found on the way scored as wins.
// Where the search goes on below a position, only the best-looking
// candidates (by the score one half-move on) are followed when a beam is set.
//
// The work is counted in candidate rows generated ("nodes"); a budget of
// nodes, a deadline or a stop flag ends the search early, and the caller
// then throws away the value it was computing.

#include <atomic>
#include <chrono>
#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include "ai/SearchEvaluation.h"
#include "engine/VortanaEngine.h"

namespace vortana {

// How much one choice may think; shared by every search it runs.
class SearchBudget {
public:
    using Clock = std::chrono::steady_clock;

    std::uint64_t Nodes = 0;
    std::uint64_t NodeLimit = std::numeric_limits<std::uint64_t>::max();
    std::optional<Clock::time_point> Deadline;
    const std::atomic<bool>* Stop = nullptr;

    // Whether the search must end now. The clock is read every few calls.
    bool Exhausted() {
        if (exhausted_) return true;
        if (Nodes >= NodeLimit) exhausted_ = true;
        if (Stop != nullptr && Stop->load(std::memory_order_relaxed)) exhausted_ = true;
        if (Deadline && (++calls_ & 7) == 0 && Clock::now() >= *Deadline) exhausted_ = true;
        return exhausted_;
    }
    // Lets a finished stage hand the rest of the budget on.
    bool WasExhausted() const { return exhausted_; }

private:
    bool exhausted_ = false;
    unsigned calls_ = 0;
};

class WorldSearch {
public:
    WorldSearch(const EvaluationWeights& weights, SearchBudget& budget);

    // The value of array[row] for `toMove`, looking `depth` half-moves ahead
    // (0: the score itself). Where the search goes on below a position only
    // its `beam` best-looking candidates are followed (0: all). Nothing when
    // the budget ran out meanwhile.
    std::optional<int> Value(const PositionArray& array, int row, Side toMove, int depth, int beam);

    // The score of a position for the side to move.
    int Evaluate(const Position& position, Side toMove) const;
    VortanaEngine& Engine() { return engine_; }

private:
    int Search(const PositionArray& array, int row, Side toMove, int depth, int alpha, int beta, int ply);
    // The candidates of `toMove` into the list of `ply`; reserve pieces alike
    // in sort and face are listed once.
    void Expand(const PositionArray& array, int row, Side toMove, int ply);

    const EvaluationWeights& weights_;
    SearchBudget& budget_;
    VortanaEngine engine_;
    int beam_ = 0;
    std::vector<PositionArray> lists_;
    std::vector<std::vector<std::pair<int, int>>> order_;  // (score, row) per ply
};

}  // namespace vortana
