/*
 * Maps design twips to logical pixels with one factor and one origin, and builds fonts at that
 * scale.
 */
#include "ui/main/TwipScale.h"

#include <algorithm>
#include <cmath>

namespace vortana::ui {

TwipScale TwipScale::Fit(QSize area) {
    const double sx = area.width() / double(layout::DesignWidth);
    const double sy = area.height() / double(layout::DesignHeight);
    // s is the smaller of the two ratios, so the whole design fits. The 0.01 floor keeps an empty
    // area from giving a zero scale, which ToTwips divides by. For example, sx 0.5 and sy 0.4 give
    // s = 0.4, and the spare width is split evenly on both sides.
    const double s = std::max(0.01, std::min(sx, sy));
    const double spare = area.width() - s * layout::DesignWidth;
    return TwipScale(s, QPointF(std::max(0.0, std::floor(spare / 2)), 0));
}

QRectF TwipScale::MapF(const TwipRect& r) const {
    return QRectF(Map(r.Left, r.Top), QSizeF(r.Width * scale_, r.Height * scale_));
}

QRect TwipScale::Map(const TwipRect& r) const {
    const QPointF a = Map(r.Left, r.Top);
    const QPointF b = Map(r.Right(), r.Bottom());
    const int l = int(std::lround(a.x())), t = int(std::lround(a.y()));
    const int rr = int(std::lround(b.x())), bb = int(std::lround(b.y()));
    // Each edge is rounded on its own, and the size is never less than one pixel.
    return QRect(l, t, std::max(1, rr - l), std::max(1, bb - t));
}

double TwipScale::PixelWidth(int designPixels) const {
    return std::max(1.0, designPixels * layout::TwipsPerPixel * scale_);
}

QFont TwipScale::Font(int twips, bool bold) const {
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setStyleHint(QFont::SansSerif);
    // Text is never smaller than 6 pixels.
    f.setPixelSize(std::max(6, int(std::lround(twips * scale_))));
    f.setBold(bold);
    return f;
}

}  // namespace vortana::ui
