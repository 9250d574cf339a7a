/*
 * Paints the main window's surface from state kept in this object, every place given in twips and
 * mapped to pixels through scale_: the frame and its coordinates, the sixteen squares with their
 * outlines and reach marks, the outline of one square, the decorative frame lines and the title
 * image. The setters only store state and ask for a repaint of the pixels that changed, plus a
 * small margin. paintEvent then redraws from that state and skips squares outside the dirty area.
 * Setters and painting share scale_, so the repaint areas match what is drawn only while SetScale
 * keeps it current.
 */
#include "ui/main/BoardSurface.h"

#include <QPaintEvent>
#include <QPainter>
#include <QPolygonF>
#include <algorithm>

#include "ui/art/Artwork.h"

namespace vortana::ui {

namespace {

// A square the dragged piece can reach: a ring inside its edge, blue where
// it can move, crimson where it can capture, and with `wash` a wash of the
// same colour over whatever the square shows.
void PaintLegalMark(QPainter& p, const QRectF& square, ReachMark mark, bool wash) {
    // Any other mark draws nothing, the same rule SetLegalSquares applies when it stores marks.
    if (mark != ReachMark::Move && mark != ReachMark::Capture) return;
    const QColor ring = mark == ReachMark::Capture ? colour::LegalCapture : colour::LegalMove;
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    if (wash) {
        QColor tint = ring;
        // Alpha 70 of 255 keeps the square's own fill visible under the wash.
        tint.setAlpha(70);
        p.setPen(Qt::NoPen);
        p.setBrush(tint);
        p.drawRect(square);
    }
    // The ring is 5% of the square's width, but never under 2 px. For a 60 px square: width 3,
    // inset 4.5, corner radius 6. For a 30 px square, 1.5 is raised to 2, giving inset 3 and
    // radius 4.
    const double width = std::max(2.0, square.width() * 0.05);
    const double inset = width * 1.5;
    p.setPen(QPen(ring, width));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(square.adjusted(inset, inset, -inset, -inset), width * 2, width * 2);
    p.restore();
}

}  // namespace

BoardSurface::BoardSurface(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("BoardSurface"));
    squares_.fill(colour::SquareWhite);
    setAutoFillBackground(false);
    // paintEvent fills its whole dirty rectangle with the window colour first, so Qt need not
    // clear the background.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void BoardSurface::SetScale(const TwipScale& scale) {
    if (scale == scale_) return;
    scale_ = scale;
    update();
}

void BoardSurface::SetSquareColour(int square, const QColor& colour) {
    // Out-of-range squares and unchanged colours return before any repaint is asked for.
    if (square < 0 || square > 15 || squares_[std::size_t(square)] == colour) return;
    squares_[std::size_t(square)] = colour;
    // The outline of neighbours overlaps by a few pixels; repaint a margin.
    update(scale_.Map(layout::SquareRect(square)).adjusted(-3, -3, 3, 3));
}

void BoardSurface::SetLegalSquares(const ReachMap& squares, SquareMarking marking) {
    // When the marking changes, every marked square is repainted, because its wash appears or
    // disappears. Unmarked squares look the same under either marking.
    const bool markingChanged = marking != marking_;
    marking_ = marking;
    for (int k = 0; k < SquareCount; ++k) {
        ReachMark mark = squares[std::size_t(k)];
        // Any other mark is stored as None, so legal_ only ever holds Move, Capture or None.
        if (mark != ReachMark::Move && mark != ReachMark::Capture) mark = ReachMark::None;
        if (legal_[std::size_t(k)] == mark && (!markingChanged || mark == ReachMark::None)) continue;
        legal_[std::size_t(k)] = mark;
        update(scale_.Map(layout::SquareRect(k)).adjusted(-3, -3, 3, 3));
    }
}

// Lines 0..19 are horizontal: line 4*j + c lies on grid row j (0 bottom) over
// column c. Lines 20..39 are vertical: line 20 + 5*r + i lies on grid column i
// (0 left) beside row r.
std::array<int, 4> BoardSurface::EdgesOfSquare(int square) {
    // Example, square 6: c = 2, r = 1, giving bottom 6, top 10, left 27 and right 28.
    const int c = square % 4, r = square / 4;
    return {4 * r + c, 4 * (r + 1) + c, 20 + 5 * r + c, 20 + 5 * r + c + 1};
}

bool BoardSurface::EdgeShown(int line) const {
    // outline_ is 16 when no square is outlined, so no edge shows.
    if (outline_ < 0 || outline_ > 15) return false;
    for (int e : EdgesOfSquare(outline_))
        if (e == line) return true;
    return false;
}

QRectF BoardSurface::EdgeRect(int line) const {
    // Each edge rectangle reaches half the highlight width to either side of its grid line.
    const double half = scale_.PixelWidth(layout::HighlightPixels) / 2;
    if (line < 20) {
        const int j = line / 4, c = line % 4;
        const QPointF a = scale_.Map(layout::GridLineX(c), layout::GridLineY(j));
        const QPointF b = scale_.Map(layout::GridLineX(c + 1), layout::GridLineY(j));
        return QRectF(a.x() - half, a.y() - half, b.x() - a.x() + 2 * half, 2 * half);
    }
    // Row 0 is at the bottom, so a (row r + 1) is the upper end and b.y() - a.y() is the line's
    // length.
    const int k = line - 20, r = k / 5, i = k % 5;
    const QPointF a = scale_.Map(layout::GridLineX(i), layout::GridLineY(r + 1));
    const QPointF b = scale_.Map(layout::GridLineX(i), layout::GridLineY(r));
    return QRectF(a.x() - half, a.y() - half, 2 * half, b.y() - a.y() + 2 * half);
}

void BoardSurface::UpdateEdges(int square) {
    if (square < 0 || square > 15) return;
    // Two extra pixels cover what rounding to whole pixels may cut off.
    for (int e : EdgesOfSquare(square)) update(EdgeRect(e).toAlignedRect().adjusted(-2, -2, 2, 2));
}

void BoardSurface::SetOutline(int square) {
    // Every out-of-range square is stored as 16, so "none" has one value and a repeated "none"
    // returns at the comparison.
    if (square < 0 || square > 15) square = 16;
    if (square == outline_) return;
    // The old square's edges are queued for repaint before outline_ moves and the new square's
    // edges after, so the old highlight is erased and the new one drawn.
    UpdateEdges(outline_);
    outline_ = square;
    UpdateEdges(outline_);
}

std::array<BoardSurface::Coordinate, 8> BoardSurface::Coordinates() {
    std::array<Coordinate, 8> names;
    for (int i = 0; i < 4; ++i) {
        // The bottom row (squares 0..3) names the columns, the left column
        // (squares 0, 4, 8, 12) the ranks.
        names[std::size_t(i)] = {QString::fromStdString(SquareName(i)).left(1), layout::ColumnName(i)};
        names[std::size_t(4 + i)] = {QString::fromStdString(SquareName(4 * i)).mid(1), layout::RankName(i)};
    }
    return names;
}

void BoardSurface::PaintCoordinates(QPainter& p) const {
    p.save();
    p.setRenderHint(QPainter::TextAntialiasing, true);
    p.setFont(scale_.Font(layout::FontCoordinate, true));
    p.setPen(colour::Coordinate);
    for (const Coordinate& c : Coordinates()) p.drawText(scale_.MapF(c.Place), Qt::AlignCenter, c.Text);
    p.restore();
}

void BoardSurface::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    // The widget is opaque, so the whole dirty area is grounded here before anything else is
    // drawn.
    p.fillRect(event->rect(), colour::Window);
    p.setRenderHint(QPainter::Antialiasing, false);

    // Frame of the board, its band wide enough for the coordinates, and a
    // dark edge round the squares.
    for (const TwipRect& b : layout::Border) p.fillRect(scale_.MapF(b), colour::Border);
    // Fills the rectangle enclosed by the four border bands: from Border[3]'s right to Border[1]'s
    // left, and from Border[2]'s bottom to Border[0]'s top.
    p.fillRect(scale_.MapF({layout::Border[3].Right(), layout::Border[2].Bottom(),
                            layout::Border[1].Left - layout::Border[3].Right(),
                            layout::Border[0].Top - layout::Border[2].Bottom()}),
               colour::Border);
    {
        // The board rectangle grown by the edge width on every side. The squares then cover its
        // middle, leaving only the dark rim.
        const double edge = scale_.PixelWidth(layout::BoardEdgePixels);
        p.fillRect(scale_
                       .MapF({layout::BoardLeft, layout::BoardTop, layout::BoardRight - layout::BoardLeft,
                              layout::BoardBottom - layout::BoardTop})
                       .adjusted(-edge, -edge, edge, edge),
                   colour::BoardEdge);
    }
    PaintCoordinates(p);

    // Squares, from 15 down to 0, black one-pixel outline.
    const double outlineWidth = scale_.PixelWidth(layout::SquareOutlinePixels);
    QPen squarePen(Qt::black, outlineWidth);
    squarePen.setJoinStyle(Qt::MiterJoin);
    // Where outlines meet a neighbour's, the lower-numbered square is painted later and its
    // outline lies on top.
    for (int k = 15; k >= 0; --k) {
        const QRectF r = scale_.MapF(layout::SquareRect(k));
        // Squares that, with a 2 px margin, miss the dirty area are not painted.
        if (!r.toAlignedRect().adjusted(-2, -2, 2, 2).intersects(event->rect())) continue;
        p.setPen(Qt::NoPen);
        p.setBrush(squares_[std::size_t(k)]);
        p.drawRect(r);
        p.setPen(squarePen);
        p.setBrush(Qt::NoBrush);
        // A stroke is centred on its path, so insetting by half the pen width keeps the whole
        // outline inside the square.
        const double h = outlineWidth / 2;
        p.drawRect(r.adjusted(h, h, -h, -h));
        // The wash is drawn only for TintedAndRinged; Ringed leaves the square's colour bare under
        // the ring.
        PaintLegalMark(p, r, legal_[std::size_t(k)], marking_ == SquareMarking::TintedAndRinged);
    }

    // The outline of the square under a dragged piece.
    if (outline_ >= 0 && outline_ <= 15) {
        // Drawn after all squares, so the highlight lies over their outlines.
        for (int e : EdgesOfSquare(outline_)) p.fillRect(EdgeRect(e), colour::Highlight);
    }

    // Decorative frame lines round the reserve and prisoner areas.
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setBrush(Qt::NoBrush);
    {
        using namespace layout;
        QPen pen(QColor(64, 64, 64), scale_.PixelWidth(FrameLPixels));
        pen.setJoinStyle(Qt::MiterJoin);
        p.setPen(pen);
        // Each corner is moved inward by half the pen width, so the stroke's outer edge falls on
        // the frame's twip boundary. The signs in pt point each corner into the shape.
        const double inset = scale_.PixelWidth(FrameLPixels) / 2;
        QPolygonF l;
        auto pt = [&](int x, int y, double dx, double dy) {
            const QPointF q = scale_.Map(x, y);
            return QPointF(q.x() + dx, q.y() + dy);
        };
        // Six corners trace an L with a notch cut at FrameLNotchRight and FrameLNotchBottom.
        l << pt(FrameLLeft, FrameLTop, inset, inset) << pt(FrameLNotchRight, FrameLTop, -inset, inset)
          << pt(FrameLNotchRight, FrameLNotchBottom, -inset, inset) << pt(FrameLRight, FrameLNotchBottom, -inset, inset)
          << pt(FrameLRight, FrameLBottom, -inset, -inset) << pt(FrameLLeft, FrameLBottom, inset, -inset);
        p.drawPolygon(l);
        QPen thin(QColor(64, 64, 64), scale_.PixelWidth(FrameLostPixels));
        p.setPen(thin);
        const double h = scale_.PixelWidth(FrameLostPixels) / 2;
        p.drawRect(scale_.MapF(FrameLost).adjusted(h, h, -h, -h));
    }

    // Title image.
    const QRectF logo = scale_.MapF(layout::Logo);
    // The title image is painted only when it meets the dirty area.
    if (logo.toAlignedRect().intersects(event->rect())) PaintLogo(p, logo);
}

}  // namespace vortana::ui
