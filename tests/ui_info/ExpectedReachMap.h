#pragma once
// The map the information window should paint for a piece dropped from the
// board, worked out here from move generation: green where the piece can
// move, red where it can capture, grey its own square unless it captures
// standing there.

#include <array>

#include "engine/VortanaEngine.h"
#include "ui/info/Stage.h"

namespace vortana::ui {

inline std::array<Rgb, SquareCount> ExpectedReachMap(const Position& row, const Position& lastRow, int piece) {
    VortanaEngine engine;
    PositionArray source = EmptyPositionArray();
    source[0] = row;
    PositionArray list;
    engine.GenerateMoves(source, 0, list, piece, piece, GenerationMode::MovesOnly, lastRow);
    std::array<Rgb, SquareCount> map;
    map.fill(MapColour::Empty);
    for (int r = 1; r <= LastRow(list); ++r) {
        const PieceRecord& at = list[std::size_t(r)][piece];
        if (at.MoveType == MoveCaptureTop) map[std::size_t(at.Square)] = MapColour::Capture;
    }
    for (int r = 1; r <= LastRow(list); ++r) {
        const PieceRecord& at = list[std::size_t(r)][piece];
        if (at.MoveType == MoveMoved && !(map[std::size_t(at.Square)] == MapColour::Capture)) {
            map[std::size_t(at.Square)] = MapColour::Move;
        }
    }
    Rgb& start = map[std::size_t(row[piece].Square)];
    if (!(start == MapColour::Capture)) start = MapColour::Start;
    return map;
}

}  // namespace vortana::ui
