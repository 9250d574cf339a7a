#pragma once
// The information window's stage (a white picture with a row of four
// squares and the piece pictures over them) and its 4 x 4 map. Both only
// paint the StageState they are given.

#include <QWidget>

#include "ui/art/TwipScale.h"
#include "ui/info/Stage.h"

namespace vortana::ui {

// Paints one stage piece filling `box` (logical pixels): the board's disc
// with the face bands, tinted as asked, with its caption.
void PaintStagePiece(QPainter& painter, const QRectF& box, const StagePiece& piece);

class StageView : public QWidget {
    Q_OBJECT
public:
    explicit StageView(QWidget* parent = nullptr);

    void SetState(const StageState* state);
    // The stage's twips in this widget's pixels.
    TwipScale Scale() const;
    // Where a shown piece is painted (logical pixels); empty for a parked one.
    QRectF PieceRect(int slot) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const StageState* state_ = nullptr;
};

class BoardMap : public QWidget {
    Q_OBJECT
public:
    explicit BoardMap(QWidget* parent = nullptr);

    void SetState(const StageState* state);
    // Square 0..15 (0 bottom left) in this widget's pixels.
    QRectF SquareRect(int square) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const StageState* state_ = nullptr;
};

}  // namespace vortana::ui
