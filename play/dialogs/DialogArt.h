#pragma once
// What the two move-definition dialogs paint, as plain values: colours, the
// face bands of a piece picture and the placement of the mini-map squares.
// The widgets only turn these into pixels.

#include <optional>

namespace vortana {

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
constexpr Rgb PathGreen{0, 255, 0};     // where the moving stack stands; the drop bar
constexpr Rgb PathYellow{255, 255, 0};  // squares passed over or still ahead
constexpr Rgb TargetRed{230, 0, 0};     // a target with enemy pieces; the "CAPTURED" label
constexpr Rgb OnboardYellow{255, 255, 150};
// Piece backgrounds.
constexpr Rgb MoveWhitePiece{255, 255, 255};
constexpr Rgb MoveBlackPiece{50, 50, 50};
constexpr Rgb StackWhitePiece{240, 240, 240};
constexpr Rgb StackBlackPiece{125, 125, 125};
constexpr Rgb OnboardWhitePiece{255, 255, 255};
constexpr Rgb OnboardBlackPiece{100, 100, 100};
}  // namespace DialogColour

// The colour of a face code; nothing for a blank face (or a code that is no face).
std::optional<Rgb> FaceColour(int face);

// The two bands of a piece picture: the upper face along the top edge, the
// face underneath along the bottom edge. Empty means nothing is drawn.
struct FaceBands {
    std::optional<Rgb> Upper;
    std::optional<Rgb> Lower;
    bool operator==(const FaceBands&) const = default;
};

// Bands of a piece of the player's own side showing `weapon`: the upper band
// by its face, the lower by the face it hides (a blank hidden face draws nothing).
FaceBands OwnPieceBands(int piece, int weapon);
// Bands of an enemy piece whose upper face may be seen (the top enemy piece of a square).
FaceBands EnemyTopBands(int weapon);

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

}  // namespace vortana
