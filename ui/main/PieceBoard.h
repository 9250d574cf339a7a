#pragma once
// The pieces on the window: 32 face sprites and 32 plain ones (one per
// display slot) painted by one sprite layer over every control, and 32 hit
// targets just below it that take the player's presses. Plays the board role
// of the play layer's port: it turns a drawing into sprite places, turns
// presses, drags and double clicks on a target into gestures on a piece, and
// keeps where the piece in hand was picked up.

#include <QPoint>
#include <QPointF>
#include <QString>
#include <array>

#include "play/BoardView.h"
#include "play/DropPlace.h"
#include "ui/art/TwipScale.h"
#include "ui/main/PieceSprite.h"

namespace vortana {
class Game;
struct PositionDrawing;
}  // namespace vortana

namespace vortana::ui {

class BoardSurface;
class ControlMap;
class PieceHitTarget;

// The 32 sprites of one picture set, by display slot 1..32 and by title.
class SpriteCollection {
public:
    PieceSprite& operator()(int slot) { return sprites_.at(std::size_t(slot)); }
    const PieceSprite& operator()(int slot) const { return sprites_.at(std::size_t(slot)); }
    PieceSprite* Find(const QString& title);
    static constexpr int Count = 32;

private:
    std::array<PieceSprite, Count + 1> sprites_;  // 0 unused
};

// Square 0..15 whose inside holds (x, y) (design twips, strict on all
// sides; an overlap belongs to the lower number), or 16.
int SquareAt(double x, double y);

class PieceBoard : public BoardView {
public:
    // Makes the hit targets and the sprite layer on `surface`, over every
    // control made before; draws at `scale` (the window's, kept up to date
    // by it); captions prisoners through `controls`.
    PieceBoard(BoardSurface* surface, ControlMap& controls, const TwipScale& scale);

    // Gestures go to `game`, built over this board once it exists.
    void ForwardGesturesTo(Game& game) { game_ = &game; }
    // The layer and the hit targets at the current scale.
    void Relayout();

    // ---- BoardView --------------------------------------------------------------------------
    void DrawPosition(const PositionDrawing& drawing) override;
    void ClearSurface() override;
    void ResetPieces() override;
    void SetDraggable(int piece, bool draggable) override;
    void PutBack(const PieceFace& piece) override;
    void ShowTurnedOver(const PieceFace& pressed, Face face) override;
    void OutlineSquare(int square) override;
    void ShowLegalSquares(const ReachMap& squares) override;
    void ShowSuggestedSquares(const ReachMap& squares) override;

    // ---- What the tests and tools look at -----------------------------------------------------
    SpriteCollection& FaceSprites() { return faceSprites_; }
    SpriteCollection& HiddenSprites() { return hiddenSprites_; }
    PieceHitTarget* HitTarget(int slot) const { return labels_.at(std::size_t(slot)); }
    SpriteLayer* Sprites() const { return layer_; }
    // The twip place of HitTarget(slot); its left is ParkLeft while parked.
    QPoint LabelPlace(int slot) const { return labelPlace_.at(std::size_t(slot)); }
    bool LabelParked(int slot) const;
    // Device-independent centre of a sprite, in the window's logical pixels
    // relative to `widget`.
    QPoint SpriteCentreIn(const QWidget* widget, int slot) const;

private:
    // Steps of DrawPosition.
    void ParkUnusedPictures(const PositionDrawing& d);
    void ShowPrisonerCaptions(const PositionDrawing& d);

    // Hit targets and sprites.
    void MoveLabel(int slot, int left, int top);
    void ParkLabel(int slot);
    void ParkImage(int slot);
    void PositionLabelWidget(int slot);
    void ShowAt(int slot, const TwipRect& spritePlace, bool hitTarget);

    // Gestures on HitTarget(slot); points are the label's own logical pixels.
    void LabelPressed(int slot, QPointF at);
    void LabelDragged(int slot, QPointF at, bool buttonHeld);
    void LabelReleased(int slot, QPointF at);
    void LabelDoubleClicked(int slot);
    DropPlace PlaceUnder(int slot) const;

    BoardSurface* surface_;
    ControlMap& controls_;
    const TwipScale& scale_;
    Game* game_ = nullptr;
    SpriteLayer* layer_ = nullptr;
    SpriteCollection faceSprites_;
    SpriteCollection hiddenSprites_;
    std::array<PieceHitTarget*, 33> labels_{};
    std::array<QPoint, 33> labelPlace_{};

    // Drag state of the gesture in progress (twips).
    QPointF grabOffset_;
    QPoint labelStart_;
    QPoint spriteStart_;
};

}  // namespace vortana::ui
