/*
 * Draws a piece picture, a disc from the shared artwork with up to two rounded colour bands over
 * it, and provides a widget that shows one and turns left-button mouse input into signals.
 * PieceLook holds what to draw. SetLook repaints only when the look changes, and paintEvent hands
 * the whole widget rect to PaintPiecePicture, which places the parts with DiscArea and BandArea.
 * The captured label is made the first time it is shown and refitted on every resize. The held_
 * flag ties press, move and release together, so dragged and released come only after a left press
 * on this widget that no double click has ended.
 */
#include "ui/dialogs/PiecePicture.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "ui/art/Artwork.h"
#include "ui/dialogs/MoveDialog.h"
#include "ui/dialogs/OnboardDialog.h"

namespace vortana::ui {

namespace {
// Exact comparison of all four fractions, with no tolerance: bands computed by different
// arithmetic but nearly equal count as a different look and cause a repaint.
bool SameBand(const BandRect& a, const BandRect& b) {
    return a.Left == b.Left && a.Top == b.Top && a.Width == b.Width && a.Height == b.Height;
}
}  // namespace

bool PieceLook::operator==(const PieceLook& o) const {
    // SetLook relies on this equality to skip needless repaints.
    return WhitePiece == o.WhitePiece && Bands == o.Bands && SameBand(Upper, o.Upper) && SameBand(Lower, o.Lower);
}

QRectF DiscArea(const QRectF& box) {
    // Both dialogs are scaled by MoveDialogLayout's width, so the assertion keeps onboard pictures
    // from getting a disc of the wrong width.
    static_assert(MoveDialogLayout::PictureWidth == OnboardDialogLayout::PictureWidth);
    // Whole logical pixels, so that the disc is the very picture the board's cache holds.
    const double width = std::round(box.width() * DiscWidthTwips / MoveDialogLayout::PictureWidth);
    // The centring offset is rounded as well: a scaled width of 33 in a 50-pixel box gives
    // round(8.5) = 9.
    return QRectF(box.left() + std::round((box.width() - width) / 2), box.top(), width, box.height());
}

QRectF BandArea(const QRectF& box, const BandRect& band) {
    // BandRect fields are fractions of the box: the default Upper {0.2, 0.0, 0.6, 0.25} in a 40 by
    // 40 box becomes x + 8, y + 0, 24 by 10.
    return QRectF(box.left() + box.width() * band.Left, box.top() + box.height() * band.Top, box.width() * band.Width,
                  box.height() * band.Height);
}

void PaintPiecePicture(QPainter& p, const QRectF& box, const PieceLook& look) {
    // save and restore keep the render hint, pen and brush from leaking into the caller's painter.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const double H = box.height();
    // The outline width follows the height (44 pixels gives 2) but never drops below one pixel for
    // small pictures.
    const double line = std::max(1.0, H / 22.0);

    // The piece itself, exactly as the board draws it.
    PaintDisc(p, BlankDisc(look.WhitePiece), DiscArea(box));

    // Face bands: flat colour with a darker edge, as the recessed face seen from the side.
    auto band = [&](const std::optional<Rgb>& colour, const BandRect& where) {
        // An absent colour draws no band on that edge.
        if (!colour) return;
        const QColor c = ToQColor(*colour);
        const QRectF r = BandArea(box, where);
        p.setPen(QPen(c.darker(170), line * 0.8));
        p.setBrush(c);
        // The radius is 35% of the shorter side, so thin bands still get round ends.
        const double radius = std::min(r.height(), r.width()) * 0.35;
        // The rect is inset by half the pen width (line * 0.8 / 2), so the stroke stays inside the
        // band's area.
        p.drawRoundedRect(r.adjusted(line * 0.4, line * 0.4, -line * 0.4, -line * 0.4), radius, radius);
    };
    // Bands are painted after the disc so that they lie over it.
    band(look.Bands.Upper, look.Upper);
    band(look.Bands.Lower, look.Lower);
    p.restore();
}

PiecePicture::PiecePicture(QWidget* parent) : QWidget(parent) {}

void PiecePicture::SetLook(const PieceLook& look) {
    if (look == look_) return;
    look_ = look;
    update();
}

void PiecePicture::SetCaptured(bool shown) {
    // The label is created only on the first call that shows it; later calls just toggle it, and
    // hiding before it exists does nothing.
    if (shown && !captured_) {
        captured_ = new QLabel(QString::fromUtf8(MoveDialogText::Captured), this);
        captured_->setObjectName(QStringLiteral("CapturedMark"));
        captured_->setAlignment(Qt::AlignCenter);
        captured_->setTextFormat(Qt::PlainText);
        // Presses over the label fall through to the picture's own mouse handlers.
        captured_->setAttribute(Qt::WA_TransparentForMouseEvents);
        captured_->setStyleSheet(QStringLiteral("QLabel { color: rgb(%1,%2,%3); background: rgb(255,255,255);"
                                                " border: 1px solid rgb(%1,%2,%3); border-radius: 3px; }")
                                     .arg(DialogColour::TargetRed.Red)
                                     .arg(DialogColour::TargetRed.Green)
                                     .arg(DialogColour::TargetRed.Blue));
        // Fitted at once, because no resize event may follow for a picture that already has its
        // size.
        PlaceCapturedLabel();
    }
    if (captured_) captured_->setVisible(shown);
}

// isHidden reports the label's own shown flag, which is set even while the picture itself is off
// screen.
bool PiecePicture::CapturedShown() const { return captured_ && !captured_->isHidden(); }

void PiecePicture::PlaceCapturedLabel() {
    if (!captured_) return;
    QFont f = font();
    f.setBold(true);
    // The font is 42% of the picture's height with a 6-pixel floor, so a height of 30 gives 12.
    f.setPixelSize(std::max(6, int(height() * 0.42)));
    captured_->setFont(f);
    // The width is capped at two pixels short of the edge on each side, so text wider than that is
    // clipped.
    const int w = std::min(width() - 4, captured_->fontMetrics().horizontalAdvance(captured_->text()) + 10);
    const int h = std::min(height() - 2, captured_->fontMetrics().height() + 2);
    captured_->setGeometry((width() - w) / 2, (height() - h) / 2, w, h);
}

void PiecePicture::paintEvent(QPaintEvent*) {
    QPainter p(this);
    PaintPiecePicture(p, QRectF(rect()), look_);
}

void PiecePicture::resizeEvent(QResizeEvent*) { PlaceCapturedLabel(); }

void PiecePicture::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    // Only a left press arms dragging and release.
    held_ = true;
    emit pressed(event->globalPosition().toPoint());
}

void PiecePicture::mouseMoveEvent(QMouseEvent* event) {
    // Drags are sent only while a left press from this widget is still held.
    if (held_ && (event->buttons() & Qt::LeftButton)) emit dragged(event->globalPosition().toPoint());
}

void PiecePicture::mouseReleaseEvent(QMouseEvent* event) {
    // A release with no matching press, or after a double click cleared held_, emits nothing.
    if (event->button() != Qt::LeftButton || !held_) return;
    held_ = false;
    const QPoint global = event->globalPosition().toPoint();
    // Taken before `released`, which may move the picture.
    const bool inside = rect().contains(event->position().toPoint());
    emit released(global);
    // A drag that ends outside the picture sends released but not clicked.
    if (inside) emit clicked();
}

void PiecePicture::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    // The release that follows belongs to the double click, not to a drag.
    held_ = false;
    emit doubleClicked();
}

}  // namespace vortana::ui
