#include "play/dialogs/DialogArt.h"

#include "engine/Position.h"

namespace vortana {

std::optional<Rgb> FaceColour(int face) {
    switch (face) {
    case FaceBlue: return DialogColour::BlueMark;
    case FaceRed: return DialogColour::RedMark;
    case FaceTwister: return DialogColour::TwistMark;
    default: return std::nullopt;
    }
}

namespace {
// The face a piece hides while it shows `weapon`; blank (nothing drawn) for
// Mutes and for a coloured side whose back is blank.
int HiddenFace(int piece, int weapon) {
    switch (PieceKind(piece)) {
    case 1:  // Ace: red under blue, blue under red
        if (weapon == FaceBlue) return FaceRed;
        if (weapon == FaceRed) return FaceBlue;
        return FaceBlank;
    case 2: return weapon == FaceBlank ? FaceTwister : FaceBlank;
    case 3: return weapon == FaceBlank ? FaceRed : FaceBlank;
    case 4: return weapon == FaceBlank ? FaceBlue : FaceBlank;
    case 5:
    case 6:
    case 7:
    case 8: return weapon;  // the same colour on both sides
    default: return FaceBlank;
    }
}
}  // namespace

FaceBands OwnPieceBands(int piece, int weapon) {
    return FaceBands{FaceColour(weapon), FaceColour(HiddenFace(piece, weapon))};
}

FaceBands EnemyTopBands(int weapon) { return FaceBands{FaceColour(weapon), std::nullopt}; }

MapSquareRect MapSquareAt(int square, int left0, int top0) {
    // Neighbouring squares are 360 twips apart, so their 375-twip outlines overlap.
    constexpr int pitch = 360;
    return MapSquareRect{left0 + (square % 4) * pitch, top0 - (square / 4) * pitch, 375};
}

}  // namespace vortana
