#pragma once
// The map the information window should paint for a piece dropped from the
// board: the piece's reach as the engine works it out (the engine's own
// tests check the rule), green where it can move, red where it can capture,
// grey its own square unless it captures standing there.

#include <array>

#include "engine/Reach.h"
#include "ui/info/Stage.h"

namespace vortana::ui {

inline std::array<Rgb, SquareCount> ExpectedReachMap(const Position& row, const Position& lastRow, int piece) {
    const ReachMap reach = ComputeReach(row, lastRow, piece);
    std::array<Rgb, SquareCount> map;
    for (std::size_t s = 0; s < map.size(); ++s) {
        switch (reach[s]) {
        case ReachMark::None: map[s] = MapColour::Empty; break;
        case ReachMark::Start: map[s] = MapColour::Start; break;
        case ReachMark::Move: map[s] = MapColour::Move; break;
        case ReachMark::Capture: map[s] = MapColour::Capture; break;
        }
    }
    return map;
}

}  // namespace vortana::ui
