// How the two dialogs look in the middle of their use: every control inside
// the dialog, nothing on top of anything else, no clipped caption, the
// colours the models ask for on screen, and the board's own piece discs. With
// VORTANA_DIALOG_SHOTS set to a folder, the pictures are also saved there
// (move-dialog.png, onboard-dialog.png, onboard-waiting-piece.png and
// onboard-drag.png; with "-2x" before ".png" at twice the pixel density).

#include <QDir>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QtTest>
#include <cmath>
#include <memory>

#include "play/dialogs/MoveDialogModel.h"
#include "play/dialogs/OnboardDialogModel.h"
#include "tests/ui_dialogs/UiDialogSupport.h"
#include "ui/art/Artwork.h"
#include "ui/dialogs/MoveDialog.h"
#include "ui/dialogs/OnboardDialog.h"
#include "ui/dialogs/PiecePicture.h"

using namespace vortana;
using namespace vortana::ui;
using vortana::testing::BlackToMove;
using vortana::testing::Board;
using vortana::testing::CandidatesOf;
using vortana::testing::CommentDraws;
using vortana::testing::LayoutProblems;
using vortana::testing::SaveDialogShot;
using vortana::testing::ScriptedRandom;

namespace {

QColor PixelAt(const QImage& image, QPointF logical, qreal dpr) { return image.pixelColor((logical * dpr).toPoint()); }

}  // namespace

class DialogLookTest : public QObject {
    Q_OBJECT

private slots:
    void MoveDialogDuringADropOff() {
        // A Black stack of four on a White Red moves three squares along the
        // bottom rank onto a White pair.
        const Position w = Board(
            {{5, 0, 1}, {21, 0, 2}, {16, 0, 3, Face::Blank}, {19, 0, 4}, {17, 0, 5}, {9, 3, 1}, {1, 3, 2, Face::Red}});
        VortanaEngine engine;
        QVERIFY(VortanaEngine::CandidateExists(CandidatesOf(engine, w, 17), w, 17, 3, 25));
        MoveDialogModel model(engine, ComputeMoveDefinition(w, 17, 3), w, w, BlackToMove);
        MoveDialog dialog(model);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));

        // One step on, the Mute at the bottom of the moving stack is left behind.
        QTest::mouseClick(dialog.findChild<QPushButton*>("AdvanceButton"), Qt::LeftButton);
        QCOMPARE(model.CurrentStep(), 1);
        QTest::mouseClick(dialog.Picture(21), Qt::LeftButton);
        QCOMPARE(model.CutHeight(), 2);

        const QStringList problems = LayoutProblems(dialog);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join("; ")));

        const QImage shot = dialog.grab().toImage();
        const qreal dpr = dialog.devicePixelRatioF();
        // The Red's upper face band, seen at the target column.
        const QRect red = dialog.Picture(17)->geometry();
        QCOMPARE(dialog.Picture(17)->geometry(), dialog.SlotRect(3, 3));
        QCOMPARE(PixelAt(shot, QPointF(red.center().x(), red.top() + red.height() * 0.12), dpr),
                 ToQColor(DialogColour::RedMark));
        // Bars: where the stack stands green, the target red (enemy pieces there).
        QCOMPARE(PixelAt(shot, dialog.BarRect(1).center(), dpr), ToQColor(DialogColour::PathGreen));
        QCOMPARE(PixelAt(shot, dialog.BarRect(3).center(), dpr), ToQColor(DialogColour::TargetRed));
        QCOMPARE(PixelAt(shot, dialog.MapRect(0).center(), dpr), ToQColor(DialogColour::PathYellow));
        QCOMPARE(PixelAt(shot, dialog.MapRect(5).center(), dpr), ToQColor(DialogColour::White));
        // The drop bar stands beside what stays behind.
        const QRectF drop = dialog.DropBarRect();
        QVERIFY(!drop.isEmpty());
        QCOMPARE(PixelAt(shot, drop.center(), dpr), ToQColor(DialogColour::PathGreen));
        QVERIFY(drop.right() <= dialog.Picture(21)->geometry().left() + 1);
        // The pieces are the board's own discs, as wide as the board draws
        // them: a Mute, Black or White, is the blank disc of its colour, pixel
        // for pixel, in the middle of its picture.
        for (const auto& [piece, image] : {std::pair{21, BaseImage::Bm}, std::pair{9, BaseImage::Wm}}) {
            PiecePicture* picture = dialog.Picture(piece);
            const QImage drawn = picture->grab().toImage();
            const qreal pdr = drawn.devicePixelRatio();
            const QRectF area = DiscArea(QRectF(picture->rect()));
            QCOMPARE(area.width(), std::round(picture->width() * 1095.0 / 1455.0));
            QVERIFY(std::abs(area.center().x() - picture->width() / 2.0) <= 1);
            const QPoint corner = (area.topLeft() * pdr).toPoint();
            const QImage disc = RenderBaseImage(image, (area.size() * pdr).toSize());
            for (const QPointF at : {QPointF(0.5, 0.5), QPointF(0.25, 0.55), QPointF(0.7, 0.8)}) {
                const QPoint px(int(at.x() * disc.width()), int(at.y() * disc.height()));
                QCOMPARE(drawn.pixelColor(corner + px), disc.pixelColor(px));
            }
        }
        SaveDialogShot(dialog, "move-dialog.png");
    }

    void OnboardDialogWithATallStack() {
        // Square 5, bottom to top: Black, White, Black, Black, White, White, Black, Black.
        const Position w =
            Board({{21, 5, 1}, {9, 5, 2}, {22, 5, 3}, {23, 5, 4}, {10, 5, 5}, {11, 5, 6}, {24, 5, 7}, {19, 5, 8}});
        VortanaEngine engine;
        ScriptedRandom random = CommentDraws({0.9});
        OnboardDialogModel model(w, CandidatesOf(engine, w, 13), 13, 5, random);
        OnboardDialog dialog(model);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QVERIFY(model.DropOnPiece(4) == OnboardDrop::Accepted);
        dialog.update();
        // Repaint from the model as a drop would.
        QTest::mouseDClick(dialog.OnboardPicture(), Qt::LeftButton);
        QTest::mouseDClick(dialog.OnboardPicture(), Qt::LeftButton);
        QTest::mouseRelease(dialog.OnboardPicture(), Qt::LeftButton);
        QCOMPARE(model.ActiveWeapon(), Face::Red);

        const QStringList problems = LayoutProblems(dialog);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join("; ")));
        QCOMPARE(dialog.findChild<QLabel*>("Message")->text(), QStringLiteral("Good show."));
        QCOMPARE(
            dialog.OnboardPicture()->geometry().top(),
            dialog.Scale().Map(OnboardDialogLayout::ColumnLeft, OnboardDialogLayout::SlotTop(model, 4), 1, 1).top());

        const QImage shot = dialog.grab().toImage();
        const qreal dpr = dialog.devicePixelRatioF();
        const QRect top = dialog.StackPicture(8)->geometry();
        QCOMPARE(PixelAt(shot, QPointF(top.center().x(), top.top() + top.height() * 0.1), dpr),
                 ToQColor(DialogColour::BlueMark));
        QCOMPARE(PixelAt(shot, dialog.MapRect(5).center(), dpr), ToQColor(DialogColour::OnboardYellow));
        QCOMPARE(PixelAt(shot, dialog.BoardLevelRect().center(), dpr), ToQColor(DialogColour::OnboardYellow));
        SaveDialogShot(dialog, "onboard-dialog.png");
    }

    void OnboardDialogWaitingPieceShowsBothBandsWhole() {
        // The Black Ace, blue side up, waits to go into a Black pair.
        Position w = Board({{21, 3, 1}, {22, 3, 2}});
        w[13].Weapon = Face::Blue;
        VortanaEngine engine;
        ScriptedRandom random = CommentDraws({});
        OnboardDialogModel model(w, CandidatesOf(engine, w, 13), 13, 3, random);
        OnboardDialog dialog(model);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QCOMPARE(model.ActiveWeapon(), Face::Blue);
        const QStringList problems = LayoutProblems(dialog);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join("; ")));

        // The frame lies around the piece, clear of it.
        const QRect piece = dialog.OnboardPicture()->geometry();
        const QRectF frame = dialog.OnboardFrameRect();
        QVERIFY(frame.top() < piece.top() && frame.bottom() > piece.bottom() + 1);
        QVERIFY(frame.left() < piece.left() && frame.right() > piece.right() + 1);
        // Down the middle from the frame's top line: the frame, light room,
        // then the blue band whole; further down the red band of the other face.
        const QImage shot = dialog.grab().toImage();
        const qreal dpr = dialog.devicePixelRatioF();
        const auto blue = [](QColor c) { return c.blue() > 150 && c.red() < 90 && c.green() < 90; };
        const auto red = [](QColor c) { return c.red() > 150 && c.blue() < 90 && c.green() < 90; };
        // The band with its darker edge.
        const auto bluish = [](QColor c) { return c.blue() > c.red() + 60 && c.blue() > c.green() + 60; };
        const int x = int(piece.center().x() * dpr);
        const int top = int(std::floor(frame.top() * dpr));
        const int bottom = int(std::ceil(frame.bottom() * dpr));
        int firstBlue = -1, blueRows = 0, redRows = 0;
        for (int y = top; y <= bottom; ++y) {
            const QColor c = shot.pixelColor(x, y);
            if (bluish(c) && firstBlue < 0) firstBlue = y;
            if (blue(c)) ++blueRows;
            if (red(c)) ++redRows;
        }
        QVERIFY2(firstBlue > top + 1, "the blue band touches the frame");
        const QColor above = shot.pixelColor(x, firstBlue - 1);
        QVERIFY2(above.lightness() > 120, qPrintable(above.name()));
        // Both bands show the same height (a fifth of the picture, less their edges).
        QVERIFY2(blueRows >= piece.height() * dpr * 0.12, qPrintable(QString::number(blueRows)));
        QVERIFY2(std::abs(blueRows - redRows) <= 1 + dpr,
                 qPrintable(QStringLiteral("%1 %2").arg(blueRows).arg(redRows)));
        SaveDialogShot(dialog, "onboard-waiting-piece.png");

        // Held under the pair: the pair has risen, an outline shows the place.
        PiecePicture* pic = dialog.OnboardPicture();
        QTest::mousePress(pic, Qt::LeftButton, Qt::NoModifier, pic->rect().center());
        const QPoint target = dialog.SlotRect(1).center() + QPoint(0, dialog.SlotRect(1).height() / 3);
        QTest::mouseMove(pic, pic->mapFromGlobal(dialog.mapToGlobal(target)));
        QCOMPARE(model.PreviewHeight(), 1);
        QCOMPARE(dialog.StackPicture(1)->geometry(), dialog.SlotRect(2));
        const QImage held = dialog.grab().toImage();
        const QRect room = dialog.SlotRect(1);
        // The dashed outline of the place shows beside the disc that hangs over it.
        int dashes = 0;
        for (int y = room.top() + 3; y < room.bottom() - 3; ++y)
            dashes += PixelAt(held, QPointF(room.left() + 1.5, y), dpr).lightness() < 150;
        QVERIFY(dashes > 0);
        SaveDialogShot(dialog, "onboard-drag.png");
        QTest::mouseRelease(pic, Qt::LeftButton, Qt::NoModifier, pic->mapFromGlobal(dialog.mapToGlobal(target)));
        QCOMPARE(model.OnboardPlace(), 1);
    }

    void EveryOnboardMessageFitsAboveTheHomePlace() {
        // Black Mute under a White Mute: on top is a pin, in the middle a break-up.
        const Position w = Board({{21, 3, 1}, {9, 3, 2}, {10, 3, 3}});
        VortanaEngine engine;
        ScriptedRandom random = CommentDraws({0.25, 0.9});
        OnboardDialogModel model(w, CandidatesOf(engine, w, 13), 13, 3, random);
        OnboardDialog dialog(model);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto* message = dialog.findChild<QLabel*>("Message");
        const auto fits = [&] {
            const QStringList problems = LayoutProblems(dialog);
            QVERIFY2(problems.isEmpty(), qPrintable(message->text() + ": " + problems.join("; ")));
        };
        // The longest comment and both refusals.
        QVERIFY(model.DropOnPiece(1) == OnboardDrop::Accepted);
        QTest::mouseDClick(dialog.OnboardPicture(), Qt::LeftButton);  // repaints from the model
        QTest::mouseRelease(dialog.OnboardPicture(), Qt::LeftButton);
        QCOMPARE(message->text(), QStringLiteral("Are you sure that's what you want to do?"));
        fits();
        QVERIFY(model.DropOnPiece(3) == OnboardDrop::Refused);
        QTest::mouseDClick(dialog.OnboardPicture(), Qt::LeftButton);
        QTest::mouseRelease(dialog.OnboardPicture(), Qt::LeftButton);
        QCOMPARE(message->text(), QStringLiteral("Sorry, an onboarded piece can't break up an enemy stack."));
        fits();
        QVERIFY(model.DropAboveStack() == OnboardDrop::Refused);
        QTest::mouseDClick(dialog.OnboardPicture(), Qt::LeftButton);
        QTest::mouseRelease(dialog.OnboardPicture(), Qt::LeftButton);
        QCOMPARE(message->text(), QStringLiteral("Sorry, an onboarded piece can't Pin an enemy stack."));
        fits();
    }
};

QTEST_MAIN(DialogLookTest)
#include "DialogLookTest.moc"
