// The move and onboarding dialogs open at the main window's scale: their
// pieces are as wide as the board's and their texts as large, whatever the
// window's size. Run on a screen with room for every window size (3840 x 2880
// device pixels), and once more at twice the pixel density.

#include <QTest>
#include <QTimer>
#include <cmath>

#include "UiTestSupport.h"
#include "tests/dialogs/DialogFixtures.h"
#include "ui/dialogs/MoveDialog.h"
#include "ui/dialogs/OnboardDialog.h"
#include "ui/dialogs/PiecePicture.h"

using namespace vortana;
using namespace vortana::ui;
using namespace vortana::ui::test;

class DialogScaleTest : public QObject {
    Q_OBJECT

private:
    // What a dialog showed while it was open.
    struct Seen {
        bool Open = false;
        double PixelsPerTwip = 0;
        double DiscWidth = 0;
        bool OnScreen = false;
    };

    // Measures the modal dialog of type `Dialog` once it shows, then closes it.
    template <class Dialog>
    static void MeasureNextDialog(Seen& seen, PiecePicture* (*picture)(Dialog&)) {
        QTimer::singleShot(0, [&seen, picture] {
            auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
            if (dialog == nullptr) return;
            seen.Open = true;
            seen.PixelsPerTwip = dialog->Scale().PixelsPerTwip();
            seen.DiscWidth = DiscArea(QRectF(picture(*dialog)->rect())).width();
            seen.OnScreen = dialog->screen()->availableGeometry().contains(dialog->frameGeometry());
            dialog->reject();
        });
    }

    static void CompareWithTheBoard(const MainWindow& window, const Seen& seen) {
        QVERIFY(seen.Open);
        const double board = window.Scale().PixelsPerTwip();
        QVERIFY2(std::abs(seen.PixelsPerTwip - board) <= board * 0.01,
                 qPrintable(QStringLiteral("dialog %1, board %2 pixels per twip").arg(seen.PixelsPerTwip).arg(board)));
        const double boardDisc = window.Scale().Length(layout::FaceWidth);
        QVERIFY2(std::abs(seen.DiscWidth - boardDisc) <= 1.5,
                 qPrintable(QStringLiteral("dialog disc %1, board disc %2").arg(seen.DiscWidth).arg(boardDisc)));
        QVERIFY(seen.OnScreen);
    }

private slots:
    void dialogPiecesAreTheBoardsSize_data() {
        QTest::addColumn<QSize>("size");
        QTest::newRow("880 x 620") << QSize(880, 620);
        QTest::newRow("1600 x 1200") << QSize(1600, 1200);
    }

    void dialogPiecesAreTheBoardsSize() {
        QFETCH(QSize, size);
        MainWindow window;
        ShowAndActivate(window, size);
        MessageCatcher catcher;

        // The onboarding dialog, opened by a drop as a player opens it: a Mute
        // opens on square 1, the Red Mask goes onto it.
        Gesture(window, 25).DragTo(SquarePoint(window, 1)).Release();
        Seen onboard;
        MeasureNextDialog<OnboardDialog>(onboard, [](OnboardDialog& d) { return d.OnboardPicture(); });
        Gesture(window, 19).DragTo(SquarePoint(window, 1)).Release();
        CompareWithTheBoard(window, onboard);

        // The move dialog, opened by the window over a stack move.
        const Position w = testing::Board({{21, 0, 1}, {17, 0, 2}, {9, 1, 1}});
        VortanaEngine engine;
        MoveDialogModel model(engine, ComputeMoveDefinition(w, 17, 1), w, w, testing::BlackToMove);
        Seen move;
        MeasureNextDialog<MoveDialog>(move, [](MoveDialog& d) { return d.Picture(17); });
        window.Dialogs().RunMoveDialog(model);
        CompareWithTheBoard(window, move);
    }
};

QTEST_MAIN(DialogScaleTest)
#include "ui_dialog_scale.moc"
