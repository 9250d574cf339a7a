/*
 * Pairs an own piece's shown weapon with its other face, or Blank when the piece lacks that
 * weapon.
 */
#include "play/dialogs/SeenFaces.h"

#include "engine/Position.h"

namespace vortana {

SeenFaces OwnPieceFaces(int piece, Face weapon) {
    const Face hidden = HasFace(piece, weapon) ? OtherFace(piece, weapon) : Face::Blank;
    return SeenFaces{weapon, hidden};
}

}  // namespace vortana
