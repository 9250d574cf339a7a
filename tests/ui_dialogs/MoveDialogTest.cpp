// MoveDialog with real mouse clicks on its pictures and buttons; the refusal and
// the error report are answered by the test.

#include <QLabel>
#include <QPushButton>
#include <QtTest>
#include <memory>

#include "play/dialogs/MoveDialogModel.h"
#include "support/ErrorReport.h"
#include "tests/ui_dialogs/UiDialogSupport.h"
#include "ui/dialogs/DialogSupport.h"
#include "ui/dialogs/MoveDialog.h"
#include "ui/dialogs/PiecePicture.h"

using namespace vortana;
using namespace vortana::ui;
using vortana::testing::AnswerNextMessageBox;
using vortana::testing::BlackToMove;
using vortana::testing::Board;
using vortana::testing::CandidatesOf;
using vortana::testing::DialogButton;
using vortana::testing::LayoutProblems;
using vortana::testing::SeenMessage;

// Qt Test fixture: each private slot is one test case that builds a MoveDialog over a
// MoveDialogModel, drives it with simulated mouse clicks, and reads the outcome back from the
// model's state and the widgets' geometry.
class MoveDialogTest : public QObject {
    Q_OBJECT

    VortanaEngine engine;
    // The position most recently handed to Open, or set directly by the error-report case;
    // FreshWorking reloads it to get the baseline that a cancelled or closed dialog must leave
    // untouched.
    Position working;

    // What the board drop does before it shows the dialog.
    std::unique_ptr<MoveDialogModel> Open(const Position& w, int piece, int target) {
        // Stored before the candidate check, so FreshWorking still reflects this position when
        // Open returns null.
        working = w;
        // Returns null when the engine lists no candidate move of the piece to the target, so each
        // case's QVERIFY(model) stops at a setup the engine rejects rather than building a dialog
        // for it.
        if (!VortanaEngine::CandidateExists(CandidatesOf(engine, w, piece), w, piece, target, 25)) return nullptr;
        // The same position is passed for both position arguments, and BlackToMove fixes the side,
        // so every model here starts with Black moving.
        return std::make_unique<MoveDialogModel>(engine, ComputeMoveDefinition(w, piece, target), w, w, BlackToMove);
    }

    // Rebuilds the expected untouched position through LoadWorkingPosition, the same loading step
    // the model's pending position is compared against, rather than comparing with the raw Board
    // result.
    Position FreshWorking() const {
        PositionArray fresh = EmptyPositionArray();
        // Loads slot 0 of a one-element array into slot 0 of an empty array; fresh[0] is then the
        // reloaded position.
        LoadWorkingPosition(PositionArray(1, working), 0, fresh, BlackToMove);
        return fresh[0];
    }

private slots:
    // No peeking: a standing capture over a covered White Twister draws the
    // same pixels whichever face the Twister shows.
    void ACoveredEnemyPieceDrawsTheSamePixelsWhateverItsFace() {
        // Returns a null image whenever the move is not a candidate or the window is never
        // exposed; the isNull check on the first grab keeps two null images from comparing equal
        // and passing by accident.
        const auto pixels = [this](Face hidden) {
            auto model = Open(Board({{2, 5, 1, hidden}, {17, 5, 2}}), 17, 5);
            if (!model) return QImage();
            MoveDialog dialog(*model);
            dialog.show();
            if (!QTest::qWaitForWindowExposed(&dialog)) return QImage();
            return dialog.grab().toImage();
        };
        const QImage twister = pixels(Face::Twister);
        QVERIFY(!twister.isNull());
        // Whole-window pixel equality: any face-dependent drawing of the covered piece anywhere in
        // the dialog would fail this.
        QVERIFY(twister == pixels(Face::Blank));
    }

    void LeavingPiecesBehindOnTheWayAndOk() {
        // Black Mute, Mute, Blue and Red on square 0; the Red goes three squares right.
        auto model = Open(Board({{21, 0, 1}, {22, 0, 2}, {23, 0, 3}, {17, 0, 4}}), 17, 3);
        QVERIFY(model);
        MoveDialog dialog(*model);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Vortana Move Options"));
        QCOMPARE(dialog.findChild<QLabel*>("Heading")->text(),
                 QStringLiteral("Define pieces to pick up and drop off."));
        QCOMPARE(dialog.findChild<QLabel*>("Instruction")->text(),
                 QStringLiteral("Click Advance to advance pieces to the next square.  Click a piece to leave it "
                                "behind - start from the bottom of the stack."));
        QCOMPARE(DialogButton(dialog, "AdvanceButton")->text(), QStringLiteral("Advance ->"));
        QCOMPARE(DialogButton(dialog, "OkButton")->text(), QStringLiteral("OK"));
        QCOMPARE(DialogButton(dialog, "CancelButton")->text(), QStringLiteral("Cancel"));
        QCOMPARE(DialogButton(dialog, "ResetButton")->text(), QStringLiteral("Reset"));
        // The dragged piece waits at the target.
        QCOMPARE(dialog.Picture(17)->geometry(), dialog.SlotRect(3, 1));
        // No piece is marked to stay behind yet, so there is no drop bar to draw.
        QVERIFY(dialog.DropBarRect().isEmpty());

        // Only the lowest moving piece reacts.
        QTest::mouseClick(dialog.Picture(22), Qt::LeftButton);
        // Still 1: the click on the second piece is ignored while the bottom piece is still
        // moving.
        QCOMPARE(model->CutHeight(), 1);
        QTest::mouseClick(dialog.Picture(21), Qt::LeftButton);
        // Leaving the bottom piece raises the cut to 2, and the drop bar's top lines up with the
        // left piece's slot on square 0.
        QCOMPARE(model->CutHeight(), 2);
        QCOMPARE(dialog.DropBarRect().top(), double(dialog.SlotRect(0, 1).top()));

        // Advance stays where it is, so that clicks in one place walk the stack on.
        const QPoint advance = DialogButton(dialog, "AdvanceButton")->geometry().center();
        // Clicks whatever child widget lies under a fixed dialog point, so each step also proves
        // that the Advance button has not moved away from that point.
        const auto clickAt = [&dialog](QPoint at) {
            QWidget* under = dialog.childAt(at);
            QVERIFY(under != nullptr);
            QTest::mouseClick(under, Qt::LeftButton, {}, under->mapFrom(&dialog, at));
        };
        clickAt(advance);
        QCOMPARE(model->CurrentStep(), 1);
        // After one step the left piece stays on square 0 and the two pieces above it arrive on
        // the empty square 1 at heights 1 and 2.
        QCOMPARE(dialog.Picture(21)->geometry(), dialog.SlotRect(0, 1));
        QCOMPARE(dialog.Picture(22)->geometry(), dialog.SlotRect(1, 1));
        QCOMPARE(dialog.Picture(23)->geometry(), dialog.SlotRect(1, 2));
        // A new step starts with no pieces marked, so the bar is gone again.
        QVERIFY(dialog.DropBarRect().isEmpty());

        // Piece 22 is now the lowest moving piece, so this click is accepted and leaves it on
        // square 1.
        QTest::mouseClick(dialog.Picture(22), Qt::LeftButton);  // left on square 1
        clickAt(advance);
        QCOMPARE(model->CurrentStep(), 2);
        clickAt(advance);
        QCOMPARE(model->CurrentStep(), 3);
        // Step 3 is the target square of this three-square move, so there is no further square to
        // advance to.
        QVERIFY(!DialogButton(dialog, "AdvanceButton")->isEnabled());
        QCOMPARE(dialog.Picture(23)->geometry(), dialog.SlotRect(3, 1));
        // 23 lands first at height 1 and the dragged piece 17 stays on top at height 2.
        QCOMPARE(dialog.Picture(17)->geometry(), dialog.SlotRect(3, 2));

        QTest::mouseClick(DialogButton(dialog, "OkButton"), Qt::LeftButton);
        // OK both accepts and hides the dialog; the model records the acceptance separately.
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QVERIFY(!dialog.isVisible());
        QVERIFY(model->Accepted());
        // The pending position shows where each piece ended: 21 on square 0, 22 on square 1, and
        // 23 under 17 on square 3.
        const Position& p = model->PendingPosition();
        QCOMPARE(int(p[21].Square), 0);
        QCOMPARE(int(p[22].Square), 1);
        QCOMPARE(int(p[23].Square), 3);
        QCOMPARE(int(p[23].Height), 1);
        QCOMPARE(int(p[17].Height), 2);
    }

    void TakingALeftPieceBackAndReset() {
        auto model = Open(Board({{21, 0, 1}, {22, 0, 2}, {17, 0, 3}}), 17, 2);
        QVERIFY(model);
        MoveDialog dialog(*model);
        dialog.show();
        QTest::mouseClick(dialog.Picture(21), Qt::LeftButton);
        QTest::mouseClick(dialog.Picture(22), Qt::LeftButton);
        // Both pieces left behind, so only 17 at height 3 is still moving.
        QCOMPARE(model->CutHeight(), 3);
        // A second click on a piece already left behind returns it to the moving group, so the cut
        // drops back to 2.
        QTest::mouseClick(dialog.Picture(22), Qt::LeftButton);  // taken back
        QCOMPARE(model->CutHeight(), 2);
        QCOMPARE(dialog.DropBarRect().top(), double(dialog.SlotRect(0, 1).top()));
        QTest::mouseClick(DialogButton(dialog, "AdvanceButton"), Qt::LeftButton);
        // 22 travelled with 17 and is now the bottom piece on square 1.
        QCOMPARE(dialog.Picture(22)->geometry(), dialog.SlotRect(1, 1));

        QTest::mouseClick(DialogButton(dialog, "ResetButton"), Qt::LeftButton);
        // Reset returns the model to step 0 and lays out the starting stack again.
        QCOMPARE(model->CurrentStep(), 0);
        QCOMPARE(dialog.Picture(21)->geometry(), dialog.SlotRect(0, 1));
        QCOMPARE(dialog.Picture(22)->geometry(), dialog.SlotRect(0, 2));
        QVERIFY(dialog.Picture(21)->isEnabled());
        // Only the bottom piece accepts clicks again; the one above it stays disabled until the
        // bottom one is left.
        QVERIFY(!dialog.Picture(22)->isEnabled());
        QVERIFY(DialogButton(dialog, "AdvanceButton")->isEnabled());
        // BarRect is fractional, so the button's left edge is compared with the bar's left edge
        // rounded to whole pixels.
        QCOMPARE(DialogButton(dialog, "AdvanceButton")->geometry().left(), qRound(dialog.BarRect(0).left()));
        // Reset does not close the dialog.
        QVERIFY(dialog.isVisible());
    }

    void RefusedOkShowsTheMessageAndStartsOver() {
        // Leaving the blank-topped Mute on the free White Mute of square 1 is no legal move.
        auto model = Open(Board({{21, 0, 1}, {17, 0, 2}, {9, 1, 1}}), 17, 2);
        QVERIFY(model);
        MoveDialog dialog(*model);
        dialog.show();
        // 21 and 17 arrive on square 1 on top of White piece 9, at heights 2 and 3.
        QTest::mouseClick(DialogButton(dialog, "AdvanceButton"), Qt::LeftButton);
        QTest::mouseClick(dialog.Picture(21), Qt::LeftButton);
        // Leaving 21 on square 1 puts the cut at 3, so only 17 moves on.
        QCOMPARE(model->CutHeight(), 3);
        QTest::mouseClick(DialogButton(dialog, "AdvanceButton"), Qt::LeftButton);

        SeenMessage seen;
        // Captures the next message box into seen and dismisses it, so the modal box does not
        // block the OK click below.
        AnswerNextMessageBox(seen);
        // OK makes the model judge the whole move, and this judgement rejects it.
        QTest::mouseClick(DialogButton(dialog, "OkButton"), Qt::LeftButton);
        QVERIFY(seen.Shown);
        QCOMPARE(seen.Title, QStringLiteral("Virtual Vortana"));
        QCOMPARE(seen.Text,
                 QStringLiteral("A Piece with a blank side facing up can't be dropped on a free enemy stack."));
        QCOMPARE(seen.Buttons, 1);

        // After the refusal the dialog stays open, nothing is accepted, and the move restarts from
        // step 0 with its controls enabled again.
        QVERIFY(dialog.isVisible());
        QVERIFY(!model->Accepted());
        QCOMPARE(model->CurrentStep(), 0);
        QCOMPARE(dialog.Picture(21)->geometry(), dialog.SlotRect(0, 1));
        QVERIFY(dialog.Picture(21)->isEnabled());
        QVERIFY(DialogButton(dialog, "AdvanceButton")->isEnabled());

        // Carrying both is legal.
        QTest::mouseClick(DialogButton(dialog, "AdvanceButton"), Qt::LeftButton);
        QTest::mouseClick(DialogButton(dialog, "AdvanceButton"), Qt::LeftButton);
        // With both pieces carried to square 2, nothing is dropped on square 1's White piece and
        // the move is accepted.
        QTest::mouseClick(DialogButton(dialog, "OkButton"), Qt::LeftButton);
        QVERIFY(model->Accepted());
        QVERIFY(!dialog.isVisible());
    }

    void CancelAndTitleBarCloseLeaveThePositionAsItWas() {
        // Runs the same check once for the Cancel button and once for a window close.
        for (bool titleBar : {false, true}) {
            auto model = Open(Board({{21, 0, 1}, {17, 0, 2}, {22, 1, 1}}), 17, 2);
            QVERIFY(model);
            MoveDialog dialog(*model);
            dialog.show();
            QTest::mouseClick(DialogButton(dialog, "AdvanceButton"), Qt::LeftButton);
            if (titleBar) {
                // close() returns true when the dialog lets itself be closed.
                QVERIFY(dialog.close());
            } else {
                QTest::mouseClick(DialogButton(dialog, "CancelButton"), Qt::LeftButton);
            }
            QVERIFY(!dialog.isVisible());
            QCOMPARE(dialog.result(), int(QDialog::Rejected));
            QVERIFY(model->Closed());
            QVERIFY(!model->Accepted());
            // Neither route changes the position: the pending one still equals the freshly
            // reloaded working position.
            QVERIFY(model->PendingPosition() == FreshWorking());
        }
    }

    void RunMoveDialogIsModalAndReturnsTheOutcome() {
        auto accepted = Open(Board({{21, 0, 1}, {17, 0, 2}}), 17, 1);
        QVERIFY(accepted);
        // The zero-delay timer fires only once RunMoveDialog's modal event loop is running, so the
        // lambda can find the dialog as the active modal widget and click it; without it
        // RunMoveDialog would wait for a human.
        QTimer::singleShot(0, [] {
            auto* d = qobject_cast<MoveDialog*>(QApplication::activeModalWidget());
            if (!d) return;
            QTest::mouseClick(DialogButton(*d, "AdvanceButton"), Qt::LeftButton);
            QTest::mouseClick(DialogButton(*d, "OkButton"), Qt::LeftButton);
        });
        // Target 1 is one square away, so a single Advance followed by OK completes the move, and
        // RunMoveDialog reports it as true.
        QVERIFY(RunMoveDialog(nullptr, *accepted));
        QCOMPARE(int(accepted->PendingPosition()[21].Square), 1);

        auto closed = Open(Board({{21, 0, 1}, {17, 0, 2}}), 17, 1);
        QVERIFY(closed);
        QTimer::singleShot(0, [] {
            if (QWidget* d = QApplication::activeModalWidget()) d->close();
        });
        // A window close makes RunMoveDialog return false and leaves the position untouched.
        QVERIFY(!RunMoveDialog(nullptr, *closed));
        QVERIFY(closed->Closed());
        QVERIFY(closed->PendingPosition() == FreshWorking());
    }

    void TallStacksGrowTheDialogSoEveryPieceCanBeClicked() {
        // Twelve pieces on square 0; the Black top four move two squares.
        const Position w = Board({{5, 0, 1},
                                  {6, 0, 2},
                                  {7, 0, 3},
                                  {8, 0, 4},
                                  {21, 0, 5},
                                  {22, 0, 6},
                                  {9, 0, 7},
                                  {10, 0, 8},
                                  {23, 0, 9},
                                  {24, 0, 10},
                                  {19, 0, 11},
                                  {17, 0, 12}});
        auto model = Open(w, 17, 2);
        QVERIFY(model);
        // The highest slot any piece may reach is 11, three slots above what the dialog shows
        // without growing.
        QCOMPARE(HighestReachableSlot(model->Definition()), 11);
        MoveDialog dialog(*model);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // The dialog grows by three slot pitches, and its design height is the base client height
        // plus that growth.
        QCOMPARE(dialog.Grow(), 3 * MoveDialogLayout::SlotPitch);
        QCOMPARE(dialog.DesignHeight(), MoveDialogLayout::ClientHeight + 3 * MoveDialogLayout::SlotPitch);
        const QStringList problems = LayoutProblems(dialog);
        // Any layout problems the helper finds are joined into the failure message.
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join("; ")));

        QTest::mouseClick(dialog.Picture(23), Qt::LeftButton);
        QTest::mouseClick(dialog.Picture(24), Qt::LeftButton);
        // The four moving pieces sit at heights 9 to 12; leaving 23 and 24, bottom first, puts the
        // cut at 11.
        QCOMPARE(model->CutHeight(), 11);
        QTest::mouseClick(dialog.Picture(19), Qt::LeftButton);  // the highest one left too
        // Leaving 19 as well leaves only 17 moving, at height 12.
        QCOMPARE(model->CutHeight(), 12);
        QTest::mouseClick(DialogButton(dialog, "AdvanceButton"), Qt::LeftButton);
        QTest::mouseClick(DialogButton(dialog, "AdvanceButton"), Qt::LeftButton);
        QTest::mouseClick(DialogButton(dialog, "OkButton"), Qt::LeftButton);
        QVERIFY(model->Accepted());
        QCOMPARE(int(model->PendingPosition()[19].Square), 0);
        QCOMPARE(int(model->PendingPosition()[17].Square), 2);

        // The target's stack with everything that may arrive: four from the start
        // and the one piece above the enemy on the square passed over.
        MoveDefinition d{};
        // Only indices 0 to 2 count for a two-square path; index 3 is padding.
        d.PathLength = 2;
        d.PathTop = {5, 3, 6, 6};
        d.EnemyTop = {1, 2, 0, 0};
        // Worked: 6 already on the target, plus 5 - 1 = 4 above the enemy at the start, plus 3 - 2
        // = 1 above the enemy on square 1, gives 11.
        QCOMPARE(HighestReachableSlot(d), 6 + 4 + 1);
    }

    void TheDialogScalesWithItsSize() {
        auto model = Open(Board({{21, 0, 1}, {17, 0, 2}}), 17, 1);
        QVERIFY(model);
        MoveDialog dialog(*model);
        dialog.show();
        const QRect before = dialog.Picture(21)->geometry();
        dialog.resize(dialog.size() * 2);
        // Waits until the relayout has clearly happened, since the resize is applied
        // asynchronously.
        QVERIFY(QTest::qWaitFor([&] { return dialog.Picture(21)->width() > before.width() * 3 / 2; }));
        // Within 2 pixels of exactly twice the width, allowing for rounding from twips to pixels.
        QVERIFY(qAbs(dialog.Picture(21)->width() - 2 * before.width()) <= 2);
        // The picture still fills its computed slot exactly at the new scale.
        QCOMPARE(dialog.Picture(21)->geometry(), dialog.SlotRect(0, 1));
        const QStringList problems = LayoutProblems(dialog);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join("; ")));
    }

    void AFailingHandlerShowsTheErrorReportAndTheDialogStaysOpen() {
        // A path whose square 1 is reported as already full: the stack cannot arrive there.
        const Position w = Board({{21, 0, 1}, {22, 0, 2}, {17, 0, 3}});
        working = w;
        MoveDefinition def = ComputeMoveDefinition(w, 17, 2);
        // Square 1 already claims 23 pieces, so the arriving stack would exceed the 24 named in
        // the report.
        def.PathTop[1] = 23;
        // Built directly rather than through Open, since this altered definition does not come
        // from the engine.
        MoveDialogModel model(engine, def, w, w, BlackToMove);
        MoveDialog dialog(model);
        dialog.show();

        SeenMessage seen;
        AnswerNextMessageBox(seen);
        // The failure is raised by Advance, on the way to square 1, not by OK.
        QTest::mouseClick(DialogButton(dialog, "AdvanceButton"), Qt::LeftButton);
        QVERIFY(seen.Shown);
        QCOMPARE(seen.Title, QStringLiteral("Virtual Vortana"));
        const std::string report = ComposeErrorReport(1003, "Move dialog: a stack higher than 24 pieces");
        // The shown text must be exactly the display form of the composed report.
        QCOMPARE(seen.Text, DisplayText(report));
        QVERIFY(seen.Text.startsWith(QStringLiteral("An error was encountered.\nNumber: 1003 - ")));
        QVERIFY(dialog.isVisible());
        // The error neither closes the dialog nor marks the model as closed.
        QVERIFY(!model.Closed());
    }
};

QTEST_MAIN(MoveDialogTest)
#include "MoveDialogTest.moc"
