#pragma once
// The game's artwork, drawn by code so that it is sharp at any size: the
// eight piece discs, the title image and the slogan. Everything around a disc
// is transparent. The main window and the dialogs both paint with it, so a
// piece looks the same wherever it is shown.

#include <QColor>
#include <QImage>
#include <QPixmap>
#include <QRectF>
#include <QString>

class QPainter;

namespace vortana::ui {

// White (light tan) or Black (dark slate) disc whose recessed top shows red,
// blue, orange (the Twister) or nothing.
enum class BaseImage { Wr, Wb, Wt, Wm, Br, Bb, Bt, Bm };

// The base image of face picture `slot` (1..32) and of hidden picture D`slot`.
BaseImage FaceBase(int slot);
BaseImage HiddenBase(int slot);
// The picture names the window keys its sprites by ("WAcer", ..., "D1" ...).
QString FacePictureName(int slot);
QString HiddenPictureName(int slot);

// How wide the board draws a piece, in twips of the design. The dialogs draw
// their discs as wide, so that a piece is the same size wherever it is shown.
inline constexpr int DiscWidthTwips = 1095;

// One disc filling `pixels` (device pixels), transparent outside the disc.
QImage RenderBaseImage(BaseImage image, QSize pixels);
// The same disc drawn as shapes straight onto `painter`, filling `box`: for
// pictures that must stay shapes (the scalable icon) rather than pixels.
void PaintDiscShapes(QPainter& painter, BaseImage image, const QRectF& box);
// The same, cached, for a place of `logical` size on a device of ratio `dpr`.
QPixmap BasePixmap(BaseImage image, QSizeF logical, qreal dpr);
// Paints one disc filling `box` (logical pixels) at the painter device's pixel density.
void PaintDisc(QPainter& painter, BaseImage image, const QRectF& box);
// The disc of a piece whose face is not shown: White's or Black's blank disc.
inline BaseImage BlankDisc(bool white) { return white ? BaseImage::Wm : BaseImage::Bm; }

// The title image "VORTANA", stretched to `box`.
void PaintLogo(QPainter& painter, const QRectF& box);
QString SloganText();
QString CopyrightText();
QString WebAddressText();

// Board and window colours.
namespace colour {
inline const QColor Window{192, 192, 192};
inline const QColor Border{150, 0, 0};
inline const QColor BoardEdge{96, 64, 40};
inline const QColor Coordinate{255, 236, 190};
inline const QColor Highlight{128, 0, 128};
inline const QColor SquareWhite{255, 255, 255};
inline const QColor SquareYellow{255, 255, 150};
inline const QColor SquareGreen{40, 255, 40};
inline const QColor SquareLightGreen{175, 255, 175};
inline const QColor SquareRed{255, 75, 75};
inline const QColor SquarePaleRed{255, 230, 230};
inline const QColor TenderBox{255, 192, 192};
inline const QColor InfoBooth{0, 192, 0};
inline const QColor PrisonerCaption{250, 150, 150};
inline const QColor ProgressFill{192, 0, 0};
inline const QColor RowBox{224, 224, 224};
// Show Legal Moves: where a dragged piece can move, and where it can capture.
inline const QColor LegalMove{0, 90, 255};
inline const QColor LegalCapture{210, 0, 60};
}  // namespace colour

}  // namespace vortana::ui
