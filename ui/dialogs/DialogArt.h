#pragma once
// How the two move-definition dialogs (and the information window) paint a
// piece and the mini-map, as plain values: colours, the face bands of a piece
// picture and the placement of the mini-map squares. The widgets only turn
// these into pixels.

#include <optional>

#include "play/dialogs/SeenFaces.h"

namespace vortana::ui {

struct Rgb {
    int Red = 0;
    int Green = 0;
    int Blue = 0;
    bool operator==(const Rgb&) const = default;
};

namespace DialogColour {
constexpr Rgb BlueMark{0, 0, 255};
constexpr Rgb RedMark{255, 0, 0};
constexpr Rgb TwistMark{250, 180, 10};
constexpr Rgb White{255, 255, 255};
constexpr Rgb PathGreen{0, 255, 0};          // where the moving stack stands; the drop bar
constexpr Rgb PathYellow{255, 255, 0};       // squares passed over or still ahead
constexpr Rgb TargetRed{230, 0, 0};          // a target with enemy pieces; the "CAPTURED" label
constexpr Rgb OnboardYellow{255, 255, 150};  // the onboarding target and the bar under the stack
}  // namespace DialogColour

// The colour of a face code; nothing for a blank face (or a code that is no face).
std::optional<Rgb> FaceColour(Face face);

// The two bands of a piece picture: the upper face along the top edge, the
// face underneath along the bottom edge. Empty means nothing is drawn.
struct FaceBands {
    std::optional<Rgb> Upper;
    std::optional<Rgb> Lower;
    bool operator==(const FaceBands&) const = default;
};

// The bands of the faces seen: a blank face, or one not seen, draws nothing.
FaceBands BandsOf(const SeenFaces& faces);

// Band rectangles as fractions of the picture's width and height (left, top, width, height).
struct BandRect {
    double Left = 0;
    double Top = 0;
    double Width = 0;
    double Height = 0;
};

// Twips of the 4 x 4 mini-map square `square` whose square 0 (bottom left) has
// its top-left corner at (left0, top0); squares are 375 twips wide, 360 apart.
struct MapSquareRect {
    int Left = 0;
    int Top = 0;
    int Size = 375;
};
MapSquareRect MapSquareAt(int square, int left0, int top0);

}  // namespace vortana::ui
