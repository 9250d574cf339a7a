// The application icon the program carries: every size the desktop asks for,
// each one the same drawing (a stack of pieces on a transparent ground).

#include <QIcon>
#include <QImage>
#include <QTest>

#include "ui/art/ApplicationIcon.h"

using namespace vortana::ui;

class IconTest : public QObject {
    Q_OBJECT
private slots:
    void EverySizeIsThere() {
        const QIcon icon = ApplicationIcon();
        QVERIFY(!icon.isNull());
        const QList<QSize> sizes = icon.availableSizes();
        for (int side : {16, 22, 24, 32, 48, 64, 128, 256, 512}) {
            QVERIFY2(sizes.contains(QSize(side, side)), qPrintable(QString::number(side)));
        }
    }

    void EachSizeShowsTheSameStack() {
        const QIcon icon = ApplicationIcon();
        for (int side : {16, 48, 512}) {
            const QImage image = icon.pixmap(QSize(side, side), 1.0).toImage();
            QCOMPARE(image.size(), QSize(side, side));
            // Corners are transparent, the middle of the stack is not, and
            // the top piece's red face sits above the middle.
            QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
            QCOMPARE(qAlpha(image.pixel(side - 1, side - 1)), 0);
            QCOMPARE(qAlpha(image.pixel(side / 2, side / 2)), 255);
            const QColor face = image.pixelColor(side * 124 / 256, side * 75 / 256);
            QVERIFY2(face.red() > 2 * face.green() && face.red() > 2 * face.blue(), qPrintable(face.name()));
        }
    }
};

QTEST_MAIN(IconTest)
#include "ui_icon.moc"
