#pragma once
// The window's drawing surface: grey ground, the board's frame and squares,
// the outline of the square under a dragged piece, the tints of the squares
// it can legally reach (Show Legal Moves), the coordinates round the board,
// the decorative frame lines and the title image. Every control of the main
// window is a child of it.

#include <QColor>
#include <QPainter>
#include <QString>
#include <QWidget>
#include <array>

#include "engine/Reach.h"
#include "ui/art/TwipScale.h"
#include "ui/main/Layout.h"

namespace vortana::ui {

// The scale at which the whole window design fits the surface `area`,
// centred across and kept at the top.
inline TwipScale FitWindow(QSize area) {
    return TwipScale::Fit(area, layout::DesignWidth, layout::DesignHeight, TwipScale::Anchor::Top);
}

class BoardSurface : public QWidget {
    Q_OBJECT
public:
    explicit BoardSurface(QWidget* parent = nullptr);

    void SetScale(const TwipScale& scale);
    const TwipScale& Scale() const { return scale_; }

    // Square fills; a square whose colour does not change is not repainted.
    void SetSquareColour(int square, const QColor& colour);
    QColor SquareColour(int square) const { return squares_[std::size_t(square)]; }
    // The outlined square 0..15, or 16 for none. Only the edges that change
    // are repainted.
    void SetOutline(int square);
    int Outline() const { return outline_; }
    // How marked squares are shown: a dragged piece's legal squares are
    // tinted and ringed; a suggestion's only ringed, so that the colours
    // under the rings show as they are.
    enum class SquareMarking { TintedAndRinged, Ringed };
    // Marks over the squares a dragged piece can reach: one for a move, one
    // for a capture; other marks leave a square unmarked.
    void SetLegalSquares(const ReachMap& squares, SquareMarking marking = SquareMarking::TintedAndRinged);
    // The tint square 0..15 shows: ReachMark::Move, ReachMark::Capture or ReachMark::None.
    ReachMark LegalMark(int square) const { return legal_[std::size_t(square)]; }
    // Whether edge line 0..39 is showing (0..19 horizontal, 20..39 vertical).
    bool EdgeShown(int line) const;
    // The four edge lines of a square: bottom, top, left, right.
    static std::array<int, 4> EdgesOfSquare(int square);

    // The names written round the board: the columns' letters under it, then
    // the ranks' numbers beside it, each centred in its place on the frame.
    struct Coordinate {
        QString Text;
        TwipRect Place;
    };
    static std::array<Coordinate, 8> Coordinates();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRectF EdgeRect(int line) const;
    void PaintCoordinates(QPainter& p) const;
    void UpdateEdges(int square);

    TwipScale scale_;
    std::array<QColor, 16> squares_;
    ReachMap legal_{};
    SquareMarking marking_ = SquareMarking::TintedAndRinged;
    int outline_ = 16;
};

}  // namespace vortana::ui
