/*
 * Turns piece slots 1 to 32 into base disc images and picture names, and paints those discs as
 * scalable vector shapes. Slots 1 to 16 are white and 17 to 32 black; within a colour, the slot's
 * position picks a marker from SlotMarker. PaintDiscShapes draws a DiscShape in three passes:
 * side, marked top with its recess, then outline. RenderBaseImage and BasePixmap rasterise those
 * passes, and BasePixmap keeps the results in a small cache keyed by image and pixel size.
 * PaintLogo combines cached discs with a scaled text path, and the remaining functions return
 * fixed strings.
 */
#include "ui/art/Artwork.h"

#include <QFont>
#include <QHash>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <array>
#include <cmath>

namespace vortana::ui {

namespace {

// The enumerator values index the four-entry tables in Compose, so their order has to match those
// tables.
enum Marker { MarkRed, MarkBlue, MarkOrange, MarkNone };

// Marker of the sixteen slots of one colour, in slot order.
constexpr std::array<Marker, 16> SlotMarker{MarkRed,  MarkOrange, MarkRed,  MarkBlue, MarkRed,  MarkRed,
                                            MarkBlue, MarkBlue,   MarkNone, MarkNone, MarkNone, MarkNone,
                                            MarkBlue, MarkNone,   MarkNone, MarkNone};

// FacePictureName puts "W" or "B" in front of these names.
const std::array<const char*, 16> SlotName{"Acer",  "Twister3", "RedMaskr", "BlueMaskb", "Red1",  "Red2",
                                           "Blue1", "Blue2",    "Mute1",    "Mute2",     "Mute3", "Mute4",
                                           "Aceb",  "Twisterm", "RedMaskm", "BlueMaskm"};

// The marker is used directly as an index. For example, white with MarkOrange (2) gives w[2],
// which is Wt.
BaseImage Compose(bool white, Marker m) {
    static constexpr BaseImage w[4] = {BaseImage::Wr, BaseImage::Wb, BaseImage::Wt, BaseImage::Wm};
    static constexpr BaseImage b[4] = {BaseImage::Br, BaseImage::Bb, BaseImage::Bt, BaseImage::Bm};
    return white ? w[m] : b[m];
}

struct DiscColours {
    QColor topLight, topDark, sideLight, sideDark, outline, rim;
};

DiscColours ColoursFor(bool white) {
    if (white)
        return {QColor(250, 238, 212), QColor(222, 196, 146), QColor(214, 182, 126),
                QColor(150, 116, 64),  QColor(96, 70, 36),    QColor(255, 248, 232)};
    return {QColor(122, 134, 146), QColor(72, 82, 94), QColor(70, 79, 90),
            QColor(30, 35, 41),    QColor(10, 12, 15), QColor(150, 162, 174)};
}

struct MarkerColours {
    QColor light, dark;
};

// MarkNone falls through to darkened copies of the disc's own top colours, so an unmarked recess
// is a deeper shade of the disc.
MarkerColours MarkerFor(Marker m, const DiscColours& disc) {
    switch (m) {
    case MarkRed: return {QColor(250, 92, 76), QColor(176, 24, 20)};
    case MarkBlue: return {QColor(98, 150, 250), QColor(24, 70, 190)};
    case MarkOrange: return {QColor(255, 190, 84), QColor(226, 118, 10)};
    case MarkNone: break;
    }
    return {disc.topLight.darker(108), disc.topDark.darker(118)};
}

// Counts any BaseImage whose value is below 4 as white.
bool IsWhite(BaseImage image) { return int(image) < 4; }
// Any image not listed, such as the unmarked ones, falls to MarkNone.
Marker MarkerOf(BaseImage image) {
    switch (image) {
    case BaseImage::Wr:
    case BaseImage::Br: return MarkRed;
    case BaseImage::Wb:
    case BaseImage::Bb: return MarkBlue;
    case BaseImage::Wt:
    case BaseImage::Bt: return MarkOrange;
    default: return MarkNone;
    }
}

}  // namespace

// Slot 18, for example, is black, and (18 - 1) % 16 = 1 picks MarkOrange, giving Bt. Any slot
// outside 1 to 32 gives Wm.
BaseImage FaceBase(int slot) {
    if (slot < 1 || slot > 32) return BaseImage::Wm;
    return Compose(slot <= 16, SlotMarker[std::size_t((slot - 1) % 16)]);
}

BaseImage HiddenBase(int slot) { return BlankDisc(slot <= 16); }

// Slot 18 gives "BTwister3". An out-of-range slot gives an empty string.
QString FacePictureName(int slot) {
    if (slot < 1 || slot > 32) return {};
    return QString(slot <= 16 ? "W" : "B") + SlotName[std::size_t((slot - 1) % 16)];
}

QString HiddenPictureName(int slot) { return QStringLiteral("D%1").arg(slot); }

namespace {

// A flat disc seen from slightly above: an elliptic top over a short
// cylindrical side. Everything scales with the box.
struct DiscShape {
    double W, H, rx, ry, cx, cyTop, cyBottom, outlineWidth;
    // The margin m is at least 0.75. Take a 100 x 50 box: m = 2.5, rx = 47.5, thick = 45 * 0.26 =
    // 11.7, ry = 16.65, cyTop = 19.15 and cyBottom = 30.85. The bottom ellipse then ends at 47.5,
    // which is exactly H - m.
    DiscShape(double w, double h) : W(w), H(h) {
        const double m = std::max(0.75, W * 0.025);
        rx = W / 2 - m;
        const double thick = (H - 2 * m) * 0.26;
        ry = (H - 2 * m - thick) / 2;
        cx = W / 2;
        cyTop = m + ry;
        cyBottom = cyTop + thick;
        outlineWidth = std::max(0.8, H / 40.0);
    }
    QRectF Top() const { return QRectF(cx - rx, cyTop - ry, 2 * rx, 2 * ry); }
    QRectF Bottom() const { return QRectF(cx - rx, cyBottom - ry, 2 * rx, 2 * ry); }
};

// The side: the lower half of the bottom ellipse joined to the top ellipse.
void PaintDiscSide(QPainter& p, const DiscShape& d, const DiscColours& c) {
    QPainterPath side;
    side.moveTo(d.cx - d.rx, d.cyTop);
    side.lineTo(d.cx - d.rx, d.cyBottom);
    // In Qt, positive angles run counter-clockwise on screen, so starting at 180 this sweep covers
    // the lower half of the bottom ellipse.
    side.arcTo(d.Bottom(), 180, 180);
    side.lineTo(d.cx + d.rx, d.cyTop);
    // The negative sweep returns along the lower half of the top ellipse, so the side region
    // leaves the top face out.
    side.arcTo(d.Top(), 0, -180);
    side.closeSubpath();
    // A horizontal gradient, dark at both ends and brightest just right of centre, shades the side
    // like a cylinder.
    QLinearGradient sideGrad(d.cx - d.rx, 0, d.cx + d.rx, 0);
    sideGrad.setColorAt(0.0, c.sideDark);
    sideGrad.setColorAt(0.32, c.sideLight);
    sideGrad.setColorAt(0.55, c.sideLight.lighter(106));
    sideGrad.setColorAt(1.0, c.sideDark);
    p.setPen(Qt::NoPen);
    p.setBrush(sideGrad);
    p.drawPath(side);
}

// The top face, lit from the upper left, with its recess: a sunken ellipse
// whose upper inner wall lies in shadow while its lower lip catches the light.
void PaintDiscTop(QPainter& p, const DiscShape& d, const DiscColours& c, const MarkerColours& mk, bool white) {
    // The centre is placed up and to the left for the light direction. A radius of 1.25 rx lets
    // the gradient cover the whole ellipse.
    QRadialGradient topGrad(QPointF(d.cx - d.rx * 0.35, d.cyTop - d.ry * 0.6), d.rx * 1.25);
    topGrad.setColorAt(0.0, c.topLight);
    topGrad.setColorAt(1.0, c.topDark);
    p.setBrush(topGrad);
    p.drawEllipse(d.Top());

    // The recess is centred on the top and has 64 % of each radius.
    const QRectF recess(d.cx - d.rx * 0.64, d.cyTop - d.ry * 0.64, d.rx * 1.28, d.ry * 1.28);
    QLinearGradient recessGrad(0, recess.top(), 0, recess.bottom());
    recessGrad.setColorAt(0.0, mk.dark.darker(125));
    recessGrad.setColorAt(0.35, mk.dark);
    recessGrad.setColorAt(1.0, mk.light);
    p.setBrush(recessGrad);
    p.drawEllipse(recess);
    p.setBrush(Qt::NoBrush);
    QPen shade(QColor(0, 0, 0, white ? 90 : 120), std::max(0.8, d.H / 28.0));
    p.setPen(shade);
    p.drawArc(recess.adjusted(0.5, 0.5, -0.5, -0.5), 20 * 16, 140 * 16);
    QPen lip(QColor(255, 255, 255, white ? 200 : 110), std::max(0.7, d.H / 34.0));
    p.setPen(lip);
    p.drawArc(recess.adjusted(-0.6, -0.6, 0.6, 0.6), 200 * 16, 140 * 16);
}

// A bright rim on the top's edge and a dark outline round the whole disc, so
// that a disc stands out on white squares and on other discs alike.
void PaintDiscOutline(QPainter& p, const DiscShape& d, const DiscColours& c) {
    const QRectF top = d.Top();
    p.setPen(QPen(c.rim, std::max(0.7, d.H / 36.0)));
    // Inset by one pixel, the rim covers the upper edge of the top from 30 to 150 degrees.
    p.drawArc(top.adjusted(1, 1, -1, -1), 30 * 16, 120 * 16);
    QPainterPath outline;
    // Goes over the upper half of the top, down the right side, and back along the lower half of
    // the bottom. The result is the disc's silhouette.
    outline.moveTo(d.cx - d.rx, d.cyTop);
    outline.arcTo(top, 180, -180);
    outline.lineTo(d.cx + d.rx, d.cyBottom);
    outline.arcTo(d.Bottom(), 0, -180);
    outline.closeSubpath();
    p.setPen(QPen(c.outline, d.outlineWidth));
    p.drawPath(outline);
    QPen edge(c.outline, d.outlineWidth * 0.7);
    edge.setColor(QColor(c.outline.red(), c.outline.green(), c.outline.blue(), 150));
    p.setPen(edge);
    // A lighter translucent line along the lower half of the top ellipse marks where the top meets
    // the side.
    p.drawArc(top, 180 * 16, 180 * 16);
}

}  // namespace

void PaintDiscShapes(QPainter& p, BaseImage image, const QRectF& box) {
    // Boxes narrower or shorter than 2 draw nothing.
    if (box.width() < 2 || box.height() < 2) return;
    const DiscColours c = ColoursFor(IsWhite(image));
    const MarkerColours mk = MarkerFor(MarkerOf(image), c);
    const DiscShape disc(box.width(), box.height());
    // The translate sits between save and restore, so the caller's painter state comes back
    // unchanged.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(box.topLeft());
    PaintDiscSide(p, disc, c);
    PaintDiscTop(p, disc, c, mk, IsWhite(image));
    PaintDiscOutline(p, disc, c);
    p.restore();
}

QImage RenderBaseImage(BaseImage image, QSize pixels) {
    QImage out(pixels, QImage::Format_ARGB32_Premultiplied);
    out.fill(Qt::transparent);
    QPainter p(&out);
    PaintDiscShapes(p, image, QRectF(QPointF(0, 0), QSizeF(pixels)));
    return out;
}

QPixmap BasePixmap(BaseImage image, QSizeF logical, qreal dpr) {
    // For example, a 40 x 20 logical box at dpr 1.5 becomes 60 x 30 pixels. Each side is at least
    // 1.
    const QSize px(std::max(1, int(std::lround(logical.width() * dpr))),
                   std::max(1, int(std::lround(logical.height() * dpr))));
    static QHash<quint64, QPixmap> cache;
    // The image goes in bits 48 and up, the width in bits 24 to 47 and the height in bits 0 to 23.
    // Keys stay distinct while both sides are below 2^24.
    const quint64 key = (quint64(image) << 48) | (quint64(px.width()) << 24) | quint64(px.height());
    auto it = cache.find(key);
    if (it == cache.end()) {
        // Sizes change only when the window is resized; keep the cache small.
        if (cache.size() > 64) cache.clear();
        QPixmap pm = QPixmap::fromImage(RenderBaseImage(image, px));
        // Setting the ratio makes the pixmap's logical size equal the requested box.
        pm.setDevicePixelRatio(dpr);
        it = cache.insert(key, pm);
    }
    return *it;
}

void PaintDisc(QPainter& p, BaseImage image, const QRectF& box) {
    // With no paint device the ratio falls back to 1.0.
    const qreal dpr = p.device() ? p.device()->devicePixelRatioF() : 1.0;
    p.drawPixmap(box, BasePixmap(image, box.size(), dpr), QRectF());
}

void PaintLogo(QPainter& p, const QRectF& box) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    // Three small stacked discs as an emblem on either side of the title.
    const double h = box.height();
    // Each emblem is half the box height wide. Its discs are 52 % of that width high, and each
    // level rises by 55 % of a disc's height.
    const double ew = h * 0.5;
    auto emblem = [&](double x) {
        const double dh = ew * 0.52;
        const QSizeF sz(ew, dh);
        // The discs are listed bottom first, so each later disc is painted over the one below it.
        const BaseImage layers[3] = {BaseImage::Bm, BaseImage::Wb, BaseImage::Br};
        for (int i = 0; i < 3; ++i)
            PaintDisc(p, layers[i], QRectF(QPointF(x, box.top() + h * 0.62 - i * dh * 0.55), sz));
    };
    // The right emblem keeps clear of the "TM" mark beside the box.
    emblem(box.left() + h * 0.1);
    emblem(box.right() - h * 0.2 - ew);

    QFont f(QStringLiteral("DejaVu Serif"));
    f.setBold(true);
    f.setLetterSpacing(QFont::PercentageSpacing, 104);
    f.setPixelSize(100);
    QPainterPath text;
    text.addText(0, 0, f, QStringLiteral("VORTANA"));
    const QRectF tb = text.boundingRect();
    // The text room leaves out both emblems with their gaps and 10 % of the height above and
    // below.
    const QRectF room = box.adjusted(h * 0.1 + ew + h * 0.12, h * 0.1, -(h * 0.2 + ew + h * 0.12), -h * 0.1);
    // Taking the smaller ratio keeps the letters' aspect and fits both dimensions. A 300 x 80 room
    // and a 500 x 100 path give s = min(0.6, 0.8) = 0.6.
    const double s = std::min(room.width() / tb.width(), room.height() / tb.height());
    QTransform t;
    // After scaling, the translation puts the path's centre on the room's centre.
    t.translate(room.center().x() - tb.center().x() * s, room.center().y() - tb.center().y() * s);
    t.scale(s, s);
    const QPainterPath placed = t.map(text);

    // A soft drop shadow, then the letters in the board's deep red with a
    // golden edge.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 70));
    // The shadow is drawn first, offset by 3 % and 4 % of the height, so the letters cover all but
    // its lower-right edge.
    p.drawPath(placed.translated(h * 0.03, h * 0.04));
    QLinearGradient fill(0, room.top(), 0, room.bottom());
    fill.setColorAt(0.0, QColor(214, 40, 32));
    fill.setColorAt(0.55, QColor(150, 0, 0));
    fill.setColorAt(1.0, QColor(96, 0, 0));
    p.setBrush(fill);
    p.setPen(QPen(QColor(236, 196, 92), std::max(0.8, h * 0.035), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(placed);
    p.restore();
}

QString SloganText() { return QStringLiteral("Stack them high, bluff them blind."); }

QString CopyrightText() {
    return QString(QChar(0x00A9)) + QStringLiteral(" The Virtual Vortana authors. All rights reserved.");
}

QString WebAddressText() { return QStringLiteral("Rules, news and e-mail opponents: www.virtualvortana.example"); }

}  // namespace vortana::ui
