/*
 * A dialog's own twin of the twip transform. Its Fit always centres, and its Font takes points
 * rather than twips. OpeningSize chooses the first size from the screen before any scale exists; a
 * dialog then fits its scale to that size.
 */
#include "ui/dialogs/DialogScale.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace vortana::ui {

DialogScale DialogScale::Fit(QSize area, int designWidth, int designHeight) {
    const double sx = area.width() / double(std::max(1, designWidth));
    const double sy = area.height() / double(std::max(1, designHeight));
    // A positive floor keeps ToTwips from dividing by zero when the area is empty.
    const double s = std::max(0.005, std::min(sx, sy));
    const double spareX = std::max(0.0, area.width() - s * designWidth);
    const double spareY = std::max(0.0, area.height() - s * designHeight);
    // Spare room is split evenly and floored, so the design sits centred on a whole-pixel origin.
    return DialogScale(s, QPointF(std::floor(spareX / 2), std::floor(spareY / 2)));
}

QRectF DialogScale::MapF(double left, double top, double width, double height) const {
    return QRectF(Map(left, top), QSizeF(width * scale_, height * scale_));
}

// Each edge is rounded on its own. Two rectangles sharing an edge in twips therefore round that
// edge to the same pixel, with no gap or overlap.
QRect DialogScale::Map(int left, int top, int width, int height) const {
    const QPointF a = Map(left, top);
    const QPointF b = Map(left + width, top + height);
    const int l = int(std::lround(a.x()));
    const int t = int(std::lround(a.y()));
    const int r = int(std::lround(b.x()));
    const int bottom = int(std::lround(b.y()));
    return QRect(l, t, std::max(1, r - l), std::max(1, bottom - t));
}

QFont DialogScale::Font(double points, bool bold, bool serif) const {
    QFont f;
    // A Times-like face first: the wide serif faces need a fourth line for the longer messages.
    f.setFamilies(serif ? QStringList{QStringLiteral("Times New Roman"), QStringLiteral("Nimbus Roman"),
                                      QStringLiteral("Liberation Serif"), QStringLiteral("DejaVu Serif")}
                        : QStringList{QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans")});
    f.setStyleHint(serif ? QFont::Serif : QFont::SansSerif);
    // Points become twips (x20), then pixels. Example: 9 points at 1/15 pixel per twip is 180
    // twips, or 12 pixels.
    f.setPixelSize(std::max(5, int(std::lround(points * 20.0 * scale_))));
    f.setBold(bold);
    return f;
}

// Example: a 12000x9000 design on an 800x600 work area leaves 784x536 of room. The scale 536/9000
// = 0.0596 is below 1/15, so the dialog opens at 715x536.
QSize OpeningSize(int designWidth, int designHeight, const QWidget* near) {
    QScreen* screen = near ? near->screen() : nullptr;
    // A widget not yet on a screen, or a null `near`, falls back to the primary screen; with no
    // screen at all the design scale stands.
    if (!screen) screen = QGuiApplication::primaryScreen();
    double s = 1.0 / TwipsPerPixel;
    if (screen) {
        // Leave room for the title bar and the task bar.
        const QRect room = screen->availableGeometry().adjusted(0, 0, -16, -64);
        // A degenerate screen geometry keeps the design scale rather than a zero or negative one.
        if (room.width() > 0 && room.height() > 0) {
            s = std::min({s, room.width() / double(designWidth), room.height() / double(designHeight)});
        }
    }
    return QSize(int(std::lround(designWidth * s)), int(std::lround(designHeight * s)));
}

}  // namespace vortana::ui
