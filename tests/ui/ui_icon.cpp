// The application icon: every size a desktop asks for, each the same stack of
// pieces on a transparent ground.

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
        for (int side : {16, 22, 24, 32, 48, 64, 128, 256})
            QVERIFY2(sizes.contains(QSize(side, side)), qPrintable(QString::number(side)));
    }

    void EachSizeShowsTheStack() {
        for (int side : {16, 48, 256}) {
            const QImage image = ApplicationIcon().pixmap(QSize(side, side), 1.0).toImage();
            QCOMPARE(image.size(), QSize(side, side));
            // Corners are clear, the middle of the stack is not, and the top
            // piece's red face lies above the middle.
            QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
            QCOMPARE(qAlpha(image.pixel(side - 1, side - 1)), 0);
            QCOMPARE(qAlpha(image.pixel(side / 2, side / 2)), 255);
            bool red = false;
            for (int y = 0; y < side / 2 && !red; ++y) {
                const QColor c = image.pixelColor(side / 2, y);
                red = c.alpha() == 255 && c.red() > 2 * c.green() && c.red() > 2 * c.blue();
            }
            QVERIFY2(red, qPrintable(QString::number(side)));
        }
    }
};

QTEST_MAIN(IconTest)
#include "ui_icon.moc"
