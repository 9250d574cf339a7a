// The main window's size and position between runs: kept in settings of the
// test's own (never the user's), restored only where a screen is, within the
// window's minimum and its screen, and never from a value that is not one.

#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "UiTestSupport.h"  // keeps the window's own settings away from the player's
#include "ui/main/WindowPlace.h"

using namespace vortana;
using namespace vortana::ui;

// Each test slot runs between init and cleanup, which QtTest calls around every slot, so every
// test starts with an empty settings file and a fresh MainWindow.
class WindowPlaceTest : public QObject {
    Q_OBJECT

private:
    // The temporary directory lives as long as the test object, so all tests share one place.ini
    // inside it, and init has to clear it.
    QTemporaryDir dir;
    std::unique_ptr<QSettings> settings;
    std::unique_ptr<MainWindow> window;

    // Positions are built from the primary screen's available geometry, the area left after panels
    // and docks, so the expected places lie on a screen whatever the desktop layout.
    QRect Available() const { return QGuiApplication::primaryScreen()->availableGeometry(); }

private slots:
    void init() {
        settings = std::make_unique<QSettings>(dir.filePath(QStringLiteral("place.ini")), QSettings::IniFormat);
        settings->clear();
        window = std::make_unique<MainWindow>();
    }
    void cleanup() {
        window.reset();
        settings.reset();
    }

    void theWindowStopsWhereItsSmallestTextStillReads() {
        // A 1×1 request is below any minimum, so the window settles at its minimum and the surface
        // must then equal MinimumSurface exactly.
        window->resize(1, 1);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QCOMPARE(window->Surface()->size(), MainWindow::MinimumSurface());
        // Every text of the design is set in pixels; the smallest is 9 high.
        int smallest = 1000;
        for (QWidget* w : window->Surface()->findChildren<QWidget*>()) {
            const int pixels = w->font().pixelSize();
            if (pixels > 0) smallest = std::min(smallest, pixels);
        }
        QCOMPARE(smallest, 9);
    }

    void aPlaceSavedIsThePlaceRestored() {
        // A little above the minimum, so no clamping changes the size between save and restore.
        const QSize size = MainWindow::MinimumSurface() + QSize(4, 60);
        window->resize(size);
        window->move(Available().topLeft() + QPoint(3, 4));
        SaveWindowPlace(*window, *settings);
        // sync writes the file before a second QSettings on the same path reads it back.
        settings->sync();

        MainWindow next;
        QSettings read(settings->fileName(), QSettings::IniFormat);
        // The saved window was never maximized, so the result must be false.
        QVERIFY(!RestoreWindowPlace(next, read));
        QCOMPARE(next.size(), size);
        QCOMPARE(next.pos(), Available().topLeft() + QPoint(3, 4));
    }

    void aPositionOnNoScreenIsLeftAlone() {
        const QPoint before = window->pos();
        const QSize size = MainWindow::MinimumSurface() + QSize(4, 60);
        settings->setValue("MainWindow/size", size);
        // Two points lie far outside an ordinary desktop and the third just past the available
        // area's corner; each time the size is still restored while the position stays.
        for (QPoint gone : {QPoint(30000, 30000), QPoint(-30000, 0), Available().bottomRight() + QPoint(50, 50)}) {
            settings->setValue("MainWindow/position", gone);
            RestoreWindowPlace(*window, *settings);
            QCOMPARE(window->pos(), before);
            QCOMPARE(window->size(), size);
        }
    }

    void aSizeStaysBetweenTheMinimumAndTheScreen() {
        settings->setValue("MainWindow/position", Available().topLeft());
        settings->setValue("MainWindow/size", QSize(100, 80));
        RestoreWindowPlace(*window, *settings);
        QVERIFY(window->width() >= MainWindow::MinimumSurface().width());
        QVERIFY(window->height() >= MainWindow::MinimumSurface().height());
        // Far larger than any screen; the bound admits the minimum size hint when that exceeds the
        // available area, since the minimum wins over the screen.
        settings->setValue("MainWindow/size", QSize(40000, 30000));
        RestoreWindowPlace(*window, *settings);
        QVERIFY(window->width() <= std::max(Available().width(), window->minimumSizeHint().width()));
        QVERIFY(window->height() <= std::max(Available().height(), window->minimumSizeHint().height()));
    }

    void valuesThatAreNoneAreIgnored() {
        window->resize(MainWindow::MinimumSurface() + QSize(4, 70));
        const QSize size = window->size();
        const QPoint position = window->pos();
        settings->setValue("MainWindow/size", "banana");
        settings->setValue("MainWindow/position", "north");
        settings->setValue("MainWindow/maximized", "very");
        QVERIFY(!RestoreWindowPlace(*window, *settings));
        QCOMPARE(window->size(), size);
        QCOMPARE(window->pos(), position);
        // A negative width makes a QSize that is not a valid size, so it too leaves the window as
        // it was.
        settings->setValue("MainWindow/size", QSize(-5, 20));
        RestoreWindowPlace(*window, *settings);
        QCOMPARE(window->size(), size);
    }

    void aMaximizedWindowComesBackMaximized() {
        const QSize normal = MainWindow::MinimumSurface() + QSize(4, 60);
        window->resize(normal);
        window->move(Available().topLeft() + QPoint(3, 4));
        window->showMaximized();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        // Maximizing may finish after the window is exposed, so the state is polled rather than
        // read once.
        QTRY_VERIFY(window->isMaximized());
        SaveWindowPlace(*window, *settings);
        settings->sync();

        MainWindow next;
        QSettings read(settings->fileName(), QSettings::IniFormat);
        // True reports the saved maximized state; next is never shown, so its size is the normal
        // size stored alongside.
        QVERIFY(RestoreWindowPlace(next, read));
        // Un-maximized, it goes back to the size it had before, not the screen's.
        QCOMPARE(next.size(), normal);
    }
};

QTEST_MAIN(WindowPlaceTest)
#include "ui_window_place.moc"
