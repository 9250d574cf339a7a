/*
 * Turns move generation for a single piece into a per-square map. Each candidate row where the
 * piece ends on the board marks its square as a capture or a plain move. The piece's own square is
 * then marked as the start, unless a capture already claimed it. The second overload builds a
 * temporary engine for callers that hold none.
 */
#include "engine/Reach.h"

#include "engine/VortanaEngine.h"

namespace vortana {

ReachMap ComputeReach(VortanaEngine& engine, const Position& shown, const Position& lastHistoryRow, int piece) {
    ReachMap reach{};
    reach.fill(ReachMark::None);
    // The range check comes first, so an out-of-range number never indexes `shown`.
    if (piece < 1 || piece > PieceCount || !shown[piece].OnBoard()) return reach;

    PositionArray list = EmptyPositionArray();
    engine.GenerateMoves(shown, list, piece, piece, GenerationMode::MovesOnly, lastHistoryRow);
    for (int r = 1; r <= LastRow(list); ++r) {
        const PieceRecord& moved = list[static_cast<std::size_t>(r)][piece];
        if (!moved.OnBoard()) continue;
        ReachMark& mark = reach[static_cast<std::size_t>(moved.Square)];
        // A capture overwrites a move mark, and a move never replaces a capture, so the order of
        // candidate rows does not change the map.
        if (moved.MoveType == MoveCaptureTop) {
            mark = ReachMark::Capture;
        } else if (moved.MoveType == MoveMoved && mark != ReachMark::Capture) {
            mark = ReachMark::Move;
        }
    }
    ReachMark& start = reach[static_cast<std::size_t>(shown[piece].Square)];
    if (start != ReachMark::Capture) start = ReachMark::Start;
    return reach;
}

ReachMap ComputeReach(const Position& shown, const Position& lastHistoryRow, int piece) {
    VortanaEngine engine;
    return ComputeReach(engine, shown, lastHistoryRow, piece);
}

}  // namespace vortana
