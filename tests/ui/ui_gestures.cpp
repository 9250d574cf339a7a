// Real presses, drags, releases and double clicks on the pieces' hit targets
// of the main window, and the review buttons.

#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <cmath>
#include <tuple>

#include "DemoPosition.h"
#include "UiTestSupport.h"
#include "tests/ui_dialogs/UiDialogSupport.h"
#include "ui/dialogs/OnboardDialog.h"
#include "ui/main/BoardSurface.h"

using namespace vortana;
using namespace vortana::ui;
using namespace vortana::ui::test;
using vortana::testing::DialogButton;
using vortana::testing::DragOnboardPiece;

// Each slot below gets its own MainWindow, because Qt Test calls init before every test slot and
// cleanup after it. Most slots drive the pieces' hit targets with real mouse events, then check
// where sprites and labels stand, which targets are visible, and what MessageCatcher collected
// from the message boxes.
class GestureTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<MainWindow> window;

    // Twip places of a piece's label and sprite.
    struct Places {
        // Place of the piece's label on the surface, in twips.
        QPoint label;
        // Top-left corner of the piece's face sprite, in twips.
        QPoint sprite;
        // Compared whole with QCOMPARE, so a moved label or a moved sprite both fail a check.
        bool operator==(const Places&) const = default;
    };
    // Reads the label place and the face sprite's corner for a display slot; the sprite is read as
    // it is now, whether or not it is on screen.
    Places PlacesOf(int slot) {
        const PieceSprite& s = window->Board().FaceSprites()(slot);
        return {window->Board().LabelPlace(slot), QPoint(s.Left(), s.Top())};
    }
    // Text of the row box that review mode keeps in step with State().Shown.Row.
    QString RowBox() {
        return qobject_cast<QLineEdit*>(window->Controls().ControlWidget(Control::ShownRowBox))->text();
    }

private slots:
    // A fresh window per slot keeps a game, a turned piece or a loaded demo from leaking into the
    // next slot.
    void init() {
        window = std::make_unique<MainWindow>();
        ShowAndActivate(*window);
    }
    void cleanup() { window.reset(); }

    // A new window has Black's pieces in the reserve at slots 17..28, each in ReserveSlot(slot -
    // 16): slot 17 goes to reserve place 1 and slot 28 to place 12, its label moved by the
    // layout's label offsets.
    void startsWithTheLocalReserveDraggable() {
        // Black at the screen: Black's twelve pieces (slots 17..28) wait in
        // the reserve with their hit targets; White's reserve is not drawn.
        for (int slot = 17; slot <= 28; ++slot) {
            QVERIFY2(window->Board().HitTarget(slot)->isVisible(), qPrintable(QString::number(slot)));
            QVERIFY(window->Board().FaceSprites()(slot).OnScreen());
            const TwipRect expected = layout::ReserveSlot(slot - 16);
            QCOMPARE(window->Board().FaceSprites()(slot).Left(), expected.Left);
            QCOMPARE(window->Board().FaceSprites()(slot).Top(), expected.Top);
            QCOMPARE(window->Board().LabelPlace(slot),
                     QPoint(expected.Left + layout::LabelOffsetX, expected.Top + layout::LabelOffsetY));
        }
        // White's slots 1..16 have neither a target nor a sprite on screen.
        for (int slot = 1; slot <= 16; ++slot) {
            QVERIFY(!window->Board().HitTarget(slot)->isVisible());
            QVERIFY(!window->Board().FaceSprites()(slot).OnScreen());
        }
    }

    // A press and release at the same point with no move between them leaves MouseMoved false and
    // decides nothing: no message, no moved sprite, no outline.
    void clickWithoutMovementDecidesNothing() {
        MessageCatcher catcher;
        const Places before = PlacesOf(21);
        // Cleared first, so the later check shows that the click set no active piece.
        window->GameFlow().State().Move.ActivePiece = 0;
        PieceHitTarget* label = window->Board().HitTarget(21);
        QTest::mousePress(label, Qt::LeftButton, {}, label->rect().center());
        QTest::mouseRelease(label, Qt::LeftButton, {}, label->rect().center());
        QCoreApplication::processEvents();
        QVERIFY(catcher.Texts.isEmpty());
        QVERIFY(!window->GameFlow().Flows().MoveEntry.Gesture().MouseMoved);
        QCOMPARE(window->State().Move.ActivePiece, 0);
        QCOMPARE(PlacesOf(21), before);
        // 16 is the value Outline holds when no square is outlined, the same value the release in
        // the next slot leaves behind.
        QCOMPARE(window->Surface()->Outline(), 16);
    }

    // While a piece is dragged, its square outline follows the pointer square by square. The
    // release removes it.
    void outlineFollowsTheDragAndGoesAtTheRelease() {
        MessageCatcher catcher;
        const Places before = PlacesOf(25);
        // A Gesture keeps the press on slot 25's target open, so later DragTo calls continue the
        // same drag until Release.
        Gesture drag(*window, 25);
        drag.DragTo(SquarePoint(*window, 0));
        QCOMPARE(window->Surface()->Outline(), 0);
        for (int e : BoardSurface::EdgesOfSquare(0)) QVERIFY(window->Surface()->EdgeShown(e));
        // The dragged sprite follows the pointer; its target stays behind.
        const QPointF centre = SquareCentre(0);
        const PieceSprite& sprite = window->Board().FaceSprites()(25);
        // The sprite's centre must lie within 40 twips of the square's centre on each axis; the
        // label, shown by the next check, does not move.
        QVERIFY(std::abs(sprite.Left() + sprite.Width() / 2.0 - centre.x()) < 40);
        QVERIFY(std::abs(sprite.Top() + sprite.Height() / 2.0 - centre.y()) < 40);
        QCOMPARE(window->Board().LabelPlace(25), before.label);
        // The dragged piece lies above every other sprite.
        QCOMPARE(window->Board().Sprites()->Stack().back(), &sprite);

        drag.DragTo(SquarePoint(*window, 1)).DragTo(SquarePoint(*window, 5));
        QCOMPARE(window->Surface()->Outline(), 5);
        // Each move outlines only the square under the pointer: square 0's edges go off as square
        // 5's come on.
        for (int e : BoardSurface::EdgesOfSquare(0)) QVERIFY(!window->Surface()->EdgeShown(e));
        for (int e : BoardSurface::EdgesOfSquare(5)) QVERIFY(window->Surface()->EdgeShown(e));
        // Leaving the board keeps the last outline until the release.
        const TwipRect tender = layout::TenderBox;
        // The tender box lies off the board, so the pointer leaves every square here.
        drag.DragTo(SurfacePoint(*window, tender.Left + 600, tender.Top + 300));
        QCOMPARE(window->Surface()->Outline(), 5);
        drag.Release();
        QCOMPARE(window->Surface()->Outline(), 16);
        // After the release, none of the 40 edges is shown.
        for (int e = 0; e < 40; ++e) QVERIFY(!window->Surface()->EdgeShown(e));
        // Dropped beside the board: back home without a word.
        QCOMPARE(PlacesOf(25), before);
        QVERIFY(catcher.Texts.isEmpty());
    }

    // White is put to move straight in the state, so Black's drop is refused: the piece returns,
    // its target stays visible, and the working position is unchanged.
    void refusedDropReturnsWithItsMessage() {
        MessageCatcher catcher;
        const Places before = PlacesOf(17);
        const Position working = window->State().WorkingPosition;
        window->GameFlow().State().Turn.SideToMove = Side::White;  // the computer's turn
        Gesture drag(*window, 17);
        drag.DragTo(SquarePoint(*window, 4)).DragTo(SquarePoint(*window, 0));
        QCOMPARE(window->Surface()->Outline(), 0);
        drag.Release();
        QCOMPARE(catcher.Texts, QStringList{"Sorry, it's not your turn."});
        QCOMPARE(catcher.Titles, QStringList{"Virtual Vortana"});
        QCOMPARE(PlacesOf(17), before);
        QVERIFY(window->Board().HitTarget(17)->isVisible());
        QCOMPARE(window->Surface()->Outline(), 16);
        QVERIFY(window->State().WorkingPosition == working);
    }

    // An opening must be an onboard to a perimeter square; square 5 is refused and square 0
    // accepted.
    void openingDropsOnTheBoard() {
        MessageCatcher catcher;
        const Places before = PlacesOf(25);
        // An inner square is no place for an opening: back with the reason.
        Gesture(*window, 25).DragTo(SquarePoint(*window, 5)).Release();
        QCOMPARE(catcher.Texts, QStringList{"The opening sequence should be an Onboard to a Perimeter square."});
        QCOMPARE(PlacesOf(25), before);
        // A perimeter square takes it: the Mute stands on square 0 and stays
        // in reach (it is Black's own top piece).
        Gesture(*window, 25).DragTo(SquarePoint(*window, 0)).Release();
        const TwipRect sq = layout::SquareRect(0);
        // A piece at level n is drawn at sq.Top + 801 - n * LevelStep; this lone Mute is at level
        // 1, and the Mute on top of a 2-stack further on is at level 2.
        const int x = sq.Left + 67, y = sq.Top + 801 - layout::LevelStep;
        QCOMPARE(PlacesOf(25), (Places{QPoint(x + layout::LabelOffsetX, y + layout::LabelOffsetY), QPoint(x, y)}));
        QVERIFY(window->Board().HitTarget(25)->isVisible());
        // The square of the half-finished opening is coloured, and the player is prompted for the
        // second piece.
        QCOMPARE(window->Surface()->SquareColour(0), QColor(255, 255, 150));
        QCOMPARE(window->Surface()->Outline(), 16);
        QCOMPARE(catcher.Texts.size(), 2);
        QCOMPARE(catcher.Texts[1], QStringLiteral("Now onboard your second piece to that same square to complete "
                                                  "the opening 2-stack sequence."));
        QCOMPARE(window->Controls().PromptShown(), QStringLiteral("Onboard second piece of Black's opening 2-stack."));
    }

    // The second piece of an opening goes through the modal OnboardDialog, which the timer below
    // operates.
    void anOpeningAndTheComputersAnswer() {
        // Black's opening 2-stack through the real window and onboarding
        // dialog, then the computer's opening through the Computer Move button.
        MessageCatcher catcher;
        Gesture(*window, 25).DragTo(SquarePoint(*window, 1)).Release();  // a Mute on square 1
        // Started before the drop, the timer can act on the modal dialog the drop opens. It finds
        // the dialog through QApplication::activeModalWidget, every 5 ms.
        QTimer dialogHand;
        int dialogs = 0;
        connect(&dialogHand, &QTimer::timeout, this, [&] {
            auto* dialog = qobject_cast<OnboardDialog*>(QApplication::activeModalWidget());
            // Ticks with no visible dialog do nothing, so OK is clicked once per dialog shown;
            // dialogs counts those.
            if (dialog == nullptr || !dialog->isVisible()) return;
            ++dialogs;
            // The second piece is dragged under the first, and OK clicked.
            DragOnboardPiece(*dialog, dialog->StackPicture(1)->geometry().center());
            QTest::mouseClick(DialogButton(*dialog, "OkButton"), Qt::LeftButton);
        });
        dialogHand.start(5);
        Gesture(*window, 21).DragTo(SquarePoint(*window, 1)).Release();  // a Red onto the same square
        dialogHand.stop();
        QCOMPARE(dialogs, 1);
        const TwipRect sq = layout::SquareRect(1);
        // The Mute on top keeps its target; the Red beneath shows as a blank disc.
        QCOMPARE(window->Board().FaceSprites()(25).Top(), sq.Top + 801 - 2 * layout::LevelStep);
        QVERIFY(window->Board().HitTarget(25)->isVisible());
        // The Red beneath is drawn from the hidden sprites and loses its hit target, so only the
        // top piece can be dragged.
        QVERIFY(window->Board().HiddenSprites()(21).OnScreen());
        QVERIFY(!window->Board().HitTarget(21)->isVisible());
        QCOMPARE(window->State().Turn.SideToMove, Side::White);
        auto* computer = qobject_cast<QPushButton*>(window->Controls().ControlWidget(Control::ComputerMoveButton));
        QVERIFY(computer->isEnabled());

        // The computer's opening is made within this click: afterwards Black is to move, and
        // history row 2 holds both openings.
        QTest::mouseClick(computer, Qt::LeftButton);
        QCOMPARE(window->State().Turn.SideToMove, Side::Black);
        QCOMPARE(LastRow(window->State().GameHistory), 2);
        // White's two pieces stand on the board: one face on top, one blank disc.
        int whiteFaces = 0, whiteHidden = 0;
        for (int slot = 1; slot <= 16; ++slot) {
            whiteFaces += window->Board().FaceSprites()(slot).OnScreen() ? 1 : 0;
            whiteHidden += window->Board().HiddenSprites()(slot).OnScreen() ? 1 : 0;
            // White's targets stay hidden even on the board, because the local player is Black.
            QVERIFY(!window->Board().HitTarget(slot)->isVisible());
        }
        QCOMPARE(whiteFaces, 1);
        QCOMPARE(whiteHidden, 1);
        QVERIFY(catcher.Texts.size() >= 1);  // "Now onboard your second piece ..."
    }

    // Slots 17 and 29 are the red and blue faces of piece 13, as the WorkingPosition[13] checks
    // show. A double click swaps which one is on screen and in reach, at the same place.
    void doubleClickTurnsTheAceOver() {
        MessageCatcher catcher;
        const Places ace = PlacesOf(17);  // Black Ace, red side
        DoubleClickPiece(*window, 17);
        QCoreApplication::processEvents();
        QVERIFY(catcher.Texts.isEmpty());
        QCOMPARE(window->State().WorkingPosition[13].Weapon, Face::Blue);
        // The blue face now stands where the red one stood; the red face is gone.
        QCOMPARE(PlacesOf(29), ace);
        QVERIFY(window->Board().FaceSprites()(29).OnScreen());
        QVERIFY(window->Board().HitTarget(29)->isVisible());
        QVERIFY(!window->Board().FaceSprites()(17).OnScreen());
        QVERIFY(!window->Board().HitTarget(17)->isVisible());
        // The red face's label is parked away, not left at the old place.
        QVERIFY(window->Board().LabelParked(17));

        // And back again from the blue face.
        DoubleClickPiece(*window, 29);
        QCOMPARE(window->State().WorkingPosition[13].Weapon, Face::Red);
        QCOMPARE(PlacesOf(17), ace);
        QVERIFY(window->Board().HitTarget(17)->isVisible());
        QVERIFY(!window->Board().HitTarget(29)->isVisible());
    }

    void aTurnedPieceIsSeenAndPlayedWithItsNewFace() {
        MessageCatcher catcher;
        // The Twister (slot 18) turned in the reserve shows its blank face (slot 30) ...
        const Places twister = PlacesOf(18);
        DoubleClickPiece(*window, 18);
        // The turned face must survive a full redraw from the state, not only the double click's
        // own update.
        ClickControl(*window, Control::RefreshButton);
        QCOMPARE(PlacesOf(30), twister);
        QVERIFY(window->Board().FaceSprites()(30).OnScreen());
        QVERIFY(!window->Board().FaceSprites()(18).OnScreen());
        // ... and goes onto the board blank side up.
        Gesture(*window, 30).DragTo(SquarePoint(*window, 0)).Release();
        // Row 1 of the history is Black's opening; piece 14 is on square 0 with its Blank face
        // recorded.
        QCOMPARE(window->State().GameHistory[1][14].Square, 0);
        QCOMPARE(window->State().GameHistory[1][14].Weapon, Face::Blank);
        QVERIFY(window->Board().FaceSprites()(30).OnScreen());
        QVERIFY(!window->Board().FaceSprites()(18).OnScreen());
    }

    // A piece turned inside the onboard dialog keeps its new face when the dialog is cancelled,
    // and is then played with that face.
    void aPieceTurnedInTheOnboardDialogStaysTurnedAfterCancel() {
        MessageCatcher catcher;
        Gesture(*window, 25).DragTo(SquarePoint(*window, 1)).Release();  // a Mute opens on square 1
        const Places mask = PlacesOf(19);                                // the Red Mask, red side up
        bool cancel = true;
        QTimer dialogHand;
        connect(&dialogHand, &QTimer::timeout, this, [&] {
            auto* dialog = qobject_cast<OnboardDialog*>(QApplication::activeModalWidget());
            if (dialog == nullptr || !dialog->isVisible()) return;
            // cancel picks what the dialog hand does: turn the piece and cancel, or place it under
            // the first piece and click OK.
            if (cancel) {
                QTest::mouseDClick(dialog->OnboardPicture(), Qt::LeftButton);
                QTest::mouseClick(DialogButton(*dialog, "CancelButton"), Qt::LeftButton);
            } else {
                DragOnboardPiece(*dialog, dialog->StackPicture(1)->geometry().center());
                QTest::mouseClick(DialogButton(*dialog, "OkButton"), Qt::LeftButton);
            }
        });
        dialogHand.start(5);
        Gesture(*window, 19).DragTo(SquarePoint(*window, 1)).Release();
        // Back in the reserve, blank side up (slot 31), as it will be played.
        QCOMPARE(PlacesOf(31), mask);
        QVERIFY(window->Board().FaceSprites()(31).OnScreen());
        QVERIFY(!window->Board().FaceSprites()(19).OnScreen());
        ClickControl(*window, Control::RefreshButton);
        QCOMPARE(PlacesOf(31), mask);

        // From here the same timer completes the opening instead of cancelling it.
        cancel = false;
        Gesture(*window, 31).DragTo(SquarePoint(*window, 1)).Release();
        dialogHand.stop();
        // Piece 15 went beneath the Mute, so it is at height 1, blank side up.
        QCOMPARE(window->State().GameHistory[1][15].Height, 1);
        QCOMPARE(window->State().GameHistory[1][15].Weapon, Face::Blank);
    }

    // A Mute has no other face: a double click leaves state, place and target unchanged.
    void doubleClickOnAMuteChangesNothing() {
        const Places mute = PlacesOf(25);
        const Position working = window->State().WorkingPosition;
        DoubleClickPiece(*window, 25);
        QVERIFY(window->State().WorkingPosition == working);
        QCOMPARE(PlacesOf(25), mute);
        QVERIFY(window->Board().HitTarget(25)->isVisible());
        QVERIFY(window->Board().FaceSprites()(25).OnScreen());
    }

    // The review buttons stop at row 1 and at the last row. Any row before the last turns
    // ReviewView on; reaching the last row turns it off.
    void reviewButtonsClampAtBothEnds() {
        LoadDemoGame(window->GameFlow());
        const int last = LastRow(window->State().GameHistory);
        QCOMPARE(RowBox(), QString::number(last));

        ClickControl(*window, Control::FirstRowButton);  // |<<
        QCOMPARE(window->State().Shown.Row, 1);
        QCOMPARE(RowBox(), QStringLiteral("1"));
        ClickControl(*window, Control::BackwardButton);
        QCOMPARE(window->State().Shown.Row, 1);
        QCOMPARE(RowBox(), QStringLiteral("1"));
        QVERIFY(window->State().Shown.ReviewView);

        ClickControl(*window, Control::LastRowButton);  // >>|
        QCOMPARE(window->State().Shown.Row, last);
        ClickControl(*window, Control::ForwardButton);
        QCOMPARE(window->State().Shown.Row, last);
        QCOMPARE(RowBox(), QString::number(last));
        QVERIFY(!window->State().Shown.ReviewView);

        ClickControl(*window, Control::BackwardButton);
        QCOMPARE(window->State().Shown.Row, last - 1);
        QVERIFY(window->State().Shown.ReviewView);
        // Row last-1 has the Ace-topped unit on square 2: the Ace's target.
        QVERIFY(window->Board().HitTarget(17)->isVisible());
        // Square 2 is in a plain row, so the sprite's Left is the square's Left plus 67.
        QCOMPARE(window->Board().FaceSprites()(17).Left(), layout::SquareRect(2).Left + 67);
    }

    // Going back one row puts the game in review, where any drop is refused with a message and the
    // piece returns.
    void dropInReviewIsRefused() {
        MessageCatcher catcher;
        LoadDemoGame(window->GameFlow());
        ClickControl(*window, Control::BackwardButton);
        const Places before = PlacesOf(17);
        Gesture(*window, 17).DragTo(SquarePoint(*window, 1)).Release();
        QCOMPARE(catcher.Texts, QStringList{"Game is in Review mode."});
        QCOMPARE(PlacesOf(17), before);
    }

    void prisonerDraggedIntoTheTenderBoxIsTendered() {
        MessageCatcher catcher;
        LoadDemoGame(window->GameFlow());
        // Setting the turn straight in the state puts the demo's held prisoners in Black's hands.
        window->GameFlow().State().Turn.SideToMove = Side::Black;  // Black holds two White prisoners
        // The held White Blue (piece 8, slot 8) lies in one of the held slots with its target.
        QVERIFY(window->Board().HitTarget(8)->isVisible());
        // The held slot's number comes from the sprite's Left, by integer division: a Left of 6360
        // gives slot 1, and 7440 gives slot 2.
        const int heldSlot = (window->Board().FaceSprites()(8).Left() - 6360) / 1080 + 1;
        QCOMPARE(window->Board().FaceSprites()(8).Top(), layout::HeldSlot(1).Top);
        const Places before = PlacesOf(8);
        Gesture(*window, 8).DragTo(TenderBoxPoint(*window)).Release();
        QVERIFY(catcher.Texts.isEmpty());
        QCOMPARE(PlacesOf(8), before);
        // A tendered prisoner stays in place but its target is disabled, so it cannot be dragged
        // twice; its caption shows, Exchange reads Tender, and saving is switched off until the
        // exchange ends.
        QVERIFY(!window->Board().HitTarget(8)->isEnabled());
        auto* caption = qobject_cast<QLabel*>(window->Controls().ControlWidget(Control::HeldPrisonerCaption, heldSlot));
        QVERIFY(caption->isVisible());
        QCOMPARE(caption->text(), QStringLiteral("Blue\n4 point(s)"));
        auto* exch = qobject_cast<QPushButton*>(window->Controls().ControlWidget(Control::ExchangeButton));
        QCOMPARE(exch->text(), QStringLiteral("Tender"));
        QVERIFY(exch->isEnabled());
        QVERIFY(window->Controls().PromptShown().startsWith("You are tendering prisoners for exchange.  "));
        QVERIFY(!window->Controls().MenuAction(Control::SaveGameItem)->isEnabled());

        // Cancel gives the prisoner back to the player's hand.
        ClickControl(*window, Control::ExchangeCancelButton);
        QCOMPARE(window->Controls().PromptShown(), QStringLiteral("You canceled the exchange, it is your move."));
        QVERIFY(window->Board().HitTarget(8)->isEnabled());
        QVERIFY(window->Board().HitTarget(8)->isVisible());
        QVERIFY(!caption->isVisible());
        QVERIFY(!exch->isEnabled());
        QVERIFY(catcher.Texts.isEmpty());
    }

    // A drop on the information booth shows no message box but opens the "Vortana Information"
    // window. The piece goes back to its place and stays the active piece.
    void pieceDroppedOnTheBoothGoesBackQuietly() {
        MessageCatcher catcher;
        const Places before = PlacesOf(20);
        const TwipRect booth = layout::InfoBooth;
        Gesture(*window, 20).DragTo(SurfacePoint(*window, booth.Left + 800, booth.Top + 800)).Release();
        QVERIFY(catcher.Texts.isEmpty());
        QCOMPARE(catcher.Windows, QStringList{"Vortana Information"});
        QCOMPARE(window->State().Move.ActivePiece, 16);  // the Black Blue Mask
        QCOMPARE(PlacesOf(20), before);
    }

    // The history's last row is edited by hand so that more prisoners are held than the held row
    // can draw.
    void aSeventhPrisonerIsNotDrawn() {
        Game& game = window->GameFlow();
        LoadDemoGame(game);
        GameState& s = game.State();
        // Black holds seven White pieces.
        Position& row = s.GameHistory.back();
        const int captured[] = {5, 6, 7, 9, 10, 11, 12, 8};
        int order = 0;
        // Each listed piece is taken off the board with no height and an unchanged move type;
        // Prisoner records its capture order 1, 2, 3 and so on.
        for (int p : captured) {
            row[p].Square = OffBoard;
            row[p].Height = 0;
            row[p].Prisoner = std::int16_t(++order);
            row[p].MoveType = MoveUnchanged;
        }
        // The hand edit does not redraw anything by itself, so the review drawing is run again on
        // the edited row.
        game.Flows().Review.DrawReview();
        auto* extra = qobject_cast<QLabel*>(window->Controls().ControlWidget(Control::HeldExtraCaptures));
        QCOMPARE(extra->text(), QStringLiteral("More than 6 captured!"));
        QVERIFY(extra->isVisible());
        int inHeldRow = 0;
        for (int slot = 1; slot <= 32; ++slot) {
            const PieceSprite& sprite = window->Board().FaceSprites()(slot);
            if (sprite.OnScreen() && sprite.Top() == layout::HeldSlot(1).Top) ++inHeldRow;
        }
        // Only six sprites are drawn in the held row; the extra caption stands for the rest.
        QCOMPARE(inHeldRow, 6);
    }

    // Switching between two rows must move the Ace each time, not only on the first drawing.
    void redrawingAnotherRowMovesEverySprite() {
        Game& game = window->GameFlow();
        LoadDemoGame(game);
        QCoreApplication::processEvents();
        GameState& s = game.State();
        const int last = LastRow(s.GameHistory);
        // Black's Ace-topped unit stands on square 2 before its capture and on
        // square 6 after it; each drawing puts it where its row has it.
        for (int round = 0; round < 3; ++round) {
            for (const auto& [row, square, level] : {std::tuple{last - 1, 2, 3}, std::tuple{last, 6, 4}}) {
                // The view codes of the row are set before it is drawn, as DrawPosition reads the
                // history row by row.
                SetViewCodes(s.GameHistory, row, s.Sides());
                game.Context().DrawPosition(s.GameHistory, row);
                // repaint paints at once, so the checks see the drawing of this row and not one
                // still pending.
                window->repaint();
                const PieceSprite& ace = window->Board().FaceSprites()(17);
                QVERIFY(ace.OnScreen());
                // Rows of squares alternate between the two offsets: square 2 gives 2 / 4 % 2 ==
                // 0, so +67, and square 6 gives 6 / 4 % 2 == 1, so +200.
                QCOMPARE(ace.Left(), layout::SquareRect(square).Left + (square / 4 % 2 == 1 ? 200 : 67));
                // The Ace tops its stack of `level` pieces.
                QCOMPARE(ace.Top(), layout::SquareRect(square).Top + layout::StackBaseTop -
                                        (level - 1) * layout::StackLevelStep(level));
            }
        }
    }

    // Stacks of every height, on a plain row and on a staggered one: every
    // piece lies inside its square, each level above the one below it, and
    // the player holds the top piece where it is drawn.
    void tallStacksStayInsideTheirSquare() {
        // Black and White in turn under Black's Ace.
        const int under[PieceCount - 1] = {21, 9, 22, 10, 23, 11, 24, 12, 14, 1, 15, 2,
                                           16, 3, 17, 4,  18, 5,  19, 6,  20, 7, 8};
        // Heights run from 1 up to every piece in one stack. under has PieceCount - 1 entries, and
        // index level - 1 only serves levels below the top, so the largest index is PieceCount -
        // 2.
        for (int height = 1; height <= PieceCount; ++height) {
            // Squares 0 and 13 are in plain rows and square 4 in a staggered one, by the square /
            // 4 % 2 rule above.
            for (int square : {0, 4, 13}) {
                PositionDrawing d;
                for (int level = 1; level <= height; ++level) {
                    // The top level is always piece 13 red side up, the only draggable and face-up
                    // piece; every piece below shows its hidden face.
                    const int piece = level == height ? 13 : under[level - 1];
                    PieceDrawing& pd = d.Pieces[std::size_t(piece)];
                    pd.Place = PiecePlace::Board;
                    pd.Square = square;
                    pd.Level = level;
                    pd.Face = level == height ? Face::Red : StartFace(piece);
                    pd.HiddenFace = level != height;
                    pd.Draggable = level == height;
                }
                window->Board().DrawPosition(d);
                const TwipRect inside = layout::SquareRect(square);
                // Starts just below the square, so level 1 only has to lie inside it and each
                // level after that must start higher than the one before.
                int above = inside.Bottom() + 1;
                for (int level = 1; level <= height; ++level) {
                    // Scans every piece for the one this drawing placed at this level.
                    int piece = 0;
                    for (int p = 1; p <= PieceCount; ++p)
                        if (d.Pieces[std::size_t(p)].Level == level) piece = p;
                    const PieceDrawing& pd = d.Pieces[std::size_t(piece)];
                    const int slot = DisplaySlot(piece, pd.Face);
                    // Pieces below the top are read from the hidden sprites, the top one from the
                    // face sprites, as drawn.
                    const PieceSprite& sprite =
                        pd.HiddenFace ? window->Board().HiddenSprites()(slot) : window->Board().FaceSprites()(slot);
                    const TwipRect r = sprite.Place();
                    const QString where =
                        QStringLiteral("height %1, square %2, level %3").arg(height).arg(square).arg(level);
                    QVERIFY2(sprite.OnScreen(), qPrintable(where));
                    QVERIFY2(r.Left >= inside.Left && r.Right() <= inside.Right() && r.Top >= inside.Top &&
                                 r.Bottom() <= inside.Bottom(),
                             qPrintable(where));
                    // A strictly smaller Top is required at each level, so two levels drawn at the
                    // same height fail here.
                    QVERIFY2(r.Top < above, qPrintable(where));
                    above = r.Top;
                }
                // The top piece's label must lie on its sprite by the layout's label offsets, so
                // the pointer that grabs the label grabs the piece where it is seen.
                const int top = DisplaySlot(13, Face::Red);
                const TwipRect ace = window->Board().FaceSprites()(top).Place();
                QCOMPARE(window->Board().LabelPlace(top),
                         QPoint(ace.Left + layout::LabelOffsetX, ace.Top + layout::LabelOffsetY));
            }
        }
    }
};

QTEST_MAIN(GestureTest)
#include "ui_gestures.moc"
