/*
 * Small widgets: a hit target that passes its slot's mouse events to callbacks, a label that
 * reports left clicks, and a bar that paints a progress fraction.
 */
#include "ui/main/Widgets.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

#include "ui/art/Artwork.h"

namespace vortana::ui {

PieceHitTarget::PieceHitTarget(int slot, QWidget* parent) : QWidget(parent), slot_(slot) {
    setObjectName(QStringLiteral("HitTarget(%1)").arg(slot));
    setAttribute(Qt::WA_NoSystemBackground);
    // Mouse tracking delivers moves with no button held, so OnDrag also fires with held set to
    // false.
    setMouseTracking(true);
    setCursor(Qt::OpenHandCursor);
}

void PieceHitTarget::mousePressEvent(QMouseEvent* event) {
    event->accept();
    // Each event records the point, so the next move compares against it.
    lastPoint_ = event->position();
    if (OnPress) OnPress(slot_, event->position());
}

void PieceHitTarget::mouseMoveEvent(QMouseEvent* event) {
    event->accept();
    // Some platforms repeat the pointer's place without a movement; only a
    // real movement counts.
    if (event->position() == lastPoint_) return;
    lastPoint_ = event->position();
    if (OnDrag) OnDrag(slot_, event->position(), event->buttons() != Qt::NoButton);
}

void PieceHitTarget::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    lastPoint_ = event->position();
    if (OnRelease) OnRelease(slot_, event->position());
}

void PieceHitTarget::mouseDoubleClickEvent(QMouseEvent* event) {
    event->accept();
    lastPoint_ = event->position();
    if (OnDoubleClick) OnDoubleClick(slot_);
}

void ClickLabel::mousePressEvent(QMouseEvent* event) {
    event->accept();
    // Only the left button counts as a click.
    if (event->button() == Qt::LeftButton && OnClick) OnClick();
}

ProgressBox::ProgressBox(QWidget* parent) : QWidget(parent) { setObjectName(QStringLiteral("ComputerProgress")); }

void ProgressBox::SetProgress(int done, int total) {
    // A total of zero or less gives 0. Otherwise the fraction is clamped, so 3 of 4 gives 0.75 and
    // 5 of 4 gives 1. An unchanged fraction skips the repaint.
    const double f = total <= 0 ? 0.0 : std::clamp(double(done) / total, 0.0, 1.0);
    if (f == fraction_) return;
    fraction_ = f;
    update();
}

void ProgressBox::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QRect r = rect();
    p.fillRect(r, QColor(160, 160, 160));
    if (fraction_ > 0) p.fillRect(QRectF(0, 0, r.width() * fraction_, r.height()), colour::ProgressFill);
    p.setPen(QColor(96, 96, 96));
    // Shrinking by one pixel keeps the right and bottom border lines inside the widget.
    p.drawRect(r.adjusted(0, 0, -1, -1));
}

}  // namespace vortana::ui
