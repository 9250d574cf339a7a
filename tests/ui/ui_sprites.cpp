// Piece artwork, the transparent sprites and the board's geometry.

#include <QPaintEvent>
#include <QTest>
#include <set>

#include "UiTestSupport.h"
#include "ui/art/Artwork.h"
#include "ui/main/BoardSurface.h"
#include "ui/main/DisplaySlots.h"
#include "ui/main/PieceSprite.h"

using namespace vortana;
using namespace vortana::ui;

namespace {

// Records the region of every paint event a widget receives.
class PaintSpy : public QObject {
public:
    // The spy installs itself as an event filter on the widget it watches.
    explicit PaintSpy(QWidget* w) { w->installEventFilter(this); }
    QRegion painted;
    int events = 0;

protected:
    // It returns false, so every event still reaches the widget; paint events only add their
    // region to the union and raise the count.
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) {
            painted += static_cast<QPaintEvent*>(e)->region();
            ++events;
        }
        return false;
    }
};

// An 880 x 600 widget with a sprite layer over all of it at the window's scale.
struct SpriteHost {
    QWidget host;
    // The layer is declared after host, so host is already constructed when its address is passed
    // to the layer.
    SpriteLayer layer{&host};
    SpriteHost() {
        host.resize(880, 600);
        layer.setGeometry(host.rect());
        // At 880 x 600 the fitted scale is one pixel per 15 twips, as scaleMapsTheDesign checks.
        layer.SetScale(FitWindow(host.size()));
    }
    // Shows the host; whether it came on screen.
    bool Shown() {
        host.show();
        return QTest::qWaitForWindowExposed(&host);
    }
};

QColor Centre(const QImage& img) { return QColor::fromRgba(img.pixel(img.width() / 2, img.height() / 2)); }

}  // namespace

class SpriteTest : public QObject {
    Q_OBJECT

private slots:
    void discsHaveTransparentSurroundAndTheirMarker() {
        // 146 x 78 is the picture size of the 73 x 39 disc at a device pixel ratio of 2, as
        // discsRenderAtDeviceResolution shows.
        const QSize size(146, 78);
        struct Case {
            BaseImage image;
            bool white;
            const char* marker;
        };
        const Case cases[] = {
            {BaseImage::Wr, true, "red"},     {BaseImage::Wb, true, "blue"},  {BaseImage::Wt, true, "orange"},
            {BaseImage::Wm, true, "none"},    {BaseImage::Br, false, "red"},  {BaseImage::Bb, false, "blue"},
            {BaseImage::Bt, false, "orange"}, {BaseImage::Bm, false, "none"},
        };
        // For each base the test checks clear corners, an opaque centre in the marker's colour,
        // and a rim lightness that tells the two sides apart.
        for (const Case& c : cases) {
            const QImage img = RenderBaseImage(c.image, size);
            QCOMPARE(img.size(), size);
            // The four corners lie outside the disc.
            for (QPoint corner : {QPoint(0, 0), QPoint(145, 0), QPoint(0, 77), QPoint(145, 77)})
                QCOMPARE(qAlpha(img.pixel(corner)), 0);
            const QColor centre = Centre(img);
            QCOMPARE(centre.alpha(), 255);
            const QString marker = QString::fromUtf8(c.marker);
            if (marker == "red") QVERIFY(centre.red() > centre.green() + 60 && centre.red() > centre.blue() + 60);
            if (marker == "blue") QVERIFY(centre.blue() > centre.red() + 60 && centre.blue() > centre.green() + 30);
            if (marker == "orange") QVERIFY(centre.red() > 180 && centre.green() > 80 && centre.blue() < 100);
            // The rim of the top shows the piece's colour: tan or slate.
            const QColor rim = QColor::fromRgba(img.pixel(img.width() / 2, 12));
            if (c.white)
                QVERIFY2(rim.lightness() > 150 && rim.red() > rim.blue(), c.marker);
            else
                QVERIFY2(rim.lightness() < 120, c.marker);
            // A base with no marker must have a centre where red and blue stay within 70 of each
            // other.
            if (marker == "none") QVERIFY(std::abs(centre.red() - centre.blue()) < 70);
        }
    }

    void discsRenderAtDeviceResolution() {
        // At ratio 2 the pixmap holds twice as many pixels on each side but keeps the same
        // device-independent size.
        const QPixmap one = BasePixmap(BaseImage::Wr, QSizeF(73, 39), 1.0);
        const QPixmap two = BasePixmap(BaseImage::Wr, QSizeF(73, 39), 2.0);
        QCOMPARE(one.size(), QSize(73, 39));
        QCOMPARE(two.size(), QSize(146, 78));
        QCOMPARE(two.devicePixelRatio(), 2.0);
        QCOMPARE(two.deviceIndependentSize(), QSizeF(73, 39));
    }

    // Face pictures are numbered 1 to 32, White's first and Black's from 17. The hidden base is
    // the blank one, Wm or Bm, for every piece of each side.
    void pictureNamesAndBases() {
        QCOMPARE(FacePictureName(1), QStringLiteral("WAcer"));
        QCOMPARE(FacePictureName(2), QStringLiteral("WTwister3"));
        QCOMPARE(FacePictureName(16), QStringLiteral("WBlueMaskm"));
        QCOMPARE(FacePictureName(17), QStringLiteral("BAcer"));
        QCOMPARE(FacePictureName(32), QStringLiteral("BBlueMaskm"));
        QCOMPARE(HiddenPictureName(7), QStringLiteral("D7"));
        const BaseImage white[16] = {BaseImage::Wr, BaseImage::Wt, BaseImage::Wr, BaseImage::Wb,
                                     BaseImage::Wr, BaseImage::Wr, BaseImage::Wb, BaseImage::Wb,
                                     BaseImage::Wm, BaseImage::Wm, BaseImage::Wm, BaseImage::Wm,
                                     BaseImage::Wb, BaseImage::Wm, BaseImage::Wm, BaseImage::Wm};
        const BaseImage black[16] = {BaseImage::Br, BaseImage::Bt, BaseImage::Br, BaseImage::Bb,
                                     BaseImage::Br, BaseImage::Br, BaseImage::Bb, BaseImage::Bb,
                                     BaseImage::Bm, BaseImage::Bm, BaseImage::Bm, BaseImage::Bm,
                                     BaseImage::Bb, BaseImage::Bm, BaseImage::Bm, BaseImage::Bm};
        for (int i = 0; i < 16; ++i) {
            QCOMPARE(int(FaceBase(i + 1)), int(white[i]));
            QCOMPARE(int(FaceBase(i + 17)), int(black[i]));
            QCOMPARE(int(HiddenBase(i + 1)), int(BaseImage::Wm));
            QCOMPARE(int(HiddenBase(i + 17)), int(BaseImage::Bm));
        }
    }

    // Each face of each piece has its own picture, and a picture says which
    // piece and face it shows.
    void displaySlotsAreOnePerFace() {
        QCOMPARE(DisplaySlot(1, Face::Red), 1);
        QCOMPARE(DisplaySlot(1, Face::Blue), 13);
        QCOMPARE(DisplaySlot(2, Face::Blank), 14);
        QCOMPARE(DisplaySlot(4, Face::Blank), 16);
        QCOMPARE(DisplaySlot(12, Face::Blank), 12);
        QCOMPARE(DisplaySlot(13, Face::Red), 17);
        QCOMPARE(DisplaySlot(14, Face::Twister), 18);
        QCOMPARE(DisplaySlot(17, Face::Red), 21);
        QCOMPARE(DisplaySlot(24, Face::Blank), 28);
        QCOMPARE(DisplaySlot(13, Face::Blue), 29);
        QCOMPARE(DisplaySlot(16, Face::Blank), 32);
        QCOMPARE(DisplaySlot(9, Face::Red), 0);    // a Mute has no red face
        QCOMPARE(DisplaySlot(1, Face::Blank), 0);  // the Ace has no blank face
        // Piece numbers outside 1 to 24 have no slot, so the result is 0.
        for (int piece : {0, -1, 25, 1000}) QCOMPARE(DisplaySlot(piece, Face::Red), 0);
        std::set<int> seen;
        for (int piece = 1; piece <= PieceCount; ++piece)
            for (int number = 0; number < FaceCount; ++number) {
                const Face face = static_cast<Face>(number);
                const int slot = DisplaySlot(piece, face);
                if (slot == 0) continue;
                seen.insert(slot);
                QCOMPARE(PieceFaceOfSlot(slot), (PieceFace{piece, face}));
            }
        // Distinct slots equal in number to DisplaySlotCount, running from 1 up to
        // DisplaySlotCount, leave no gap and no repeat. PieceFaceOfSlot then inverts DisplaySlot
        // for each slot.
        QCOMPARE(int(seen.size()), DisplaySlotCount);
        QCOMPARE(*seen.begin(), 1);
        QCOMPARE(*seen.rbegin(), DisplaySlotCount);
        QCOMPARE(PieceFaceOfSlot(0).Piece, 0);
        // Slot 0 and slot 33 give piece 0, meaning no piece.
        QCOMPARE(PieceFaceOfSlot(33).Piece, 0);
    }

    void calcSquareIsStrictAndFavoursTheLowerSquare() {
        struct Case {
            double x, y;
            int square;
        };
        const double row0 = 5280 + 600;  // middle of the bottom row
        const Case cases[] = {
            {1000, row0, 0},  {1800, row0, 0},  {1810, row0, 0},  {1815, row0, 1},   {1816, row0, 1},
            {480, row0, 16},  {481, row0, 0},   {5775, row0, 16}, {5774, row0, 3},   {1000, 6495, 16},
            {1000, 1680, 16}, {1000, 1681, 12}, {100, 100, 16},   {13000, 4000, 16}, {1000, 5290, 0},
        };
        // A point exactly on the board's outer edge is off the board (16), and one twip inside is
        // on it. For example, x 480 gives 16 and x 481 gives square 0; y 1680 gives 16 and y 1681
        // gives square 12.
        for (const Case& c : cases) QCOMPARE(SquareAt(c.x, c.y), c.square);
        // The centre of every square must map back to that square.
        for (int k = 0; k < 16; ++k) {
            const TwipRect r = layout::SquareRect(k);
            QCOMPARE(SquareAt(r.Left + r.Width / 2.0, r.Top + r.Height / 2.0), k);
        }
    }

    // The letters under the board and the numbers beside it name each square
    // as the commentary and the descriptions do (square 0 is A1, bottom left),
    // on the frame, outside every square, and they are painted.
    void coordinatesNameEverySquare() {
        const auto names = BoardSurface::Coordinates();
        // The frame spans from the left of border 3 to the right of border 1, and from the top of
        // border 2 to the bottom of border 0.
        const TwipRect frame{layout::Border[3].Left, layout::Border[2].Top,
                             layout::Border[1].Right() - layout::Border[3].Left,
                             layout::Border[0].Bottom() - layout::Border[2].Top};
        // Every label must lie inside the frame and overlap no square.
        for (const BoardSurface::Coordinate& c : names) {
            QVERIFY(c.Place.Left >= frame.Left && c.Place.Right() <= frame.Right() && c.Place.Top >= frame.Top &&
                    c.Place.Bottom() <= frame.Bottom());
            for (int k = 0; k < SquareCount; ++k) {
                const TwipRect sq = layout::SquareRect(k);
                const bool apart = c.Place.Right() <= sq.Left || c.Place.Left >= sq.Right() ||
                                   c.Place.Bottom() <= sq.Top || c.Place.Top >= sq.Bottom();
                QVERIFY2(apart, qPrintable(c.Text));
            }
        }
        for (int k = 0; k < SquareCount; ++k) {
            const TwipRect sq = layout::SquareRect(k);
            const double cx = sq.Left + sq.Width / 2.0, cy = sq.Top + sq.Height / 2.0;
            QString column, rank;
            // A label below the board that spans the square's centre x gives the column; one left
            // of the board that spans the centre y gives the rank. Joined in that order, they must
            // equal SquareName(k).
            for (const BoardSurface::Coordinate& c : names) {
                if (c.Place.Top >= layout::BoardBottom && c.Place.Left < cx && cx < c.Place.Right()) column += c.Text;
                if (c.Place.Right() <= layout::BoardLeft && c.Place.Top < cy && cy < c.Place.Bottom()) rank += c.Text;
            }
            QCOMPARE(column + rank, QString::fromStdString(SquareName(k)));
        }

        BoardSurface surface;
        surface.resize(880, 600);
        surface.SetScale(FitWindow(surface.size()));
        const QImage shot = surface.grab().toImage();
        // A label counts as painted when at least 4 pixels in its rectangle are within 40 per
        // channel of the coordinate colour.
        for (const BoardSurface::Coordinate& c : names) {
            const QRect r = surface.Scale().Map(c.Place);
            int written = 0;
            for (int y = r.top(); y <= r.bottom(); ++y)
                for (int x = r.left(); x <= r.right(); ++x) {
                    const QColor px(shot.pixel((QPointF(x, y) * shot.devicePixelRatio()).toPoint()));
                    written += std::abs(px.red() - colour::Coordinate.red()) < 40 &&
                               std::abs(px.green() - colour::Coordinate.green()) < 40 &&
                               std::abs(px.blue() - colour::Coordinate.blue()) < 40;
                }
            QVERIFY2(written >= 4, qPrintable(c.Text));
        }
    }

    void scaleMapsTheDesign() {
        const TwipScale design = FitWindow(QSize(880, 600));
        QCOMPARE(design.PixelsPerTwip(), 1.0 / 15);
        QCOMPARE(design.Map(layout::SquareRect(12)), QRect(32, 112, 89, 81));
        const TwipScale wide = FitWindow(QSize(1200, 600));
        QCOMPARE(wide.PixelsPerTwip(), 1.0 / 15);
        // The spare width is 1200 − 880 = 320 pixels, and half of it, 160, goes on the left.
        QCOMPARE(wide.Origin().x(), 160.0);  // centred in the spare width
        // ToTwips inverts Map.
        QCOMPARE(wide.ToTwips(wide.Map(1234, 567)), QPointF(1234, 567));
    }

    void spritesDrawMoveRemoveAndPark() {
        SpriteHost spriteHost;
        QVERIFY(spriteHost.Shown());
        SpriteLayer& layer = spriteHost.layer;

        PieceSprite a, b;
        // Without a layer, Create fails and leaves the sprite uncreated.
        QVERIFY(!a.Create(nullptr, "A", BaseImage::Wr, {0, 0, 1095, 590}));
        QVERIFY(!a.Created());
        QVERIFY(a.Create(&layer, "A", BaseImage::Wr, {600, 600, 1095, 590}));
        QVERIFY(b.Create(&layer, "B", BaseImage::Bb, {1200, 700, 1095, 590}));
        QVERIFY(a.Visible());
        QVERIFY(!a.OnScreen());  // created, not yet drawn
        a.Draw();
        b.Draw();
        // The stack lists the drawn sprites in drawing order, with the last one on top.
        QCOMPARE(layer.Stack().size(), std::size_t(2));
        QCOMPARE(layer.Stack().back(), &b);
        a.Move(3000, 3000);  // moving puts it on top
        QCOMPARE(layer.Stack().back(), &a);
        QCOMPARE(a.Left(), 3000);
        QCOMPARE(a.Top(), 3000);
        a.SetLeft(3100);
        QCOMPARE(a.Left(), 3100);
        QCOMPARE(a.Top(), 3000);

        // Remove takes a sprite off screen but keeps its place, so Draw shows it there again.
        b.Remove();
        QVERIFY(!b.OnScreen());
        QCOMPARE(b.Left(), 1200);  // the place is kept
        b.Draw();
        QVERIFY(b.OnScreen());

        // Parking takes the sprite out of the stack, leaving only b.
        a.Park();
        QVERIFY(a.Parked());
        QVERIFY(!a.OnScreen());
        QCOMPARE(layer.Stack().size(), std::size_t(1));
        // Invisible sprites are not drawn.
        a.SetVisible(false);
        a.Move(600, 600);
        QVERIFY(!a.OnScreen());
        a.SetVisible(true);
        // Destroying an already parked sprite leaves the stack unchanged.
        a.Destroy();
        QVERIFY(!a.Created());
        QCOMPARE(layer.Stack().size(), std::size_t(1));
    }

    void spritePaintsItsDiscAndLeavesTheSurroundAlone() {
        SpriteHost spriteHost;
        QWidget& host = spriteHost.host;
        host.setAutoFillBackground(true);
        QPalette pal;
        pal.setColor(QPalette::Window, Qt::white);
        host.setPalette(pal);
        SpriteLayer& layer = spriteHost.layer;
        PieceSprite red;
        // At 1/15 pixel per twip, the box at (1500, 1500) sized 1095 x 590 lands at pixel (100,
        // 100) and is 73 x about 39 pixels. So (136, 115) lies inside the red disc, and (100, 100)
        // is the box's transparent corner.
        QVERIFY(red.Create(&layer, "WRed1", BaseImage::Wr, {1500, 1500, 1095, 590}));
        red.Draw();
        const QImage shot = host.grab().toImage();
        // Logical pixels to the picture's own (twice as many on a 2x screen).
        auto at = [&](int x, int y) {
            return QColor(shot.pixel(QPointF(QPointF(x, y) * shot.devicePixelRatio()).toPoint()));
        };
        const QColor c = at(100 + 36, 100 + 15);
        QVERIFY(c.red() > c.green() + 60);
        QCOMPARE(at(100, 100), QColor(Qt::white));  // corner of the sprite box
        QCOMPARE(at(300, 300), QColor(Qt::white));
    }

    void movingRepaintsOnlyTheTwoPlaces() {
        SpriteHost spriteHost;
        QVERIFY(spriteHost.Shown());
        SpriteLayer& layer = spriteHost.layer;
        PieceSprite s;
        QVERIFY(s.Create(&layer, "S", BaseImage::Bt, {1500, 1500, 1095, 590}));
        s.Draw();
        QCoreApplication::processEvents();
        // The spy is installed only after the first draw has been processed, so it sees only the
        // repaint caused by the move.
        PaintSpy spy(&layer);
        s.Move(4500, 3000);
        QCoreApplication::processEvents();
        QVERIFY(spy.events > 0);
        // Twips (1500, 1500) and (4500, 3000) map to pixels (100, 100) and (300, 200). Every
        // painted pixel must fall within 2 pixels of those two boxes, and each box must be
        // touched.
        const QRect from(100, 100, 73, 40), to(300, 200, 73, 40);
        const QRegion allowed = QRegion(from.adjusted(-2, -2, 2, 2)) + QRegion(to.adjusted(-2, -2, 2, 2));
        QVERIFY(spy.painted.boundingRect().intersects(from));
        QVERIFY(spy.painted.boundingRect().intersects(to));
        QVERIFY((spy.painted - allowed).isEmpty());
    }

    void outlineRepaintsOnlyItsEdges() {
        BoardSurface surface;
        surface.resize(880, 600);
        surface.SetScale(FitWindow(surface.size()));
        surface.show();
        QVERIFY(QTest::qWaitForWindowExposed(&surface));
        QCoreApplication::processEvents();
        PaintSpy spy(&surface);
        surface.SetOutline(5);
        QCoreApplication::processEvents();
        QCOMPARE(surface.Outline(), 5);
        // All repainting must stay within 5 pixels of square 5.
        const QRect square = surface.Scale().Map(layout::SquareRect(5)).adjusted(-5, -5, 5, 5);
        QVERIFY((spy.painted - QRegion(square)).isEmpty());
        // The middle of the square is not repainted, only its edges.
        QVERIFY(!spy.painted.contains(square.center()));
        const QImage shot = surface.grab().toImage();
        const QPoint leftEdge =
            (surface.Scale().Map(layout::GridLineX(1), layout::SquareRect(5).Top + 600) * shot.devicePixelRatio())
                .toPoint();
        QCOMPARE(QColor(shot.pixel(leftEdge)), QColor(128, 0, 128));
        // Setting the outline to 16 removes it from square 5, so the edge pixel loses the outline
        // colour.
        surface.SetOutline(16);
        const QImage after = surface.grab().toImage();
        QVERIFY(QColor(after.pixel(leftEdge)) != QColor(128, 0, 128));
    }
};

QTEST_MAIN(SpriteTest)
#include "ui_sprites.moc"
