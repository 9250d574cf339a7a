#include "ui/dialogs/PiecePicture.h"

#include <QLabel>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

#include "play/dialogs/MoveDialogModel.h"

namespace vortana::ui {

namespace {
QColor Mix(const QColor& a, const QColor& b, double t) {
    return QColor(int(a.red() * (1 - t) + b.red() * t + 0.5), int(a.green() * (1 - t) + b.green() * t + 0.5),
                  int(a.blue() * (1 - t) + b.blue() * t + 0.5));
}

// The side of a White disc is light tan, of a Black one dark slate.
const QColor WhiteSide(226, 203, 160);
const QColor BlackSide(70, 80, 92);
}  // namespace

namespace {
bool SameBand(const BandRect& a, const BandRect& b) {
    return a.Left == b.Left && a.Top == b.Top && a.Width == b.Width && a.Height == b.Height;
}
}  // namespace

bool PieceLook::operator==(const PieceLook& o) const {
    return WhitePiece == o.WhitePiece && Background == o.Background && Bands == o.Bands && Border == o.Border &&
           SameBand(Upper, o.Upper) && SameBand(Lower, o.Lower);
}

QColor BodyColour(const PieceLook& look) {
    // Half the dialog's background and half the piece's own colour: the
    // pictures keep the dialog's light and dark shades and still look like
    // the pieces on the board.
    return Mix(ToQColor(look.Background), look.WhitePiece ? WhiteSide : BlackSide, 0.5);
}

QRectF BandArea(const QRectF& box, const BandRect& band) {
    return QRectF(box.left() + box.width() * band.Left, box.top() + box.height() * band.Top,
                  box.width() * band.Width, box.height() * band.Height);
}

void PaintPiecePicture(QPainter& p, const QRectF& box, const PieceLook& look) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const double H = box.height();
    const double line = std::max(1.0, H / 22.0);

    if (look.Border) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, 120));
        p.drawRect(box);
    }

    // The disc's side: a slab with rounded ends, lit from above.
    const QColor body = BodyColour(look);
    const QRectF slab = box.adjusted(line * 0.5, line * 0.5, -line * 0.5, -line * 0.5);
    const double rx = std::min(slab.width() * 0.12, slab.height() * 0.9);
    const double ry = slab.height() * 0.5;
    QLinearGradient side(slab.topLeft(), slab.bottomLeft());
    side.setColorAt(0.0, body.lighter(look.WhitePiece ? 108 : 150));
    side.setColorAt(0.3, body);
    side.setColorAt(1.0, body.darker(look.WhitePiece ? 135 : 150));
    const QColor outline = look.WhitePiece ? QColor(96, 70, 36) : QColor(12, 14, 18);
    p.setPen(QPen(outline, line));
    p.setBrush(side);
    p.drawRoundedRect(slab, rx, ry);
    // The rim of the top face catches the light.
    p.setPen(QPen(look.WhitePiece ? QColor(255, 250, 236) : QColor(150, 162, 176), line * 0.8));
    p.drawLine(QPointF(slab.left() + rx * 0.8, slab.top() + line * 1.2),
               QPointF(slab.right() - rx * 0.8, slab.top() + line * 1.2));

    // Face bands: flat colour with a darker edge, as the recessed face seen from the side.
    auto band = [&](const std::optional<Rgb>& colour, const BandRect& where) {
        if (!colour) return;
        const QColor c = ToQColor(*colour);
        const QRectF r = BandArea(box, where);
        p.setPen(QPen(c.darker(170), line * 0.8));
        p.setBrush(c);
        const double radius = std::min(r.height(), r.width()) * 0.35;
        p.drawRoundedRect(r.adjusted(line * 0.4, line * 0.4, -line * 0.4, -line * 0.4), radius, radius);
    };
    band(look.Bands.Upper, look.Upper);
    band(look.Bands.Lower, look.Lower);

    if (look.Border) {
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setPen(QPen(QColor(20, 20, 20), 1));
        p.setBrush(Qt::NoBrush);
        p.drawRect(box.adjusted(0, 0, -1, -1));
    }
    p.restore();
}

PiecePicture::PiecePicture(QWidget* parent) : QWidget(parent) {}

void PiecePicture::SetLook(const PieceLook& look) {
    if (look == look_) return;
    look_ = look;
    update();
}

void PiecePicture::SetCaptured(bool shown) {
    if (shown && !captured_) {
        captured_ = new QLabel(QString::fromUtf8(MoveDialogText::Captured), this);
        captured_->setObjectName(QStringLiteral("lbCaptured"));
        captured_->setAlignment(Qt::AlignCenter);
        captured_->setTextFormat(Qt::PlainText);
        captured_->setAttribute(Qt::WA_TransparentForMouseEvents);
        captured_->setStyleSheet(QStringLiteral("QLabel { color: rgb(%1,%2,%3); background: rgb(255,255,255);"
                                                " border: 1px solid rgb(%1,%2,%3); border-radius: 3px; }")
                                     .arg(DialogColour::TargetRed.Red)
                                     .arg(DialogColour::TargetRed.Green)
                                     .arg(DialogColour::TargetRed.Blue));
        PlaceCapturedLabel();
    }
    if (captured_) captured_->setVisible(shown);
}

bool PiecePicture::CapturedShown() const { return captured_ && !captured_->isHidden(); }

void PiecePicture::PlaceCapturedLabel() {
    if (!captured_) return;
    QFont f = font();
    f.setBold(true);
    f.setPixelSize(std::max(6, int(height() * 0.42)));
    captured_->setFont(f);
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
    held_ = true;
    emit pressed(event->globalPosition().toPoint());
}

void PiecePicture::mouseMoveEvent(QMouseEvent* event) {
    if (held_ && (event->buttons() & Qt::LeftButton)) emit dragged(event->globalPosition().toPoint());
}

void PiecePicture::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !held_) return;
    held_ = false;
    const QPoint global = event->globalPosition().toPoint();
    // Taken before `released`, which may move the picture.
    const bool inside = rect().contains(event->position().toPoint());
    emit released(global);
    if (inside) emit clicked();
}

void PiecePicture::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    // The release that follows belongs to the double click, not to a drag.
    held_ = false;
    emit doubleClicked();
}

}  // namespace vortana::ui
