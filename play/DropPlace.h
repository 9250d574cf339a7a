#pragma once
// What lies under the centre of a dragged or dropped piece. The window finds
// it from its own geometry; the play layer decides what it means.

#include "engine/Position.h"

namespace vortana {

struct DropPlace {
    int Square = OffBoard;     // square under the centre when it is inside the board; 16 otherwise
    bool InBooth = false;      // strictly inside the info booth
    bool InTenderBox = false;  // strictly inside the tender box
    bool OverBoard() const { return Square >= 0 && Square < OffBoard; }
};

}  // namespace vortana
