#include "ui/art/ApplicationIcon.h"

#include <QPainter>
#include <QPixmap>

#include "ui/art/Artwork.h"

namespace vortana::ui {

void PaintApplicationIcon(QPainter& p, double side) {
    // Three discs in the board's proportions, each level 40 % of a disc higher,
    // as a stack stands on the board: Black, White, and Black with its red face up.
    const double width = side * 0.94;
    const double height = width * 590.0 / DiscWidthTwips;
    const double step = height * 0.4;
    const double left = (side - width) / 2;
    const double top = (side - height - 2 * step) / 2;
    const BaseImage layers[] = {BaseImage::Bm, BaseImage::Wm, BaseImage::Br};
    for (int level = 0; level < 3; ++level)
        PaintDiscShapes(p, layers[level], QRectF(left, top + (2 - level) * step, width, height));
}

QImage ApplicationIconImage(int side) {
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    PaintApplicationIcon(p, side);
    return image;
}

QIcon ApplicationIcon() {
    QIcon icon;
    for (int side : {16, 22, 24, 32, 48, 64, 128, 256}) icon.addPixmap(QPixmap::fromImage(ApplicationIconImage(side)));
    return icon;
}

}  // namespace vortana::ui
