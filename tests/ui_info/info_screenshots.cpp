// Pictures of the information window and the order form: an animation in the
// middle of a capture, the reach map of a piece dropped on the info booth,
// and the order form, saved as info-animation.png, info-reach-map.png and
// order-form.png (options as ScreenshotOptions.h describes); every run
// checks that they hold what they should.

#include <QApplication>
#include <QImage>
#include <QPushButton>
#include <QTest>
#include <cmath>
#include <cstdio>
#include <functional>

#include "records/ExampleGame.h"
#include "records/GameRecord.h"
#include "tests/ui/ScreenshotOptions.h"
#include "ui/art/Artwork.h"
#include "ui/info/InfoWindow.h"
#include "ui/info/OrderForm.h"
#include "ui/info/StageView.h"

using namespace vortana;
using namespace vortana::ui;

namespace {

bool Fail(const char* what) {
    std::fprintf(stderr, "FAIL: %s\n", what);
    return false;
}

// Lets the window's timer run until `done` holds (or gives up after a while).
bool RunUntil(const std::function<bool()>& done) {
    for (int i = 0; i < 20000 && !done(); ++i) QTest::qWait(1);
    return done();
}

QImage Shoot(QWidget& w) {
    QCoreApplication::processEvents();
    w.repaint();
    return w.grab().toImage();
}

QColor Pixel(const QImage& image, const QWidget& window, const QWidget& child, QPointF at) {
    const QPointF p = (child.mapTo(&window, QPoint(0, 0)) + at) * image.devicePixelRatio();
    return QColor(image.pixel(p.toPoint()));
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const test::ScreenshotOptions options(app);
    const QString& dir = options.Dir;
    const int width = options.Width;
    // --all also saves a picture of every page, to look at (not kept in docs/).
    const bool all = app.arguments().contains(QStringLiteral("--all"));
    const double scale = width / double(InfoLayout::ClientWidth);
    // The offscreen screen is small; the pictures are taken at the size asked for.
    auto sized = [&](QWidget& w, int designWidth, int designHeight) {
        w.resize(width, int(std::lround(width * double(designHeight) / designWidth)));
    };
    bool ok = true;

    // An animation caught as its unit captures: the black pieces turn red.
    {
        InfoWindow window(InfoPage{}, scale);
        sized(window, InfoLayout::ClientWidth, InfoLayout::ClientHeight);
        window.Animations().SetSpeed(0);
        window.show();
        if (!QTest::qWaitForWindowExposed(&window)) return Fail("window not shown"), 1;
        if (!RunUntil([&] { return !window.Animations().Animating(); })) return Fail("welcome never ends"), 1;
        // Slow enough for the second in which the captured pieces are red to be seen.
        window.Animations().SetSpeed(0.2);
        window.AnimationButton(9)->click();
        auto capturing = [&] {
            for (const StagePiece& s : window.Animations().Stage().Pieces) {
                if (s.Shown && s.Tint == PieceTint::Captured) return true;
            }
            return false;
        };
        if (!RunUntil(capturing)) return Fail("no capture seen"), 1;
        const QImage shot = Shoot(window);
        ok = shot.save(dir + "/info-animation.png") && ok;
        // A captured piece is painted red on the stage.
        for (int slot = 0; slot < stage::Slots; ++slot) {
            const StagePiece& s = window.Animations().Stage().Pieces[std::size_t(slot)];
            if (!s.Shown || s.Tint != PieceTint::Captured) continue;
            const QRectF r = window.StageWidget()->PieceRect(slot);
            const QColor c =
                Pixel(shot, window, *window.StageWidget(), QPointF(r.center().x(), r.top() + r.height() * 0.3));
            if (!(c.red() > 150 && c.green() < 110 && c.blue() < 110)) ok = Fail("captured piece not red");
        }
    }

    // The reach map of Black's Ace-topped unit in the example game after White's second Red.
    {
        const GameRecord record = ReadGameRecord(ExampleGameRecord(), GameType::Computer, GamePhase::NewGame);
        const Position& row = record.History[10];
        InfoWindow window(InfoPage{13, GamePhase::GameOver, Side::Black, row, row}, scale);
        sized(window, InfoLayout::ClientWidth, InfoLayout::ClientHeight);
        window.Animations().SetSpeed(0);
        window.show();
        if (!QTest::qWaitForWindowExposed(&window)) return Fail("window not shown"), 1;
        if (!RunUntil([&] { return !window.Animations().Animating(); })) return Fail("piece page never ends"), 1;
        const QImage shot = Shoot(window);
        ok = shot.save(dir + "/info-reach-map.png") && ok;
        const auto colourAt = [&](int square) {
            return Pixel(shot, window, *window.MapWidget(), window.MapWidget()->SquareRect(square).center());
        };
        if (colourAt(9) != QColor(200, 200, 200)) ok = Fail("start square not grey");
        if (colourAt(12) != QColor(255, 0, 0)) ok = Fail("the Red on A4 is not a capture square");
        if (colourAt(14) != QColor(0, 255, 0)) ok = Fail("C4 is not a move square");
    }

    // The order form.
    {
        OrderForm form(scale);
        sized(form, OrderLayout::ClientWidth, OrderLayout::ClientHeight);
        form.show();
        if (!QTest::qWaitForWindowExposed(&form)) return Fail("order form not shown"), 1;
        const QImage shot = Shoot(form);
        ok = shot.save(dir + "/order-form.png") && ok;
        // The board's red frame is in the picture.
        const QImage picture = form.Picture()->grab().toImage();
        bool red = false;
        for (int y = 0; y < picture.height() && !red; y += 2) {
            for (int x = 0; x < picture.width() && !red; x += 2) red = QColor(picture.pixel(x, y)) == colour::Border;
        }
        if (!red) ok = Fail("no board frame in the picture");
    }

    if (all) {
        InfoWindow window(InfoPage{}, scale);
        sized(window, InfoLayout::ClientWidth, InfoLayout::ClientHeight);
        window.Animations().SetSpeed(0);
        window.show();
        if (!QTest::qWaitForWindowExposed(&window)) return Fail("window not shown"), 1;
        RunUntil([&] { return !window.Animations().Animating(); });
        Shoot(window).save(dir + "/page-welcome.png");
        const InfoTopic topics[] = {InfoTopic::ReadFirst,        InfoTopic::HowToStart, InfoTopic::Object,
                                    InfoTopic::Pieces,           InfoTopic::Movement,   InfoTopic::Onboarding,
                                    InfoTopic::PrisonerExchange, InfoTopic::Strategy,   InfoTopic::OfficialRules};
        for (InfoTopic t : topics) {
            window.TopicButton(t)->click();
            RunUntil([&] { return !window.Animations().Animating(); });
            Shoot(window).save(dir + "/page-topic" + QString::number(int(t)) + ".png");
        }
        for (int n = 1; n <= NumberedAnimations; ++n) {
            window.AnimationButton(n)->click();
            RunUntil([&] { return !window.Animations().Animating(); });
            Shoot(window).save(dir + "/page-anim" + QString::number(n) + ".png");
        }
        for (Marker m : {Marker::Blue, Marker::Red, Marker::Twister, Marker::Blank}) {
            window.MarkerSquare(m)->click();
            RunUntil([&] { return !window.Animations().Animating(); });
            Shoot(window).save(dir + "/page-marker" + QString::number(int(m)) + ".png");
        }
        InfoWindow off(InfoPage{16, GamePhase::BlackFirstPiece, Side::Black, InitialPosition(), InitialPosition()},
                       scale);
        sized(off, InfoLayout::ClientWidth, InfoLayout::ClientHeight);
        off.Animations().SetSpeed(0);
        off.show();
        RunUntil([&] { return !off.Animations().Animating(); });
        Shoot(off).save(dir + "/page-offboard.png");
    }

    std::printf("saved info-animation.png, info-reach-map.png and order-form.png in %s\n", qPrintable(dir));
    return ok ? 0 : 1;
}
