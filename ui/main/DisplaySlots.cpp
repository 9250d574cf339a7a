/*
 * Converts between a piece's face and the board picture slot that shows it, in both directions.
 */
#include "ui/main/DisplaySlots.h"

namespace vortana::ui {

int DisplaySlot(int piece, Face face) {
    if (!HasFace(piece, face)) return 0;
    const int number = ArmyNumber(piece);
    const int base = piece > 12 ? 16 : 0;
    // Piece 14 with army number 2 gives slot 16 + 2 = 18 on its start face and 16 + 12 + 2 = 30 on
    // its other face.
    return face == StartFace(piece) ? base + number : base + 12 + number;
}

PieceFace PieceFaceOfSlot(int slot) {
    if (slot < 1 || slot > DisplaySlotCount) return PieceFace{};
    const int base = slot > 16 ? 16 : 0;
    const int local = slot - base;  // 1..16
    // Slot 30 gives local 14, so piece 14 - 12 + 12 = 14, shown on its other face.
    const int piece = (local <= 12 ? local : local - 12) + (base == 16 ? 12 : 0);
    const Face start = StartFace(piece);
    return PieceFace{piece, local <= 12 ? start : OtherFace(piece, start)};
}

}  // namespace vortana::ui
