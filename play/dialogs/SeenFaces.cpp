#include "play/dialogs/SeenFaces.h"

#include "engine/Position.h"

namespace vortana {

SeenFaces OwnPieceFaces(int piece, int weapon) {
    const int hidden = HasFace(piece, weapon) ? OtherFace(piece, static_cast<std::int16_t>(weapon)) : FaceBlank;
    return SeenFaces{weapon, hidden};
}

}  // namespace vortana
