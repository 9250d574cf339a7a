#pragma once
// The board's 32 face pictures: one display slot for each face of each piece.
// Slots 1..12 are White's pieces showing their start faces, 13..16 White's
// two-faced pieces (Ace, Twister, Red Mask, Blue Mask) showing the other
// face; 17..28 and 29..32 the same for Black. Every sprite and hit target of
// the board is keyed by its slot; the play layer never sees them.

#include "play/BoardView.h"

namespace vortana::ui {

inline constexpr int DisplaySlotCount = 32;

// The slot of `piece` showing `face`; 0 when the piece has no such face.
int DisplaySlot(int piece, Face face);
inline int DisplaySlot(const PieceFace& shown) { return DisplaySlot(shown.Piece, shown.Face); }
// The piece and face a slot shows; piece 0 for anything but 1..32.
PieceFace PieceFaceOfSlot(int slot);

}  // namespace vortana::ui
