// Pictures of the main window: the default game at start and a middle-game
// position. `ui_screenshots --out DIR [--width W]` saves default-game.png and
// middle-game.png into DIR (docs/ keeps them for the README); without
// arguments it draws both into a scratch folder and checks that they hold
// what they should.

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QMenuBar>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>

#include "DemoPosition.h"
#include "ScreenshotOptions.h"
#include "UiTestSupport.h"

using namespace vortana;
using namespace vortana::ui;

namespace {

QImage Shoot(MainWindow& window) {
    QCoreApplication::processEvents();
    window.repaint();
    return window.grab().toImage();
}

bool Fail(const char* what) {
    std::fprintf(stderr, "FAIL: %s\n", what);
    return false;
}

// A coloured square and the discs must be in the picture.
bool Check(const QImage& start, const QImage& middle, const MainWindow& window) {
    if (start.isNull() || middle.isNull()) return Fail("no picture");
    if (start == middle) return Fail("both pictures are the same");
    const QPoint offset = window.Surface()->mapTo(&window, QPoint(0, 0)) * start.devicePixelRatio();
    auto at = [&](const QImage& img, double x, double y) {
        const QPointF p = window.Scale().Map(x, y) * img.devicePixelRatio();
        return QColor(img.pixel(p.toPoint() + offset));
    };
    // Square 2 is light green, square 6 red, in the middle game; white at start.
    if (at(middle, 480 + 2640 + 600, 5280 + 60) != QColor(175, 255, 175)) return Fail("square 2 not light green");
    if (at(start, 480 + 2640 + 600, 5280 + 60) != QColor(255, 255, 255)) return Fail("square 2 not white");
    // A reserve disc at start (slot 1: the Black Ace, red top).
    const QColor ace = at(start, 6360 + 547, 2640 + 230);
    if (!(ace.red() > ace.green() + 60)) return Fail("no red-topped Ace in the reserve");
    return true;
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const test::ScreenshotOptions options(app);
    const QString& dir = options.Dir;
    const int width = options.Width;

    MainWindow window;
    const int height = int(width * double(layout::DesignHeight) / layout::DesignWidth);
    window.resize(width, height + window.menuBar()->sizeHint().height());
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) return Fail("window not shown"), 1;
    window.ActivateGame();
    const QImage start = Shoot(window);

    test::LoadDemoGame(window.GameFlow());
    const QImage middle = Shoot(window);

    if (!start.save(dir + "/default-game.png") || !middle.save(dir + "/middle-game.png"))
        return Fail("cannot save"), 1;
    std::printf("saved %s/default-game.png and %s/middle-game.png (%dx%d)\n", qPrintable(dir), qPrintable(dir),
                start.width(), start.height());
    return Check(start, middle, window) ? 0 : 1;
}
