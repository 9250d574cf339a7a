/*
 * Turns design twips into a window's logical pixels. Fit picks one uniform scale and a whole-pixel
 * origin for an area, and every mapping, line-width and font helper multiplies by that scale and
 * adds that origin. A window refits on each resize and then maps its design rectangles again
 * through the new scale.
 */
#include "ui/art/TwipScale.h"

#include <QStringList>
#include <algorithm>
#include <cmath>

namespace vortana::ui {

TwipScale TwipScale::Fit(QSize area, int designWidth, int designHeight, Anchor anchor) {
    // Both ratios guard against a zero design size with max(1). Example: an area of 1000x600 and a
    // design of 15000x6000 give sx 0.0667 and sy 0.1, so the smaller one, 0.0667, wins and the
    // width fills exactly.
    const double sx = area.width() / double(std::max(1, designWidth));
    const double sy = area.height() / double(std::max(1, designHeight));
    // The floor of 0.005 keeps the scale positive for an empty or tiny area, so ToTwips never
    // divides by zero.
    const double s = std::max(0.005, std::min(sx, sy));
    const double spareX = std::max(0.0, area.width() - s * designWidth);
    // In the example the 200 spare pixels of height give an origin y of 100 under Centre and 0
    // under Top.
    const double spareY = anchor == Anchor::Centre ? std::max(0.0, area.height() - s * designHeight) : 0.0;
    return TwipScale(s, QPointF(std::floor(spareX / 2), std::floor(spareY / 2)));
}

QRectF TwipScale::MapF(double left, double top, double width, double height) const {
    return QRectF(Map(left, top), QSizeF(width * scale_, height * scale_));
}

QRect TwipScale::Map(int left, int top, int width, int height) const {
    const QPointF a = Map(left, top);
    const QPointF b = Map(left + width, top + height);
    const int l = int(std::lround(a.x()));
    const int t = int(std::lround(a.y()));
    const int r = int(std::lround(b.x()));
    const int bottom = int(std::lround(b.y()));
    // A rectangle too small to reach a whole pixel still gets one pixel each way.
    return QRect(l, t, std::max(1, r - l), std::max(1, bottom - t));
}

// Design pixels are 15 twips each, then scaled; a line never drops below one logical pixel.
double TwipScale::PixelWidth(int designPixels) const { return std::max(1.0, designPixels * TwipsPerPixel * scale_); }

QFont TwipScale::Font(double twips, bool bold, bool serif) const {
    QFont f;
    // A Times-like face first: the wide serif faces need a fourth line for the
    // longer messages of the onboarding dialog.
    f.setFamilies(serif ? QStringList{QStringLiteral("Times New Roman"), QStringLiteral("Nimbus Roman"),
                                      QStringLiteral("Liberation Serif"), QStringLiteral("DejaVu Serif")}
                        : QStringList{QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans")});
    f.setStyleHint(serif ? QFont::Serif : QFont::SansSerif);
    // Height is set in pixels so it follows the scale exactly, with 5 pixels as the floor for tiny
    // windows.
    f.setPixelSize(std::max(5, int(std::lround(twips * scale_))));
    f.setBold(bold);
    return f;
}

}  // namespace vortana::ui
