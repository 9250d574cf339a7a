#pragma once
// The board role of the window's port: the pieces, the squares and what the
// player's hand does with them. The play layer says what is shown (which
// piece, with which face, where, and which pieces may be taken hold of); the
// board decides how: pictures, hit targets, where a dragged piece started.

#include "engine/Position.h"
#include "engine/Reach.h"

namespace vortana {

struct PositionDrawing;

// A piece as the player sees it: which piece (1..24) and the face it shows.
struct PieceFace {
    int Piece = 0;
    vortana::Face Face = vortana::Face::Blank;

    // A piece of the game showing one of its own faces.
    bool Valid() const { return HasFace(Piece, Face); }
    bool operator==(const PieceFace&) const = default;
};

class BoardView {
public:
    virtual ~BoardView() = default;

    // Paints one row as computed by ComputeDrawing (play/Drawing.h): every
    // piece that is not in the drawing leaves the picture, squares get the
    // given colours. One repaint.
    virtual void DrawPosition(const PositionDrawing& drawing) = 0;
    // Wipes whatever was drawn straight onto the board.
    virtual void ClearSurface() = 0;
    // Takes every piece off the picture; every piece may be taken hold of again.
    virtual void ResetPieces() = 0;
    // Whether the player may take hold of `piece` wherever a drawing puts it,
    // until told otherwise (or ResetPieces).
    virtual void SetDraggable(int piece, bool draggable) = 0;
    // A drop that made nothing: the piece in hand, showing `piece.Face`,
    // goes back to where the drag began.
    virtual void PutBack(const PieceFace& piece) = 0;
    // The piece in hand was turned over by a double click: it now shows
    // `face` where it was picked up (the same face when it could not turn).
    virtual void ShowTurnedOver(const PieceFace& pressed, Face face) = 0;
    // Outlines one square (0..15) while a piece is dragged; OffBoard hides every outline.
    virtual void OutlineSquare(int square) = 0;
    // While a piece is dragged: tints the squares it can legally move to and
    // capture on (ReachMark::Move and ReachMark::Capture; other marks are not
    // tinted). A map without such marks takes every tint away.
    virtual void ShowLegalSquares(const ReachMap&) {}
    // Rings the squares of a suggested half-move (the same marks) without
    // tinting them, so that the colours the prompt names show as they are.
    // ShowLegalSquares with a map without marks takes the rings away.
    virtual void ShowSuggestedSquares(const ReachMap&) {}
};

}  // namespace vortana
