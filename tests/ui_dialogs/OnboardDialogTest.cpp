// OnboardDialog with a real drag of the onboarded piece: press on it, move the
// pointer while the button is held, release over the stack.

#include <QLabel>
#include <QPushButton>
#include <QtTest>
#include <cmath>
#include <memory>

#include "play/dialogs/OnboardDialogModel.h"
#include "tests/ui_dialogs/UiDialogSupport.h"
#include "ui/dialogs/DialogArt.h"
#include "ui/dialogs/OnboardDialog.h"
#include "ui/dialogs/PiecePicture.h"

using namespace vortana;
using namespace vortana::ui;
using vortana::testing::Board;
using vortana::testing::CandidatesOf;
using vortana::testing::CommentDraws;
using vortana::testing::DialogButton;
using vortana::testing::DragOnboardPiece;
using vortana::testing::LayoutProblems;
using vortana::testing::ScriptedRandom;

namespace {

// Square 5, bottom to top: Black, White, Black, Black, White, White, Black, Black.
// A Black piece may enter at heights 1, 2, 3, 4, 5, 7, 8 and 9 (on top); 6 would
// split the White pair.
Position TallStack() {
    return Board({{21, 5, 1}, {9, 5, 2}, {22, 5, 3}, {23, 5, 4}, {10, 5, 5}, {11, 5, 6}, {24, 5, 7}, {19, 5, 8}});
}

// Converts the layout's twip rectangle for a stack height into dialog pixels; SlotTop takes the
// model because slot positions depend on the stack.
QRect Slot(const OnboardDialog& dialog, const OnboardDialogModel& model, int height) {
    return dialog.Scale().Map(OnboardDialogLayout::ColumnLeft, OnboardDialogLayout::SlotTop(model, height),
                              OnboardDialogLayout::PictureWidth, OnboardDialogLayout::PictureHeight);
}

// The pixel rectangle the onboarded picture occupies before any accepted drop and after every
// refusal.
QRect Home(const OnboardDialog& dialog) {
    return dialog.Scale().Map(OnboardDialogLayout::HomeLeft, OnboardDialogLayout::HomeTop,
                              OnboardDialogLayout::PictureWidth, OnboardDialogLayout::PictureHeight);
}

}  // namespace

// Qt Test fixture for OnboardDialog: each case builds a model over a board, a piece and a square,
// shows the dialog, drags with real mouse events, and checks the model and the picture geometry.
class OnboardDialogTest : public QObject {
    Q_OBJECT

    VortanaEngine engine;

    // The ScriptedRandom passed in is the model's random source; cases use it to fix which comment
    // appears and to count how many drops drew one.
    std::unique_ptr<OnboardDialogModel> Open(const Position& w, int piece, int square, RandomSource& random) {
        return std::make_unique<OnboardDialogModel>(w, CandidatesOf(engine, w, piece), piece, square, random);
    }

    // The label that shows the verdict or comment after a drop.
    static QLabel* Message(const QWidget& dialog) { return dialog.findChild<QLabel*>("Message"); }
private slots:
    // No peeking: a stack with a White Twister under a Black Red draws the
    // same pixels whichever face the Twister shows.
    void ACoveredEnemyPieceDrawsTheSamePixelsWhateverItsFace() {
        const auto pixels = [this](Face hidden) {
            ScriptedRandom random = CommentDraws({});
            // Black piece 21 onboards onto square 6, where Black Red 17 covers the White Twister.
            auto model = Open(Board({{2, 6, 1, hidden}, {17, 6, 2}}), 21, 6, random);
            OnboardDialog dialog(*model);
            dialog.show();
            if (!QTest::qWaitForWindowExposed(&dialog)) return QImage();
            return dialog.grab().toImage();
        };
        const QImage twister = pixels(Face::Twister);
        QVERIFY(!twister.isNull());
        // Whole-window pixel equality: any face-dependent drawing of the covered piece would break
        // it.
        QVERIFY(twister == pixels(Face::Blank));
    }

    void DraggingOntoAnAllowedHeightAndOk() {
        // One scripted draw of 0.0; in this file that draw yields the comment "Good move!".
        ScriptedRandom random = CommentDraws({0.0});
        auto model = Open(TallStack(), 13, 5, random);
        OnboardDialog dialog(*model);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Onboard to stack."));
        QCOMPARE(dialog.findChild<QLabel*>("Instruction")->text(),
                 QStringLiteral("Drag your Onboarded piece to the desired location in the stack."));
        // OK stays disabled until a drop has been accepted.
        QVERIFY(!DialogButton(dialog, "OkButton")->isEnabled());
        QCOMPARE(dialog.OnboardPicture()->geometry(), Home(dialog));

        const QPoint target = dialog.StackPicture(3)->geometry().center();
        const QPoint carried = DragOnboardPiece(dialog, target);
        // DragOnboardPiece returns where the carried picture ended, which must be within 2 pixels
        // of the pointer.
        QVERIFY2((carried - target).manhattanLength() <= 2, "the piece follows the pointer");
        QCOMPARE(model->OnboardPlace(), 3);
        QVERIFY(DialogButton(dialog, "OkButton")->isEnabled());
        QCOMPARE(Message(dialog)->text(), QStringLiteral("Good move!"));
        QVERIFY(Message(dialog)->isVisible());
        // The onboarded picture takes slot 3, the pieces below keep their slots, and every piece
        // from height 3 up moves one slot higher.
        QCOMPARE(dialog.OnboardPicture()->geometry(), Slot(dialog, *model, 3));
        QCOMPARE(dialog.StackPicture(2)->geometry(), Slot(dialog, *model, 2));
        // Raised to make room.
        QCOMPARE(dialog.StackPicture(3)->geometry(), Slot(dialog, *model, 4));
        QCOMPARE(dialog.StackPicture(8)->geometry(), Slot(dialog, *model, 9));

        QTest::mouseClick(DialogButton(dialog, "OkButton"), Qt::LeftButton);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        // The height is reported only after OK; compare the 0 reported after a refusal or a close.
        QCOMPARE(model->OnboardHeight(), 3);
    }

    void DraggingOntoAForbiddenHeightIsRefusedInTheMessage() {
        ScriptedRandom random = CommentDraws({});
        auto model = Open(TallStack(), 13, 5, random);
        OnboardDialog dialog(*model);
        dialog.show();
        DragOnboardPiece(dialog, dialog.StackPicture(7)->geometry().center());
        // Height 7 lies inside the Black pair at 7 and 8, so the drop is allowed and OK becomes
        // enabled.
        QCOMPARE(model->OnboardPlace(), 7);
        QVERIFY(DialogButton(dialog, "OkButton")->isEnabled());

        DragOnboardPiece(dialog, dialog.StackPicture(6)->geometry().center());
        QCOMPARE(Message(dialog)->text(), QStringLiteral("Sorry, an onboarded piece can't break up an enemy stack."));
        // A refusal takes OK away again.
        QVERIFY(!DialogButton(dialog, "OkButton")->isEnabled());
        // After the refusal the picture goes home and every stack piece returns to its own slot,
        // not the raised ones.
        QCOMPARE(dialog.OnboardPicture()->geometry(), Home(dialog));
        for (int h = 1; h <= 8; ++h) QCOMPARE(dialog.StackPicture(h)->geometry(), Slot(dialog, *model, h));
        const QStringList problems = LayoutProblems(dialog);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join("; ")));

        // OK is disabled again, so this click neither closes the dialog nor sets a height.
        QTest::mouseClick(DialogButton(dialog, "OkButton"), Qt::LeftButton);
        QVERIFY(dialog.isVisible());
        QCOMPARE(model->OnboardHeight(), 0);
    }

    void DropsAboveTheStackAndElsewhere() {
        ScriptedRandom random = CommentDraws({});
        // Black Mute under a White Mute on square 3: on top would pin the White piece.
        auto model = Open(Board({{21, 3, 1}, {9, 3, 2}}), 13, 3, random);
        OnboardDialog dialog(*model);
        dialog.show();
        // 700 twips right of the column's left edge and 200 above slot 2, the place on top of this
        // two-piece stack.
        const QPoint above =
            dialog.ToPixels(OnboardDialogLayout::ColumnLeft + 700, OnboardDialogLayout::SlotTop(*model, 2) - 200);

        // Onto the map (background outside the column) and onto a button: nothing happens.
        DragOnboardPiece(dialog, dialog.MapRect(0).center().toPoint());
        DragOnboardPiece(dialog, DialogButton(dialog, "CancelButton")->geometry().center());
        // Neither drop is over the stack, so no comment is drawn and no verdict is shown.
        QCOMPARE(random.Draws(), 0);
        QVERIFY(Message(dialog)->text().isEmpty());
        QCOMPARE(dialog.OnboardPicture()->geometry(), Home(dialog));
        QVERIFY(dialog.isVisible());

        DragOnboardPiece(dialog, above);
        // Even a refused drop over the stack consumes one draw, although the shown refusal text is
        // fixed.
        QCOMPARE(random.Draws(), 1);
        QCOMPARE(Message(dialog)->text(), QStringLiteral("Sorry, an onboarded piece can't Pin an enemy stack."));
        QCOMPARE(dialog.OnboardPicture()->geometry(), Home(dialog));

        DragOnboardPiece(dialog, dialog.StackPicture(2)->geometry().center());
        // Between the Black and the White Mute is allowed, and that accepted drop takes the second
        // draw.
        QCOMPARE(model->OnboardPlace(), 2);
        // Picked up and let go over its own place: no drop at all.
        DragOnboardPiece(dialog, dialog.OnboardPicture()->geometry().center() + QPoint(3, 0));
        QCOMPARE(random.Draws(), 2);
        QCOMPARE(dialog.OnboardPicture()->geometry(), Slot(dialog, *model, 2));

        // A single Black piece: on top is allowed.
        ScriptedRandom draws = CommentDraws({0.9});
        // On a lone Black piece, the place on top is height 2 and is allowed; the 0.9 draw yields
        // the random-comment text.
        auto single = Open(Board({{21, 3, 1}}), 13, 3, draws);
        OnboardDialog other(*single);
        other.show();
        DragOnboardPiece(other, other.ToPixels(OnboardDialogLayout::ColumnLeft + 700,
                                               OnboardDialogLayout::SlotTop(*single, 1) - 200));
        QCOMPARE(single->OnboardPlace(), 2);
        QCOMPARE(Message(other)->text(), QStringLiteral("Did you know these comments are random?"));
        QVERIFY(DialogButton(other, "OkButton")->isEnabled());
    }

    void LetGoBetweenTheStackAndTheBoardLevelSlidesUnderTheStack() {
        // Where a player puts the piece to slide it under the stack: its
        // picture between the bottom piece and the yellow board level, or
        // down on the board level itself. Under his own piece and under an
        // enemy one alike.
        struct Case {
            const char* name;
            Position working;
        };
        // Each case pairs a label with a board: a lone Black Mute, and a two-piece White stack.
        const Case cases[] = {{"own piece", Board({{21, 3, 1}})}, {"enemy stack", Board({{9, 3, 1}, {10, 3, 2}})}};
        for (const Case& c : cases) {
            // Each board is tried with both release points: the gap under the stack and the board
            // level itself.
            for (const bool onTheLevel : {false, true}) {
                const QString name = QString::fromUtf8(c.name) + (onTheLevel ? " / on the board level" : " / gap");
                ScriptedRandom random = CommentDraws({0.0});
                auto model = Open(c.working, 13, 3, random);
                OnboardDialog dialog(*model);
                dialog.show();
                QVERIFY(QTest::qWaitForWindowExposed(&dialog));
                const QRect bottom = dialog.StackPicture(1)->geometry();
                const QRectF level = dialog.BoardLevelRect();
                // The gap point is halfway between the bottom piece's lower edge and the level's
                // top; the level point is the level's vertical centre.
                const int y = onTheLevel ? int(level.center().y()) : (bottom.bottom() + int(level.top())) / 2;
                DragOnboardPiece(dialog, QPoint(bottom.center().x(), y));
                // Both points slide the piece under the stack at height 1, for the own piece and
                // the enemy stack alike.
                QVERIFY2(model->OnboardPlace() == 1, qPrintable(name));
                QVERIFY2(DialogButton(dialog, "OkButton")->isEnabled(), qPrintable(name));
                QCOMPARE(Message(dialog)->text(), QStringLiteral("Good move!"));
                // It stands where it went, the stack above it.
                QCOMPARE(dialog.OnboardPicture()->geometry(), Slot(dialog, *model, 1));
                // The former bottom piece is pushed up to slot 2.
                QCOMPARE(dialog.StackPicture(1)->geometry(), Slot(dialog, *model, 2));
                QTest::mouseClick(DialogButton(dialog, "OkButton"), Qt::LeftButton);
                QCOMPARE(model->OnboardHeight(), 1);
            }
        }
    }

    void WhileDraggedTheStackOpensWhereTheDropWillPutIt() {
        ScriptedRandom random = CommentDraws({0.0, 0.0, 0.0});
        auto model = Open(TallStack(), 13, 5, random);
        OnboardDialog dialog(*model);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        PiecePicture* pic = dialog.OnboardPicture();
        // Held at each height in turn, the picture's centre anywhere from the
        // middle of the piece there down to the gap under it.
        for (int height = 1; height <= model->StackHeight() + 1; ++height) {
            // 0.5 aims at the middle of the slot, 1.1 a tenth of a slot height below its bottom
            // edge, in the gap under it.
            for (const double at : {0.5, 1.1}) {
                const QRect slot = Slot(dialog, *model, height);
                // With a 40-pixel slot, for instance, 1.1 puts the target 44 pixels below the
                // slot's top.
                const QPoint target(slot.center().x(), slot.top() + int(slot.height() * at));
                const QPoint grip = pic->rect().center();
                // Drags by hand in four moves, without DragOnboardPiece, so the preview can be
                // checked while the button is still held.
                QTest::mousePress(pic, Qt::LeftButton, Qt::NoModifier, grip);
                const QPoint from = pic->mapToGlobal(grip);
                const QPoint to = dialog.mapToGlobal(target);
                for (int i = 1; i <= 4; ++i) QTest::mouseMove(pic, pic->mapFromGlobal(from + (to - from) * i / 4));
                const QString where = QStringLiteral("height %1 at %2").arg(height).arg(at);
                // While held, the model previews the height the drop would take.
                QVERIFY2(model->PreviewHeight() == height, qPrintable(where));
                // Every piece from that height up has made room.
                for (int h = 1; h <= model->StackHeight(); ++h)
                    QVERIFY2(dialog.StackPicture(h)->geometry() == Slot(dialog, *model, h < height ? h : h + 1),
                             qPrintable(where));
                QTest::mouseRelease(pic, Qt::LeftButton, Qt::NoModifier, pic->mapFromGlobal(to));
                // Releasing clears the preview, whatever the verdict.
                QCOMPARE(model->PreviewHeight(), 0);
                // Let go: exactly there, or home with the refusal (6 would split the White pair).
                if (height == 6) {
                    QCOMPARE(model->OnboardPlace(), 0);
                    QCOMPARE(pic->geometry(), Home(dialog));
                } else {
                    QVERIFY2(model->OnboardPlace() == height, qPrintable(where));
                    QCOMPARE(pic->geometry(), Slot(dialog, *model, height));
                }
            }
        }
        // Held away from the stack, it opens nowhere new.
        DragOnboardPiece(dialog, dialog.MapRect(0).center().toPoint());
        QCOMPARE(model->PreviewHeight(), 0);
        // The map is outside the column, so nothing is previewed and the piece stays at place 9,
        // where the loop's last drop put it.
        QCOMPARE(model->OnboardPlace(), 9);
        QCOMPARE(pic->geometry(), Slot(dialog, *model, 9));
    }

    void DoubleClickTurnsThePieceOver() {
        ScriptedRandom random = CommentDraws({});
        auto model = Open(Board({{22, 3, 1}}), 13, 3, random);
        OnboardDialog dialog(*model);
        dialog.show();
        const Face start = model->ActiveWeapon();
        // The picture's bands show piece 13's faces for its current active weapon.
        QCOMPARE(dialog.OnboardPicture()->Look().Bands, BandsOf(OwnPieceFaces(13, start)));
        // A real double click: press, release, double click, release.
        QTest::mouseClick(dialog.OnboardPicture(), Qt::LeftButton);
        QTest::mouseDClick(dialog.OnboardPicture(), Qt::LeftButton);
        // Releasing after the double click finishes the gesture, so no button is left held for
        // later events.
        QTest::mouseRelease(dialog.OnboardPicture(), Qt::LeftButton);
        QVERIFY(model->ActiveWeapon() != start);
        QCOMPARE(dialog.OnboardPicture()->Look().Bands, BandsOf(OwnPieceFaces(13, model->ActiveWeapon())));
        // A double click is not a drop.
        QCOMPARE(random.Draws(), 0);
        // The double click draws no comment and leaves the picture home, so it was not taken as a
        // drop.
        QCOMPARE(dialog.OnboardPicture()->geometry(), Home(dialog));
        QTest::mouseDClick(dialog.OnboardPicture(), Qt::LeftButton);
        QTest::mouseRelease(dialog.OnboardPicture(), Qt::LeftButton);
        // A second double click turns the piece back to the face it started with.
        QCOMPARE(model->ActiveWeapon(), start);
    }

    void TitleBarCloseIsCancel() {
        ScriptedRandom random = CommentDraws({});
        auto model = Open(TallStack(), 13, 5, random);
        OnboardDialog dialog(*model);
        dialog.show();
        DragOnboardPiece(dialog, dialog.StackPicture(1)->geometry().center());
        QVERIFY(DialogButton(dialog, "OkButton")->isEnabled());
        // Closing from the title bar is treated like Cancel: rejected, closed, and a height of 0
        // even though an allowed drop had enabled OK.
        QVERIFY(dialog.close());
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QVERIFY(model->Closed());
        QCOMPARE(model->OnboardHeight(), 0);
    }

    void RunOnboardDialogIsModalAndReturnsTheHeight() {
        ScriptedRandom random = CommentDraws({});
        auto model = Open(TallStack(), 13, 5, random);
        // Fires once the modal loop of RunOnboardDialog is running; drops onto height 4 and
        // confirms with OK.
        QTimer::singleShot(0, [] {
            auto* d = qobject_cast<OnboardDialog*>(QApplication::activeModalWidget());
            if (!d) return;
            DragOnboardPiece(*d, d->StackPicture(4)->geometry().center());
            QTest::mouseClick(DialogButton(*d, "OkButton"), Qt::LeftButton);
        });
        // RunOnboardDialog returns the confirmed height.
        QCOMPARE(RunOnboardDialog(nullptr, *model), 4);

        auto cancelled = Open(TallStack(), 13, 5, random);
        QTimer::singleShot(0, [] {
            auto* d = qobject_cast<OnboardDialog*>(QApplication::activeModalWidget());
            if (!d) return;
            DragOnboardPiece(*d, d->StackPicture(4)->geometry().center());
            QTest::mouseClick(DialogButton(*d, "CancelButton"), Qt::LeftButton);
        });
        // The same drop followed by Cancel returns 0.
        QCOMPARE(RunOnboardDialog(nullptr, *cancelled), 0);
    }

    // Where the stack, the onboarded piece and the dialog's edges stand in twips.
    void GeometryFollowsTheStack() {
        namespace L = OnboardDialogLayout;
        ScriptedRandom random = CommentDraws({});
        auto tall = Open(TallStack(), 13, 5, random);
        // The eight-piece stack adds 480 twips to the client height, the same step by which each
        // slot top climbs (slot 8 is 7 * 480 above slot 1).
        QCOMPARE(L::ClientHeight(*tall), 4650 + 480);
        // The board level starts 480 twips below slot 1's top, at 4680.
        QCOMPARE(L::BoardLevelTop(*tall), 4200 + 480);
        QCOMPARE(L::SlotTop(*tall, 1), 4200);
        // Slot 8's top is 4200 - 3360 = 840.
        QCOMPARE(L::SlotTop(*tall, 8), 4200 - 7 * 480);
        QVERIFY2(L::SlotTop(*tall, 9) >= 0, "the place on top is inside the dialog");
        QCOMPARE(L::OnboardLeft(*tall), L::HomeLeft);
        QCOMPARE(L::OnboardTop(*tall), L::HomeTop);
        // Drops through the model alone, without a dialog; the onboarded piece's layout position
        // then follows slot 3.
        QVERIFY(tall->DropOnPiece(3) == OnboardDrop::Accepted);
        QCOMPARE(L::OnboardLeft(*tall), L::ColumnLeft);
        QCOMPARE(L::OnboardTop(*tall), L::SlotTop(*tall, 3));
        QCOMPARE(L::PictureTop(*tall, 2), L::SlotTop(*tall, 2));
        // The piece that was at height 3 is laid out one pitch higher, making room for the
        // onboarded one.
        QCOMPARE(L::PictureTop(*tall, 3), L::SlotTop(*tall, 3) - L::SlotPitch);  // raised to make room

        auto small = Open(Board({{21, 3, 1}}), 13, 3, random);
        QCOMPARE(L::ClientHeight(*small), 4650);
        // For a single piece, slot 1 is 480 higher (3720 against 4200) and the client height 480
        // smaller than for the tall stack.
        QCOMPARE(L::SlotTop(*small, 1), 3720);
    }

    // Only a picture whose centre is strictly inside the stack's column is
    // over the stack; from the top edge of the highest piece up it goes on top.
    void OnlyThePicturesCentreInsideTheColumnCounts() {
        namespace L = OnboardDialogLayout;
        ScriptedRandom random = CommentDraws({});
        auto model = Open(Board({{21, 3, 1}}), 13, 3, random);
        OnboardDialog dialog(*model);
        const TwipScale& scale = dialog.Scale();
        // A picture the size of a piece, centred on (x, y) twips.
        const auto heightAt = [&](int x, int y) {
            return dialog.HeightUnder(
                scale.Map(x - L::PictureWidth / 2, y - L::PictureHeight / 2, L::PictureWidth, L::PictureHeight));
        };
        const int left = L::ColumnLeft;
        const int right = left + L::PictureWidth;
        const int top = L::SlotTop(*model, 1);
        // Twips covered by one pixel, rounded up; stepping two of them past an edge clears any
        // rounding.
        const int pixel = int(std::ceil(1 / scale.Length(1)));  // twips of one pixel
        // A centre just outside either side of the column is not over the stack.
        QCOMPARE(heightAt(left - 2 * pixel, top - 100), 0);
        QCOMPARE(heightAt(right + 2 * pixel, top - 100), 0);
        // Just inside either edge and 100 twips above the only piece's top edge, the picture goes
        // on top, at height 2.
        QCOMPARE(heightAt(left + 2 * pixel, top - 100), 2);
        QCOMPARE(heightAt(right - 2 * pixel, top - 100), 2);
        // Even at the very top of the dialog it still goes on top.
        QCOMPARE(heightAt(left + 2 * pixel, 0), 2);
        // 100 twips below the piece's top edge, it goes under it, at height 1.
        QCOMPARE(heightAt(left + 2 * pixel, top + 100), 1);
        // Under the board level it is no longer over the stack.
        QCOMPARE(heightAt(left + 100, L::BoardLevelTop(*model) + L::BoardLevelHeight + L::PictureHeight), 0);
    }

    // The face bands of a piece picture and the mini-map's squares.
    void BandsFollowTheFaceEachPieceHides() {
        struct Case {
            int piece;
            Face weapon;
            FaceBands bands;
        };
        // Each case is a piece and its active weapon, with the two bands expected; nullopt marks a
        // blank face, and piece 24 with Blank shows no bands.
        const Case cases[] = {
            {1, Face::Red, {DialogColour::RedMark, DialogColour::BlueMark}},
            {13, Face::Blue, {DialogColour::BlueMark, DialogColour::RedMark}},
            {2, Face::Twister, {DialogColour::TwistMark, std::nullopt}},
            {14, Face::Blank, {std::nullopt, DialogColour::TwistMark}},
            {3, Face::Blank, {std::nullopt, DialogColour::RedMark}},
            {15, Face::Red, {DialogColour::RedMark, std::nullopt}},
            {4, Face::Blank, {std::nullopt, DialogColour::BlueMark}},
            {16, Face::Blue, {DialogColour::BlueMark, std::nullopt}},
            {6, Face::Red, {DialogColour::RedMark, DialogColour::RedMark}},
            {20, Face::Blue, {DialogColour::BlueMark, DialogColour::BlueMark}},
            {24, Face::Blank, {}},
        };
        for (const Case& c : cases)
            QVERIFY2(BandsOf(OwnPieceFaces(c.piece, c.weapon)) == c.bands, qPrintable(QString::number(c.piece)));
        // An enemy top with its Blue face up shows only a Blue band, nothing for the second.
        QVERIFY(BandsOf(EnemyTopFaces(Face::Blue)) == (FaceBands{DialogColour::BlueMark, std::nullopt}));
        // Square 0 sits at the given left edge; square 15 lies 8640 - 7560 = 1080 twips to the
        // right and 4320 - 3240 = 1080 twips up.
        QCOMPARE(MapSquareAt(0, 7560, 4320).Left, 7560);
        QCOMPARE(MapSquareAt(15, 7560, 4320).Left, 8640);
        QCOMPARE(MapSquareAt(15, 7560, 4320).Top, 3240);
        // With the other origin, square 6's top is 1320 - 960 = 360 twips above it.
        QCOMPARE(MapSquareAt(6, 2280, 1320).Top, 960);
    }

    void VeryTallStacksGrowTheDialog() {
        // Twelve pieces, alternating in pairs.
        const Position w = Board({{21, 5, 1},
                                  {22, 5, 2},
                                  {5, 5, 3},
                                  {6, 5, 4},
                                  {23, 5, 5},
                                  {24, 5, 6},
                                  {7, 5, 7},
                                  {8, 5, 8},
                                  {17, 5, 9},
                                  {18, 5, 10},
                                  {9, 5, 11},
                                  {10, 5, 12}});
        ScriptedRandom random = CommentDraws({});
        auto model = Open(w, 13, 5, random);
        OnboardDialog dialog(*model);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // Twelve pieces, so the place on top is height 13.
        QCOMPARE(model->StackHeight(), 12);
        const QStringList problems = LayoutProblems(dialog);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join("; ")));
        // The place on top is inside the dialog too.
        QVERIFY(dialog.rect().contains(Slot(dialog, *model, 13)));
        // Under the White pair at the top.
        DragOnboardPiece(dialog, dialog.StackPicture(11)->geometry().center());
        // Height 11 is below the White pair at 11 and 12, which a Black piece may enter under.
        QCOMPARE(model->OnboardPlace(), 11);
        // The top White piece is pushed into slot 13 and still lies inside the dialog.
        QCOMPARE(dialog.StackPicture(12)->geometry(), Slot(dialog, *model, 13));
        QVERIFY(dialog.rect().contains(dialog.StackPicture(12)->geometry()));
    }
};

// QTEST_MAIN supplies main and runs the private slots; the .moc include is needed because the
// Q_OBJECT class is defined in this .cpp file.
QTEST_MAIN(OnboardDialogTest)
#include "OnboardDialogTest.moc"
