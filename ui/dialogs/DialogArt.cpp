/*
 * Plain-value helpers for the dialogs: they map the faces a piece shows to band colours and place
 * the sixteen mini-map squares in twips.
 */
#include "ui/dialogs/DialogArt.h"

#include "engine/Position.h"

namespace vortana::ui {

std::optional<Rgb> FaceColour(Face face) {
    switch (face) {
    case Face::Blue: return DialogColour::BlueMark;
    case Face::Red: return DialogColour::RedMark;
    case Face::Twister: return DialogColour::TwistMark;
    // Blank faces and codes that are no face give no colour, so no band is drawn.
    default: return std::nullopt;
    }
}

FaceBands BandsOf(const SeenFaces& faces) {
    FaceBands bands;
    if (faces.Upper) bands.Upper = FaceColour(*faces.Upper);
    if (faces.Lower) bands.Lower = FaceColour(*faces.Lower);
    return bands;
}

MapSquareRect MapSquareAt(int square, int left0, int top0) {
    // Neighbouring squares are 360 twips apart, so their 375-twip outlines overlap.
    constexpr int pitch = 360;
    // Rows grow upwards. Example: square 6 is column 2, row 1, at (left0 + 720, top0 - 360).
    return MapSquareRect{left0 + (square % 4) * pitch, top0 - (square / 4) * pitch, 375};
}

}  // namespace vortana::ui
