#pragma once
// The one transform of a dialog: design twips to the dialog's logical pixels.
// Qt takes logical pixels to device pixels itself, so a high-DPI screen needs
// nothing here; resizing the dialog changes the scale and every design number
// stays as written.

#include <QFont>
#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QSize>

class QWidget;

namespace vortana::ui {

// Twips in a logical pixel on an ordinary (96 dpi) screen.
inline constexpr double TwipsPerPixel = 15.0;

class DialogScale {
public:
    DialogScale() = default;
    DialogScale(double pixelsPerTwip, QPointF origin) : scale_(pixelsPerTwip), origin_(origin) {}

    // The largest scale at which a design of `designWidth` x `designHeight`
    // twips fits into `area`, centred.
    static DialogScale Fit(QSize area, int designWidth, int designHeight);

    double PixelsPerTwip() const { return scale_; }
    QPointF Origin() const { return origin_; }

    QPointF Map(double x, double y) const { return {origin_.x() + x * scale_, origin_.y() + y * scale_}; }
    QRectF MapF(double left, double top, double width, double height) const;
    // Whole pixels for child widgets: edges are rounded one by one, so
    // rectangles that touch in twips touch in pixels.
    QRect Map(int left, int top, int width, int height) const;
    double Length(double twips) const { return twips * scale_; }
    QPointF ToTwips(QPointF pixel) const {
        return {(pixel.x() - origin_.x()) / scale_, (pixel.y() - origin_.y()) / scale_};
    }

    // A font of `points` at this scale (a point is 20 twips).
    QFont Font(double points, bool bold = false, bool serif = false) const;

private:
    double scale_ = 1.0 / TwipsPerPixel;
    QPointF origin_{0, 0};
};

// The size a dialog of this design opens at: one logical pixel per 15 twips,
// smaller when that would not fit on the screen of `near` (or the primary screen).
QSize OpeningSize(int designWidth, int designHeight, const QWidget* near);

}  // namespace vortana::ui
