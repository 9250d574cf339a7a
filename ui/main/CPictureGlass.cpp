/*
 * Shows movable pictures above the window's controls. SpriteLayer is a transparent child widget
 * that lets clicks pass through; it keeps a stack of CPictureGlass pointers and paints them in
 * order, so the one pushed last is on top. Each CPictureGlass holds its place in twips and, once
 * drawn, the place it was drawn at. Draw, Remove, Park and Destroy keep the layer's stack and
 * repaint areas in step with that. Create must come first; every other member calls Check.
 */
#include "ui/main/CPictureGlass.h"

#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "support/MDebug.h"

namespace vortana::ui {

// ---- SpriteLayer ----------------------------------------------------------------

SpriteLayer::SpriteLayer(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("SpriteLayer"));
    // Clicks and moves pass through to the controls beneath the pictures.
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

void SpriteLayer::PutOnTop(const CPictureGlass* sprite) {
    auto it = std::find(stack_.begin(), stack_.end(), sprite);
    if (it != stack_.end()) stack_.erase(it);
    stack_.push_back(sprite);
}

void SpriteLayer::Take(const CPictureGlass* sprite) {
    auto it = std::find(stack_.begin(), stack_.end(), sprite);
    if (it != stack_.end()) stack_.erase(it);
}

QRectF SpriteLayer::DeviceAligned(const TwipRect& place) const {
    // Snap the corner to whole device pixels so that the disc, rendered at
    // device resolution, is copied pixel for pixel.
    const qreal dpr = devicePixelRatioF();
    const QRectF r = scale_.MapF(place);
    // Example: with dpr 1.5 and left 10.5, 15.75 device pixels round to 16, giving 10.667 logical
    // pixels.
    const QPointF corner(std::round(r.left() * dpr) / dpr, std::round(r.top() * dpr) / dpr);
    return QRectF(corner, r.size());
}

void SpriteLayer::Invalidate(const TwipRect& place) {
    // The one-pixel margin covers the corner's shift from snapping and the rounding of
    // toAlignedRect.
    update(DeviceAligned(place).toAlignedRect().adjusted(-1, -1, 1, 1));
}

void SpriteLayer::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    const qreal dpr = devicePixelRatioF();
    const QRect dirty = event->rect();
    // Later entries are painted over earlier ones, so the stack's order is the order from back to
    // front.
    for (const CPictureGlass* sprite : stack_) {
        const std::optional<TwipRect> at = sprite->DrawnPlace();
        // A picture that has been removed or parked has no drawn place and is skipped.
        if (!at) continue;
        const QRectF target = DeviceAligned(*at);
        if (!target.toAlignedRect().intersects(dirty)) continue;
        p.drawPixmap(target.topLeft(), BasePixmap(sprite->Image(), target.size(), dpr));
    }
}

// ---- CPictureGlass -----------------------------------------------------------------

bool CPictureGlass::Create(SpriteLayer* layer, const QString& title, BaseImage image, const TwipRect& place) {
    // Re-creating first releases the earlier picture from its layer.
    if (created_) Destroy();
    // A zero or negative size is refused after any earlier state has been released, so the object
    // is left uncreated.
    if (layer == nullptr || place.Width <= 0 || place.Height <= 0) return false;
    layer_ = layer;
    Title = title;
    image_ = image;
    place_ = place;
    // A new picture shows nothing until Draw.
    drawn_.reset();
    created_ = true;
    visible_ = true;
    return true;
}

void CPictureGlass::Check() const { BugAssert(created_, "CPictureGlass used before Create"); }

void CPictureGlass::Draw() {
    Check();
    if (!visible_) return;
    // The old area is repainted so the picture disappears from where it was.
    if (drawn_) layer_->Invalidate(*drawn_);
    drawn_ = place_;
    // PutOnTop moves an entry already in the stack to the end, so each Draw also raises the
    // picture.
    layer_->PutOnTop(this);
    layer_->Invalidate(place_);
}

// Keeps the current top.
void CPictureGlass::Move(int left) { Move(left, Top()); }

void CPictureGlass::Move(int left, int top) {
    Check();
    place_.Left = left;
    place_.Top = top;
    Draw();
}

void CPictureGlass::Remove() {
    Check();
    if (!visible_ || !drawn_) return;
    layer_->Invalidate(*drawn_);
    layer_->Take(this);
    drawn_.reset();
}

void CPictureGlass::Park() {
    Check();
    // Parking moves the place to the park position without drawing. The picture is taken off the
    // layer and shows again only after a later Draw.
    place_.Left = layout::ParkLeft;
    place_.Top = layout::ParkTop;
    if (drawn_) {
        layer_->Invalidate(*drawn_);
        layer_->Take(this);
        drawn_.reset();
    }
}

void CPictureGlass::Destroy() {
    if (!created_) return;
    // The picture is taken off the layer only when it has a drawn place and a layer.
    if (drawn_ && layer_) {
        layer_->Invalidate(*drawn_);
        layer_->Take(this);
    }
    drawn_.reset();
    layer_ = nullptr;
    created_ = false;
}

int CPictureGlass::Left() const {
    Check();
    return place_.Left;
}
int CPictureGlass::Top() const {
    Check();
    return place_.Top;
}
int CPictureGlass::Width() const {
    Check();
    return place_.Width;
}
int CPictureGlass::Height() const {
    Check();
    return place_.Height;
}

}  // namespace vortana::ui
