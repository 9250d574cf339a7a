/*
 * Builds the dialog that shows a painted picture of a physical game set beside the text on how to
 * get one. The ordering text is kept as parts in OrderTextParts, and the plain-text form
 * (OrderText) and the rich-text label (OrderHtml) are both assembled from those same parts, so
 * wording is changed in one place. PaintGameSet paints the picture in layers, back to front: room,
 * lid, board with stacks, then loose stacks. Each layer is placed through Scene as fractions of
 * the widget's box, so the picture scales with the window. OrderForm creates its child widgets
 * once, and Relayout maps their twip rectangles to the current size at construction and on every
 * resize.
 */
#include "ui/info/OrderForm.h"

#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QPushButton>
#include <QRadialGradient>
#include <QTransform>
#include <cmath>
#include <vector>

#include "play/HelpTexts.h"
#include "ui/art/Artwork.h"
#include "ui/dialogs/DialogSupport.h"

namespace vortana::ui {

namespace O = OrderLayout;

std::string OrderHeading() { return "A Real Vortana Game Set"; }

// The address parts come from MakerWebAddress and MakerContactAddress, so those constants are the
// only place the contact details are set.
OrderContent OrderTextParts() {
    OrderContent c;
    c.Intro = "Play Vortana across a table as well as on the screen.  Every set holds:";
    c.Contents = {"the board of sixteen squares in its deep red frame",
                  "24 turned pieces, twelve light and twelve dark, with their markers inlaid",
                  "the official rules, strategy hints and the example game",
                  "a cloth bag for the pieces, all in a sturdy box"};
    // Starting the chain with a std::string makes every + a string concatenation, whatever
    // character type the address constants have.
    c.HowToOrder = std::string("To order, visit ") + MakerWebAddress + " or write to " + MakerContactAddress +
                   ".  Every set is made to order; please allow a few weeks for delivery.";
    c.Closing = "Each set sold helps keep Virtual Vortana free to copy and share.";
    return c;
}

std::string OrderText() {
    const OrderContent c = OrderTextParts();
    const std::string nl = "\r\n";
    // The layout is: intro, a blank line, one "  -  item" line per entry, a blank line, the
    // ordering paragraph, a blank line, then the closing line, with no line break after it.
    std::string text = c.Intro + nl + nl;
    for (const std::string& item : c.Contents) text += "  -  " + item + nl;
    return text + nl + c.HowToOrder + nl + nl + c.Closing;
}

namespace {

// HTML would fold the two spaces after a full stop into one.
QString Escaped(const std::string& text) {
    // Escaping must come first; otherwise the & of the inserted entity would itself be escaped to
    // &amp;. Each pair of spaces becomes a non-breaking space plus a space, so both stay visible.
    return QString::fromStdString(text).toHtmlEscaped().replace(QStringLiteral("  "), QStringLiteral("&nbsp; "));
}

// The ordering text with its list laid out as a list.
QString OrderHtml() {
    const OrderContent c = OrderTextParts();
    // The list style removes the list's left margin and uses a single indent level, so the items
    // line up close to the paragraphs.
    QString html =
        QStringLiteral("<p>%1</p><ul style=\"margin-left: 0px; -qt-list-indent: 1;\">").arg(Escaped(c.Intro));
    for (const std::string& item : c.Contents) html += QStringLiteral("<li>%1</li>").arg(Escaped(item));
    // The ordering paragraph is plain and the closing line is in italics, each as its own
    // paragraph after the list.
    html += QStringLiteral("</ul><p>%1</p><p><i>%2</i></p>").arg(Escaped(c.HowToOrder), Escaped(c.Closing));
    return html;
}

// One stack of discs standing with its foot at `foot`, `width` wide.
void PaintStack(QPainter& p, QPointF foot, double width, const std::vector<BaseImage>& bottomToTop) {
    // Each disc is drawn 39/73 as tall as it is wide, and each disc above stands 0.42 of that
    // height higher, so the discs overlap. For example, width 73 gives height 39 and a step of
    // about 16.4.
    const double height = width * 39.0 / 73.0;
    const double step = height * 0.42;
    // A soft shadow where the stack stands.
    QRadialGradient shadow(foot, width * 0.6);
    shadow.setColorAt(0.0, QColor(0, 0, 0, 90));
    shadow.setColorAt(1.0, QColor(0, 0, 0, 0));
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(shadow);
    p.translate(foot);
    // Scaling the y axis by 0.45 flattens the circle into an ellipse lying on the table. The
    // save/restore keeps this transform away from the discs.
    p.scale(1.0, 0.45);
    // The shadow's centre is shifted right by 5% of the width, and it is a little wider than the
    // stack.
    p.drawEllipse(QPointF(width * 0.05, 0), width * 0.62, width * 0.62);
    p.restore();
    // The bottom disc's top is placed 0.78 of a disc height above the foot, so the foot falls near
    // the bottom of that disc.
    double top = foot.y() - height * 0.78;
    // Painting from bottom to top lets each upper disc cover the one beneath it.
    for (BaseImage disc : bottomToTop) {
        PaintDisc(p, disc, QRectF(foot.x() - width / 2, top, width, height));
        top -= step;
    }
}

// Fractions of the picture's box to points, so that the scene scales with the window.
struct Scene {
    QRectF Box;
    double W, H;
    explicit Scene(const QRectF& box) : Box(box), W(box.width()), H(box.height()) {}
    // Maps fractions of the box to points. For a 200 x 100 box at (10, 20), At(0.5, 0.5) is (110,
    // 70).
    QPointF At(double x, double y) const { return QPointF(Box.left() + x * W, Box.top() + y * H); }
};

void PaintRoom(QPainter& p, const Scene& s) {
    const double H = s.H;
    // A wall and a wooden table.
    QLinearGradient wall(s.At(0, 0), s.At(0, 0.55));
    wall.setColorAt(0.0, QColor(250, 246, 236));
    wall.setColorAt(1.0, QColor(226, 214, 194));
    // The table, painted next, covers everything from half-way down. Only the top half of the wall
    // gradient stays visible.
    p.fillRect(QRectF(s.At(0, 0), s.At(1, 0.55)), wall);
    QLinearGradient table(s.At(0, 0.5), s.At(0, 1));
    table.setColorAt(0.0, QColor(170, 116, 70));
    table.setColorAt(1.0, QColor(118, 72, 38));
    p.fillRect(QRectF(s.At(0, 0.5), s.At(1, 1)), table);
    // The pen is kept at least one pixel wide so the grain does not vanish in small windows.
    p.setPen(QPen(QColor(90, 52, 24, 60), std::max(1.0, H * 0.003)));
    // There are seven grain lines, from 0.56 to 0.95 of the height (0.56 + 6 × 0.065). Each is a
    // gently waving cubic curve across the full width.
    for (int i = 0; i < 7; ++i) {
        const double y = 0.56 + i * 0.065;
        QPainterPath grain(s.At(0, y));
        grain.cubicTo(s.At(0.3, y + 0.012), s.At(0.6, y - 0.01), s.At(1, y + 0.006));
        p.drawPath(grain);
    }
}

void PaintLid(QPainter& p, const Scene& s) {
    const double W = s.W, H = s.H;
    // The lid spans 10% to 90% across and 5% to 47% down the box. The board, painted later, covers
    // its lower part.
    const QRectF lid(s.At(0.1, 0.05), s.At(0.9, 0.47));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 60));
    // The shadow is the same rounded rectangle offset right and down, painted before the lid so
    // the lid covers most of it.
    p.drawRoundedRect(lid.translated(W * 0.015, H * 0.012), W * 0.02, W * 0.02);
    QLinearGradient red(lid.topLeft(), lid.bottomRight());
    red.setColorAt(0.0, QColor(184, 28, 22));
    red.setColorAt(1.0, QColor(104, 0, 0));
    p.setBrush(red);
    // A gold border, kept at least 1.5 pixels wide, followed by a fainter inset line two percent
    // of the width inside it.
    p.setPen(QPen(QColor(236, 196, 92), std::max(1.5, W * 0.008)));
    p.drawRoundedRect(lid, W * 0.02, W * 0.02);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(236, 196, 92, 150), std::max(1.0, W * 0.003)));
    p.drawRoundedRect(lid.adjusted(W * 0.02, W * 0.02, -W * 0.02, -W * 0.02), W * 0.012, W * 0.012);
    // The title on a light panel, so that its red letters stand out.
    const QRectF plate(s.At(0.17, 0.09), s.At(0.83, 0.22));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(250, 240, 214));
    p.drawRoundedRect(plate, W * 0.015, W * 0.015);
    // The logo fills the light plate minus a small margin on each side.
    PaintLogo(p, plate.adjusted(W * 0.01, H * 0.008, -W * 0.01, -H * 0.008));
    QFont slogan(QStringLiteral("DejaVu Serif"));
    slogan.setItalic(true);
    // The slogan's pixel size is 3% of the height, but never below 6.
    slogan.setPixelSize(std::max(6, int(H * 0.03)));
    p.setFont(slogan);
    p.setPen(QColor(246, 216, 130));
    p.drawText(QRectF(s.At(0.12, 0.24), s.At(0.88, 0.3)), Qt::AlignCenter, SloganText());
}

// The board in perspective with stacks on it.
void PaintBoard(QPainter& p, const Scene& s) {
    const double W = s.W;
    // Its far edge narrower than its near edge.
    const QPolygonF unit({QPointF(0, 0), QPointF(1, 0), QPointF(1, 1), QPointF(0, 1)});
    // The board maps a point of the unit square (0 to 1 on each axis, 0 at the far edge) onto this
    // trapezoid, so every part of the board is laid out flat and then projected.
    const QPolygonF placed({s.At(0.2, 0.41), s.At(0.8, 0.41), s.At(0.97, 0.83), s.At(0.03, 0.83)});
    QTransform board;
    QTransform::quadToQuad(unit, placed, board);
    // Its edge and its shadow on the table.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 70));
    // The shadow is a slightly wider and lower trapezoid, painted before the board so only its rim
    // shows.
    p.drawPolygon(QPolygonF({s.At(0.2, 0.425), s.At(0.8, 0.425), s.At(0.99, 0.87), s.At(0.01, 0.87)}));
    p.setBrush(QColor(96, 0, 0));
    // A dark band under the near edge gives the board visible thickness.
    p.drawPolygon(QPolygonF({s.At(0.03, 0.83), s.At(0.97, 0.83), s.At(0.97, 0.855), s.At(0.03, 0.855)}));
    auto quad = [&](double l, double t, double r, double b) {
        return board.map(QPolygonF({QPointF(l, t), QPointF(r, t), QPointF(r, b), QPointF(l, b)}));
    };
    p.setBrush(colour::Border);
    // The frame is painted first, then a brown inner field 3.5% in, then the squares on top of it.
    p.drawPolygon(quad(0, 0, 1, 1));
    p.setBrush(QColor(88, 56, 32));
    p.drawPolygon(quad(0.035, 0.035, 0.965, 0.965));
    // The squares sit 7% in from each side, so each cell is (1 − 0.14) / 4 = 0.215 of the board.
    constexpr double inner = 0.07, cell = (1 - 2 * inner) / 4;
    p.setPen(QPen(QColor(30, 30, 30), std::max(1.0, W * 0.0025)));
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) {
            // Alternate squares differ only slightly in shade, so the grid lines carry most of the
            // pattern.
            p.setBrush((r + c) % 2 ? QColor(248, 246, 240) : QColor(255, 255, 255));
            p.drawPolygon(quad(inner + c * cell, inner + r * cell, inner + (c + 1) * cell, inner + (r + 1) * cell));
        }
    }

    // Stacks on the board, the far rows first so that nearer ones cover them.
    struct Stack {
        int Row, Column;  // row 0 is the far edge
        std::vector<BaseImage> Discs;
    };
    using B = BaseImage;
    // The list is in row order 0 to 3, so nearer stacks are painted after, and over, farther ones.
    const std::vector<Stack> stacks = {
        {0, 1, {B::Bm, B::Br}},
        {0, 3, {B::Wm}},
        {1, 0, {B::Wm, B::Wm, B::Wb}},
        {1, 2, {B::Bm, B::Bb, B::Wm, B::Wr}},
        {2, 1, {B::Bm, B::Bm, B::Bm, B::Bt}},
        {2, 3, {B::Wm, B::Wt}},
        {3, 0, {B::Br}},
        {3, 2, {B::Wm, B::Bm, B::Wm, B::Wm, B::Wr}},
    };
    for (const Stack& stack : stacks) {
        // Each stack's foot sits 0.62 of the way down its cell, below the cell's centre.
        const double y = inner + (stack.Row + 0.62) * cell;
        const QPointF left = board.map(QPointF(inner + stack.Column * cell, y));
        const QPointF right = board.map(QPointF(inner + (stack.Column + 1) * cell, y));
        const QPointF foot = board.map(QPointF(inner + (stack.Column + 0.5) * cell, y));
        // The stack width is 80% of the cell's projected width at the foot's depth, so stacks in
        // far rows come out narrower.
        PaintStack(p, foot, (right.x() - left.x()) * 0.8, stack.Discs);
    }
}

}  // namespace

void PaintGameSet(QPainter& p, const QRectF& box) {
    // The clip keeps the scene inside `box`. The surrounding save/restore returns the clip and the
    // antialiasing hint to the caller.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setClipRect(box);
    const Scene scene(box);
    const double W = scene.W;
    PaintRoom(p, scene);
    // The box lid, standing behind the board.
    PaintLid(p, scene);
    PaintBoard(p, scene);
    // A few pieces waiting on the table.
    using B = BaseImage;
    // The loose stacks are 15% of the box width, with feet near the bottom of the table.
    PaintStack(p, scene.At(0.12, 0.95), W * 0.15, {B::Wr});
    PaintStack(p, scene.At(0.28, 0.97), W * 0.15, {B::Wm, B::Wb});
    PaintStack(p, scene.At(0.84, 0.96), W * 0.15, {B::Bm, B::Bt});
    p.restore();
}

GameSetPicture::GameSetPicture(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("GameSetPicture"));
    // paintEvent covers the whole widget, so Qt does not need to erase it before painting.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void GameSetPicture::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), palette().window());
    PaintGameSet(p, QRectF(rect()));
    p.setPen(QPen(QColor(60, 60, 60), 1));
    p.setBrush(Qt::NoBrush);
    // The half-pixel inset puts the one-pixel frame on pixel centres just inside the widget's
    // edge.
    p.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
}

OrderForm::OrderForm(double pixelsPerTwip, QWidget* parent) : QDialog(parent) {
    SetUpGameWindow(*this, QStringLiteral("OrderForm"), QStringLiteral("How To Order a Real Vortana Game Set"));

    picture_ = new GameSetPicture(this);
    heading_ = new QLabel(QString::fromStdString(OrderHeading()), this);
    heading_->setObjectName(QStringLiteral("OrderHeading"));
    // Plain text, so the heading string is never read as markup.
    heading_->setTextFormat(Qt::PlainText);
    heading_->setStyleSheet(QStringLiteral("color: rgb(150,0,0);"));
    text_ = new QLabel(OrderHtml(), this);
    text_->setObjectName(QStringLiteral("OrderText"));
    text_->setTextFormat(Qt::RichText);
    text_->setWordWrap(true);
    text_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The text can be selected with the mouse for copying, but not edited.
    text_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    close_ = new QPushButton(QStringLiteral("Close"), this);
    close_->setObjectName(QStringLiteral("CloseButton"));
    close_->setDefault(true);
    // accept() ends the modal exec started by RunOrderForm.
    connect(close_, &QPushButton::clicked, this, [this] { accept(); });

    // The opening size comes from the layout's client size in twips and the opener's
    // pixelsPerTwip. The window may shrink to half that size.
    const QSize size = OpeningSize(O::ClientWidth, O::ClientHeight, parent, pixelsPerTwip);
    resize(size);
    setMinimumSize(size / 2);
    // Layout runs here as well as in resizeEvent, so the children have geometry and fonts from the
    // start.
    Relayout();
}

void OrderForm::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    Relayout();
}

void OrderForm::Relayout() {
    // The scale is fitted and centred for the current size. Every child's rectangle and font come
    // from this one scale, so they keep their proportions.
    scale_ = TwipScale::Fit(size(), O::ClientWidth, O::ClientHeight, TwipScale::Anchor::Centre);
    picture_->setGeometry(scale_.Map(O::Picture));
    heading_->setFont(scale_.Font(O::FontHeading, true, true));
    heading_->setGeometry(scale_.Map(O::Heading));
    text_->setFont(scale_.Font(O::FontText));
    text_->setGeometry(scale_.Map(O::Text));
    close_->setFont(scale_.Font(O::FontButton));
    close_->setGeometry(scale_.Map(O::CloseButton));
}

void RunOrderForm(QWidget* parent, double pixelsPerTwip) {
    // The form lives on the stack. exec blocks until it closes, and the form is destroyed on
    // return.
    OrderForm form(pixelsPerTwip, parent);
    form.exec();
}

}  // namespace vortana::ui
