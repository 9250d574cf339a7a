#pragma once
// A piece picture of the two move-definition dialogs (the path pieces, the
// stack pieces and the onboarded piece): the very disc the board shows for a piece of that colour whose
// face is hidden, from the shared artwork, with the colour of its upper face
// in a band along the top edge and the colour of the face underneath along
// the bottom edge.

#include <QColor>
#include <QPoint>
#include <QWidget>

#include "ui/dialogs/DialogArt.h"

class QLabel;
class QPainter;

namespace vortana::ui {

inline QColor ToQColor(Rgb c) { return QColor(c.Red, c.Green, c.Blue); }

struct PieceLook {
    bool WhitePiece = true;
    FaceBands Bands{};
    BandRect Upper{0.2, 0.0, 0.6, 0.25};
    BandRect Lower{0.2, 0.75, 0.6, 0.25};
    bool operator==(const PieceLook& o) const;
};

// Paints one picture filling `box` (logical pixels).
void PaintPiecePicture(QPainter& painter, const QRectF& box, const PieceLook& look);
// Where the disc lies inside a picture `box`: as wide as the board draws a
// piece at the same scale, centred, as high as the picture.
QRectF DiscArea(const QRectF& box);
// Where a band of the picture lies inside `box`.
QRectF BandArea(const QRectF& box, const BandRect& band);

class PiecePicture : public QWidget {
    Q_OBJECT
public:
    explicit PiecePicture(QWidget* parent);

    void SetLook(const PieceLook& look);
    const PieceLook& Look() const { return look_; }
    // The red "CAPTURED" label over the picture (MoveDialog only).
    void SetCaptured(bool shown);
    bool CapturedShown() const;

signals:
    // Press and release of the left button inside the picture.
    void clicked();
    // The left button pressed, moved while held, and released (global pixels).
    void pressed(QPoint global);
    void dragged(QPoint global);
    void released(QPoint global);
    void doubleClicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void PlaceCapturedLabel();

    PieceLook look_{};
    QLabel* captured_ = nullptr;  // made when first shown
    bool held_ = false;
};

}  // namespace vortana::ui
