#pragma once
// A rectangle of a design in twips (1/1440 inch; 15 twips made one pixel on
// the screens the designs were drawn for).

namespace vortana::ui {

struct TwipRect {
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;

    constexpr int Right() const { return Left + Width; }
    constexpr int Bottom() const { return Top + Height; }
    constexpr bool operator==(const TwipRect&) const = default;
};

// Twips in a logical pixel of the screens the designs were drawn for; line
// widths given in pixels and natural window sizes use it.
inline constexpr int TwipsPerPixel = 15;

}  // namespace vortana::ui
