/*
 * A fixed-height widget that paints the scalable logo centred at its own aspect ratio, with a
 * smaller "TM" mark set against its top right.
 */
#include "ui/dialogs/LogoPicture.h"

#include <QPainter>
#include <algorithm>

#include "ui/art/Artwork.h"

namespace vortana::ui {

namespace {
// The logo's own proportions (as on the main window), and room for the mark.
constexpr double LogoAspect = 3000.0 / 675.0;
}  // namespace

LogoPicture::LogoPicture(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Logo"));
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

QSize LogoPicture::sizeHint() const {
    // Three text lines high; the width is that height at the logo's aspect ratio, plus room for
    // the mark.
    const int h = fontMetrics().height() * 3;
    return QSize(int(h * LogoAspect) + fontMetrics().horizontalAdvance(QStringLiteral("TM")) + 4, h);
}

QSize LogoPicture::minimumSizeHint() const { return sizeHint() / 2; }

void LogoPicture::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QFont mark = font();
    // The mark is 70% of the widget's font, never below 5 points.
    mark.setPointSizeF(std::max(5.0, font().pointSizeF() * 0.7));
    const int markWidth = QFontMetrics(mark).horizontalAdvance(QStringLiteral("TM")) + 2;
    // The logo's height is limited by the widget's height and by the width left after the mark.
    // Example: at 500x60 with a 20-pixel mark, h is 60, so the logo is 266.7 wide and starts at x
    // 106.7.
    const double h = std::min<double>(height(), (width() - markWidth) / LogoAspect);
    const QRectF logo((width() - markWidth - h * LogoAspect) / 2.0, (height() - h) / 2.0, h * LogoAspect, h);
    PaintLogo(p, logo);
    p.setFont(mark);
    p.setPen(Qt::black);
    // The mark starts one pixel right of the logo, aligned with its top.
    p.drawText(QRectF(logo.right() + 1, logo.top(), markWidth, QFontMetrics(mark).height()), Qt::AlignLeft,
               QStringLiteral("TM"));
}

}  // namespace vortana::ui
