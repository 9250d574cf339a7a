#pragma once
// Piece sprites: an image with a transparent surround, drawn over the board
// and every control, moved and removed without repainting the board.
//
// All sprites of a window are painted by one SpriteLayer, a transparent child
// that lies above every other control and lets the mouse through. Moving a
// sprite repaints only the rectangle it leaves and the rectangle it enters.
// A sprite drawn or moved last lies on top, as a picture painted last would.

#include <QString>
#include <QWidget>
#include <optional>
#include <vector>

#include "ui/art/Artwork.h"
#include "ui/art/TwipScale.h"
#include "ui/main/Layout.h"

namespace vortana::ui {

class PieceSprite;

class SpriteLayer : public QWidget {
    Q_OBJECT
public:
    explicit SpriteLayer(QWidget* parent);

    void SetScale(const TwipScale& scale);
    const TwipScale& Scale() const { return scale_; }

    // Sprites on show, bottom first.
    const std::vector<const PieceSprite*>& Stack() const { return stack_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    friend class PieceSprite;
    void PutOnTop(const PieceSprite* sprite);
    void Take(const PieceSprite* sprite);
    void Invalidate(const TwipRect& place);
    QRectF DeviceAligned(const TwipRect& place) const;

    TwipScale scale_;
    std::vector<const PieceSprite*> stack_;
};

class PieceSprite {
public:
    PieceSprite() = default;
    ~PieceSprite() { Destroy(); }
    PieceSprite(const PieceSprite&) = delete;
    PieceSprite& operator=(const PieceSprite&) = delete;

    // Makes a sprite of `image` filling `place` (twips) on `layer`; nothing is
    // drawn yet. Returns false (and stays uncreated) without a layer or with
    // an empty place. Creating a created sprite re-creates it.
    bool Create(SpriteLayer* layer, const QString& title, BaseImage image, const TwipRect& place);
    // Draws at the current place.
    void Draw();
    // Moves and draws.
    void Move(int left);
    void Move(int left, int top);
    // Takes the sprite off the screen; its place is kept.
    void Remove();
    // Moves to the parking place and takes the sprite off the screen.
    void Park();
    void Destroy();

    int Left() const;
    int Top() const;
    void SetLeft(int left) { Move(left); }
    void SetTop(int top) { Move(Left(), top); }
    int Width() const;
    int Height() const;
    // The flag only: whether Draw and Remove do anything.
    bool Visible() const { return visible_; }
    void SetVisible(bool visible) { visible_ = visible; }

    bool Created() const { return created_; }
    // Shown on the screen now (drawn and not removed since).
    bool OnScreen() const { return drawn_.has_value(); }
    bool Parked() const { return place_.Left == layout::ParkLeft; }
    BaseImage Image() const { return image_; }
    const TwipRect& Place() const { return place_; }
    // Where it was last drawn; empty when not on screen.
    std::optional<TwipRect> DrawnPlace() const { return drawn_; }

    QString Title;

private:
    void Check() const;

    SpriteLayer* layer_ = nullptr;
    BaseImage image_ = BaseImage::Wm;
    TwipRect place_;
    std::optional<TwipRect> drawn_;
    bool created_ = false;
    bool visible_ = false;
};

}  // namespace vortana::ui
