#pragma once
// The one transform from design twips to a window's logical pixels, shared by
// the main window and the dialogs. Qt maps logical pixels to device pixels
// itself (devicePixelRatio), so a high-DPI screen needs nothing here;
// resizing a window changes the scale and every design number stays as written.

#include <QFont>
#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QSize>

#include "ui/art/TwipRect.h"

namespace vortana::ui {

// The design's own scale: one logical pixel per 15 twips. A dialog opens at
// the scale of the window it is opened from, and at this one only when it
// has none.
inline constexpr double DesignPixelsPerTwip = 1.0 / TwipsPerPixel;

class TwipScale {
public:
    // Where the design sits in an area of another shape.
    enum class Anchor {
        Top,     // centred across, kept at the top (the main window)
        Centre,  // centred both ways (the dialogs)
    };

    TwipScale() = default;
    TwipScale(double pixelsPerTwip, QPointF origin) : scale_(pixelsPerTwip), origin_(origin) {}

    // The largest scale at which a design of `designWidth` x `designHeight`
    // twips fits into `area`.
    static TwipScale Fit(QSize area, int designWidth, int designHeight, Anchor anchor);

    double PixelsPerTwip() const { return scale_; }
    QPointF Origin() const { return origin_; }

    QPointF Map(double x, double y) const { return {origin_.x() + x * scale_, origin_.y() + y * scale_}; }
    QRectF MapF(double left, double top, double width, double height) const;
    QRectF MapF(const TwipRect& r) const { return MapF(r.Left, r.Top, r.Width, r.Height); }
    // Whole pixels for child widgets: edges are rounded one by one, so
    // rectangles that touch in twips touch in pixels.
    QRect Map(int left, int top, int width, int height) const;
    QRect Map(const TwipRect& r) const { return Map(r.Left, r.Top, r.Width, r.Height); }
    double Length(double twips) const { return twips * scale_; }
    // Pixel widths of the design (lines of 1, 2 or 3 pixels) at this scale.
    double PixelWidth(int designPixels) const;
    // Logical pixel back to twips.
    QPointF ToTwips(QPointF p) const { return {(p.x() - origin_.x()) / scale_, (p.y() - origin_.y()) / scale_}; }

    // A font of `twips` height at this scale; FontPoints takes points (20 twips).
    QFont Font(double twips, bool bold = false, bool serif = false) const;
    QFont FontPoints(double points, bool bold = false, bool serif = false) const {
        return Font(points * 20.0, bold, serif);
    }

    bool operator==(const TwipScale& o) const { return scale_ == o.scale_ && origin_ == o.origin_; }

private:
    double scale_ = DesignPixelsPerTwip;
    QPointF origin_{0, 0};
};

}  // namespace vortana::ui
