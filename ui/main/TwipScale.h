#pragma once
// The one transform from design twips to the window's logical pixels. Qt maps
// logical pixels to device pixels itself (devicePixelRatio), so a high-DPI
// screen needs nothing here.

#include <QFont>
#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QSize>

#include "ui/main/Layout.h"

namespace vortana::ui {

class TwipScale {
public:
    TwipScale() = default;
    TwipScale(double pixelsPerTwip, QPointF origin) : scale_(pixelsPerTwip), origin_(origin) {}

    // The largest scale at which the whole design fits into `area`, centred
    // horizontally and kept at the top.
    static TwipScale Fit(QSize area);

    double PixelsPerTwip() const { return scale_; }
    QPointF Origin() const { return origin_; }

    QPointF Map(double x, double y) const { return {origin_.x() + x * scale_, origin_.y() + y * scale_}; }
    QRectF MapF(const TwipRect& r) const;
    // Whole-pixel rectangle for child widgets: edges rounded, so neighbours
    // that touch in twips touch in pixels.
    QRect Map(const TwipRect& r) const;
    double Length(double twips) const { return twips * scale_; }
    // Pixel widths of the design (lines of 1, 2 or 3 pixels) at this scale.
    double PixelWidth(int designPixels) const;
    // Logical pixel back to twips.
    QPointF ToTwips(QPointF p) const { return {(p.x() - origin_.x()) / scale_, (p.y() - origin_.y()) / scale_}; }

    // A font of `twips` height for text at this scale.
    QFont Font(int twips, bool bold = false) const;

    bool operator==(const TwipScale& o) const { return scale_ == o.scale_ && origin_ == o.origin_; }

private:
    double scale_ = 1.0 / layout::TwipsPerPixel;
    QPointF origin_{0, 0};
};

}  // namespace vortana::ui
