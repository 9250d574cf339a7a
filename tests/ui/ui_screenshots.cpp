// Pictures of the main window: the default game at start, a middle-game
// position, the onboarding dialog open over it, the board with Show Legal
// Moves while the Ace is dragged, the board with its coordinates and tall
// stacks, the example game's question of the side to view from, and the
// example game at Black's winning half-move.
// `ui_screenshots --out DIR [--width W]` saves default-game.png,
// middle-game.png, onboard-over-window.png, legal-moves.png, tall-stacks.png,
// example-side-question.png and example-game.png into DIR (docs/ keeps them
// for the README); on a screen of twice the pixel density (QT_SCALE_FACTOR=2)
// it saves only the dialog's
// picture, as onboard-over-window-2x.png. Without arguments it draws them
// into a scratch folder and checks that they hold what they should.

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QMenuBar>
#include <QPainter>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cmath>
#include <cstdio>

#include "DemoPosition.h"
#include "ScreenshotOptions.h"
#include "UiTestSupport.h"
#include "ui/dialogs/OnboardDialog.h"
#include "ui/dialogs/PiecePicture.h"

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

// The main window with `dialog` drawn where it stands over it, framed.
QImage OverWindow(MainWindow& window, QWidget& dialog) {
    QImage shot = Shoot(window);
    const QImage over = dialog.grab().toImage();
    const QPoint at = dialog.mapToGlobal(QPoint(0, 0)) - window.mapToGlobal(QPoint(0, 0));
    QPainter p(&shot);
    p.drawImage(at, over);
    p.setPen(QPen(QColor(60, 60, 60), 2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRect(at, dialog.size()).adjusted(-1, -1, 0, 0));
    return shot;
}

// The onboarding dialog's discs are as large as the board's.
bool CheckDialogScale(const MainWindow& window, const OnboardDialog& dialog) {
    const double shown = DiscArea(QRectF(dialog.OnboardPicture()->rect())).width();
    return std::abs(shown - window.Scale().Length(layout::FaceWidth)) <= 1.5;
}

// The Ace held over a square it can move to; `tinted` counts the tinted squares meanwhile.
QImage ShootLegalMoves(MainWindow& window, int& tinted) {
    test::LoadDemoGameBlackToMove(window.GameFlow());
    window.GameFlow().Context().SetPrompt(
        "It is your turn.  With Show Legal Moves on, the squares the piece you drag "
        "can reach are tinted: blue where it can move, crimson where it captures.");
    if (!window.State().Shown.LegalMovesShown) window.Controls().MenuAction(Control::ShowLegalMovesItem)->trigger();
    const int ace = DisplaySlot(13, window.State().WorkingPosition[13].Weapon);
    test::Gesture drag(window, ace);
    drag.DragTo(test::SquarePoint(window, 7));
    const QImage shot = Shoot(window);
    tinted = 0;
    for (int k = 0; k < SquareCount; ++k) tinted += window.Surface()->LegalMark(k) != ReachMark::None;
    drag.DragTo(QPoint(2, 2)).Release();
    return shot;
}

// The picture shows tinted squares; once the Ace is let go the tints are gone.
bool CheckLegalMoves(const QImage& shot, int tintedDuringDrag, const MainWindow& window) {
    if (shot.isNull()) return Fail("no legal-moves picture");
    if (tintedDuringDrag == 0) return Fail("nothing tinted during the drag");
    for (int k = 0; k < SquareCount; ++k)
        if (window.Surface()->LegalMark(k) != ReachMark::None) return Fail("tints left after the drag");
    return true;
}

// Help > Example Game: the question of the side to view from over the
// window (`question`, answered with the side it offers), then the game
// stepped forward to the fifteenth half-move.
QImage ShootExampleAtTheWin(MainWindow& window, QImage& question, bool& blackOffered) {
    test::MessageCatcher catcher;  // the review's message
    window.GameFlow().State().Saving.GameSaved = true;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<PlayerInfoDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr) return;
        if (QTest::qWaitForWindowExposed(dialog)) question = OverWindow(window, *dialog);
        const auto* black = dialog->findChild<QAbstractButton*>("BlackOption");
        const auto* password = dialog->findChild<QWidget*>("PasswordBox");
        blackOffered = black && black->isChecked() && password && !password->isEnabled();
        QTest::mouseClick(dialog->findChild<QPushButton*>("OkButton"), Qt::LeftButton);
    });
    window.Controls().MenuAction(Control::ExampleGameItem)->trigger();
    while (window.State().Shown.Row < LastRow(window.State().GameHistory)) window.RunCommand(Command::Forward);
    return Shoot(window);
}

// The board alone, with its coordinates, in a position of tall stacks.
QImage ShootTallStacks(MainWindow& window) {
    test::LoadTallStackGame(window.GameFlow());
    const QImage shot = Shoot(window);
    const TwipRect board{layout::Border[3].Left, layout::Border[2].Top,
                         layout::Border[1].Right() - layout::Border[3].Left,
                         layout::Border[0].Bottom() - layout::Border[2].Top};
    const QRect area =
        window.Scale().Map(board).adjusted(-8, -8, 8, 8).translated(window.Surface()->mapTo(&window, QPoint(0, 0)));
    const double ratio = shot.devicePixelRatio();
    QImage cut = shot.copy(QRect((QPointF(area.topLeft()) * ratio).toPoint(), (QSizeF(area.size()) * ratio).toSize()));
    cut.setDevicePixelRatio(ratio);
    return cut;
}

// Every piece of the tall stacks lies inside its square.
bool CheckTallStacks(const QImage& shot, MainWindow& window) {
    if (shot.isNull()) return Fail("no picture of the tall stacks");
    for (int slot = 1; slot <= SpriteCollection::Count; ++slot) {
        for (const PieceSprite* sprite : {&window.Board().FaceSprites()(slot), &window.Board().HiddenSprites()(slot)}) {
            if (!sprite->OnScreen()) continue;
            const TwipRect r = sprite->Place();
            const int square = SquareAt(r.Left + r.Width / 2.0, r.Top + r.Height / 2.0);
            if (square == OffBoard) continue;  // the reserve
            const TwipRect sq = layout::SquareRect(square);
            if (r.Top < sq.Top || r.Bottom() > sq.Bottom()) return Fail("a piece of a tall stack leaves its square");
        }
    }
    return true;
}

bool CheckExample(const QImage& shot, const QImage& question, bool blackOffered, const MainWindow& window) {
    if (question.isNull()) return Fail("no picture of the side question");
    if (!blackOffered) return Fail("the side question offers no side, or asks for a password");
    if (shot.isNull()) return Fail("no example-game picture");
    if (window.State().Shown.Row != 15) return Fail("the example game is not at its fifteenth half-move");
    if (!window.Controls().PromptShown().startsWith("BLACK WINS ON 15TH MOVE!!!")) return Fail("no winning commentary");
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

    // Black, to move, drags his reserve Mute onto his own stack of four: the
    // onboarding dialog opens over the board.
    window.GameFlow().State().Turn.SideToMove = Side::Black;
    QImage dialogShot;
    bool sameScale = false;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<OnboardDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr) return;
        if (QTest::qWaitForWindowExposed(dialog)) dialogShot = OverWindow(window, *dialog);
        sameScale = CheckDialogScale(window, *dialog);
        dialog->reject();
    });
    test::Gesture(window, 28).DragTo(test::SquarePoint(window, 6)).Release();
    if (dialogShot.isNull()) return Fail("no onboarding dialog"), 1;
    if (!sameScale) return Fail("the dialog's discs are not the board's size"), 1;
    if (window.devicePixelRatioF() > 1.5) {
        if (!dialogShot.save(dir + "/onboard-over-window-2x.png")) return Fail("cannot save"), 1;
        std::printf("saved onboard-over-window-2x.png in %s (%dx%d)\n", qPrintable(dir), dialogShot.width(),
                    dialogShot.height());
        return Check(start, middle, window) ? 0 : 1;
    }

    // Black to move, the Ace on its three-stack held over a square it can move to.
    int tinted = 0;
    const QImage legal = ShootLegalMoves(window, tinted);

    QImage question;
    bool blackOffered = false;
    const QImage example = ShootExampleAtTheWin(window, question, blackOffered);
    const bool exampleShown = CheckExample(example, question, blackOffered, window);

    const QImage tall = ShootTallStacks(window);
    const bool tallInside = CheckTallStacks(tall, window);

    if (!start.save(dir + "/default-game.png") || !middle.save(dir + "/middle-game.png") ||
        !dialogShot.save(dir + "/onboard-over-window.png") || !legal.save(dir + "/legal-moves.png") ||
        !tall.save(dir + "/tall-stacks.png") || !example.save(dir + "/example-game.png") ||
        !question.save(dir + "/example-side-question.png"))
        return Fail("cannot save"), 1;
    std::printf(
        "saved default-game.png, middle-game.png, onboard-over-window.png, legal-moves.png, tall-stacks.png, "
        "example-side-question.png and example-game.png in %s (%dx%d)\n",
        qPrintable(dir), start.width(), start.height());
    return Check(start, middle, window) && CheckLegalMoves(legal, tinted, window) && exampleShown && tallInside ? 0 : 1;
}
