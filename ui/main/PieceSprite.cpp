/*
 * SpriteLayer keeps a bottom-first list of the sprites now on screen and paints them in that
 * order, each at its last drawn place snapped to device pixels. A PieceSprite holds its own place
 * and asks the layer to repaint only the rectangles it leaves and enters. Draw, Remove, Park and
 * Destroy keep drawn_ and the layer's list in step. The PieceSprite methods here, other than
 * Create and Destroy, assert that Create has run.
 */
#include "ui/main/PieceSprite.h"

#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "support/DebugLog.h"

namespace vortana::ui {

// ---- SpriteLayer ----------------------------------------------------------------

SpriteLayer::SpriteLayer(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("SpriteLayer"));
    // Presses pass through to the hit targets below, and with no background only the sprites
    // themselves are painted.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setAttribute(Qt::WA_TranslucentBackground);
    setFocusPolicy(Qt::NoFocus);
}

void SpriteLayer::SetScale(const TwipScale& scale) {
    if (scale == scale_) return;
    scale_ = scale;
    update();
}

void SpriteLayer::PutOnTop(const PieceSprite* sprite) {
    auto it = std::find(stack_.begin(), stack_.end(), sprite);
    // Removing any earlier entry keeps a sprite in the list once; appending it makes it paint
    // last, on top.
    if (it != stack_.end()) stack_.erase(it);
    stack_.push_back(sprite);
}

void SpriteLayer::Take(const PieceSprite* sprite) {
    auto it = std::find(stack_.begin(), stack_.end(), sprite);
    if (it != stack_.end()) stack_.erase(it);
}

QRectF SpriteLayer::DeviceAligned(const TwipRect& place) const {
    // Snap the corner to whole device pixels so that the disc, rendered at
    // device resolution, is copied pixel for pixel.
    const qreal dpr = devicePixelRatioF();
    const QRectF r = scale_.MapF(place);
    // With a ratio of 2, a left edge of 10.3 becomes round(20.6) / 2 = 10.5.
    const QPointF corner(std::round(r.left() * dpr) / dpr, std::round(r.top() * dpr) / dpr);
    return QRectF(corner, r.size());
}

void SpriteLayer::Invalidate(const TwipRect& place) {
    // The one-pixel margin makes sure the edges of a snapped or rounded rectangle are repainted
    // too.
    update(DeviceAligned(place).toAlignedRect().adjusted(-1, -1, 1, 1));
}

void SpriteLayer::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    const qreal dpr = devicePixelRatioF();
    const QRect dirty = event->rect();
    for (const PieceSprite* sprite : stack_) {
        const std::optional<TwipRect> at = sprite->DrawnPlace();
        if (!at) continue;
        const QRectF target = DeviceAligned(*at);
        // Sprites outside the dirty rectangle are skipped.
        if (!target.toAlignedRect().intersects(dirty)) continue;
        p.drawPixmap(target.topLeft(), BasePixmap(sprite->Image(), target.size(), dpr));
    }
}

// ---- PieceSprite -----------------------------------------------------------------

bool PieceSprite::Create(SpriteLayer* layer, const QString& title, BaseImage image, const TwipRect& place) {
    if (created_) Destroy();
    // A failed re-creation leaves the sprite destroyed and uncreated.
    if (layer == nullptr || place.Width <= 0 || place.Height <= 0) return false;
    layer_ = layer;
    Title = title;
    image_ = image;
    place_ = place;
    drawn_.reset();
    created_ = true;
    visible_ = true;
    return true;
}

void PieceSprite::Check() const { BugAssert(created_, "PieceSprite used before Create"); }

void PieceSprite::Draw() {
    Check();
    // An invisible sprite still has its place changed by Move, but it is never drawn.
    if (!visible_) return;
    // The old rectangle is invalidated so the place the sprite leaves is repainted without it.
    if (drawn_) layer_->Invalidate(*drawn_);
    drawn_ = place_;
    layer_->PutOnTop(this);
    layer_->Invalidate(place_);
}

void PieceSprite::Move(int left) { Move(left, Top()); }

void PieceSprite::Move(int left, int top) {
    Check();
    place_.Left = left;
    place_.Top = top;
    Draw();
}

void PieceSprite::Remove() {
    Check();
    if (!visible_ || !drawn_) return;
    layer_->Invalidate(*drawn_);
    layer_->Take(this);
    drawn_.reset();
}

void PieceSprite::Park() {
    Check();
    // The place changes even when the sprite is not on screen.
    place_.Left = layout::ParkLeft;
    place_.Top = layout::ParkTop;
    if (drawn_) {
        layer_->Invalidate(*drawn_);
        layer_->Take(this);
        drawn_.reset();
    }
}

void PieceSprite::Destroy() {
    if (!created_) return;
    if (drawn_ && layer_) {
        layer_->Invalidate(*drawn_);
        layer_->Take(this);
    }
    drawn_.reset();
    layer_ = nullptr;
    created_ = false;
}

int PieceSprite::Left() const {
    Check();
    return place_.Left;
}
int PieceSprite::Top() const {
    Check();
    return place_.Top;
}
int PieceSprite::Width() const {
    Check();
    return place_.Width;
}
int PieceSprite::Height() const {
    Check();
    return place_.Height;
}

}  // namespace vortana::ui
