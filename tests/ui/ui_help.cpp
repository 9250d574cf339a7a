// Help through the real main window: the information window opened from the
// Help menu, the info booth, its "?" and by dropping pieces on the booth (the
// reach map checked against move generation), the order form, the Help
// menu's boxes, and View > Show Legal Moves tinting the board while a piece
// is dragged.

#include <QAction>
#include <QLineEdit>
#include <QSettings>
#include <QTest>
#include <algorithm>
#include <set>

#include "DemoPosition.h"
#include "UiTestSupport.h"
#include "play/ExampleCommentary.h"
#include "play/HelpTexts.h"
#include "records/ExampleGame.h"
#include "tests/ui_info/ExpectedReachMap.h"
#include "ui/dialogs/DialogSupport.h"
#include "ui/info/InfoTexts.h"

using namespace vortana;
using namespace vortana::ui;
using namespace vortana::ui::test;

namespace {

// Where the drop of `piece` would make a half-move, from move generation of
// the working position: the results that keep the face the piece shows, as
// the board drop takes them.
ReachMap LegalFromGeneration(const GameState& s, int piece) {
    VortanaEngine engine;
    PositionArray list;
    // Generation is asked for this one piece only, as both the first and the last piece of the
    // range, with the last history row passed beside the working position.
    engine.GenerateMoves(s.WorkingPosition, list, piece, piece, GenerationMode::MovesOnly, s.GameHistory.back());
    ReachMap expected{};
    // Row 0 of the list is skipped; rows 1 to LastRow(list) each hold one generated result, and
    // the piece's record in that row says where it ends up.
    for (int r = 1; r <= LastRow(list); ++r) {
        const PieceRecord& at = list[std::size_t(r)][piece];
        // A result that leaves the piece off the board marks no square.
        if (!at.OnBoard()) continue;
        ReachMark& mark = expected[std::size_t(at.Square)];
        // An onboarding result marks Move before the face check below, so it counts whatever face
        // the piece shows after it.
        if (at.MoveType == MoveOnboarded) mark = ReachMark::Move;
        // Any other result counts only when the piece keeps the weapon it has in the working
        // position; results that turn it to another face are skipped.
        if (at.Weapon != s.WorkingPosition[piece].Weapon) continue;
        // Capture outranks a plain move on the same square. If a square is reached first by
        // MoveMoved and then by MoveCaptureTop, it ends as Capture. In the reverse order, the
        // check on the next line keeps it Capture.
        if (at.MoveType == MoveCaptureTop) mark = ReachMark::Capture;
        if (at.MoveType == MoveMoved && mark != ReachMark::Capture) mark = ReachMark::Move;
    }
    return expected;
}

// The centre of the booth's twip rectangle, mapped to surface pixels, is the point that pieces are
// dragged to.
QPoint BoothPoint(const MainWindow& window) {
    const TwipRect booth = layout::InfoBooth;
    return SurfacePoint(window, booth.Left + booth.Width / 2.0, booth.Top + booth.Height / 2.0);
}

// Watches the information window until its page has played to the end
// (quickly), then keeps what it shows.
struct InfoSeen {
    // Text holds the manual text of the last page kept, Map holds the stage's colour for each
    // square, and Pages counts the pages accepted.
    QString Text;
    std::array<Rgb, SquareCount> Map{};
    int Pages = 0;

    // The lambda captures this, so the InfoSeen must outlive the catcher that calls it. It returns
    // false and keeps nothing while the page is still animating or no page has finished; it
    // returns true once it has copied the text and the map.
    std::function<bool(InfoWindow&)> Inspector() {
        return [this](InfoWindow& w) {
            // Speed 0 is set on every call, not once, so the page plays quickly from whichever
            // call comes first.
            w.Animations().SetSpeed(0);
            if (w.Animations().Animating() || w.Animations().Finished() == 0) return false;
            Text = w.ManualText();
            for (int k = 0; k < SquareCount; ++k) Map[std::size_t(k)] = w.Animations().Stage().Map[std::size_t(k)];
            ++Pages;
            return true;
        };
    }
};

}  // namespace

class HelpTest : public QObject {
    Q_OBJECT

private:
    // The window is built fresh in init and destroyed in cleanup, so no test sees another's state.
    std::unique_ptr<MainWindow> window;

    // The Black Ace and Blue are on the board again.
    bool BoardDrawn() {
        // The face sprite is looked up by the piece's current weapon, because each face of a piece
        // has its own display slot.
        const Position& working = window->State().WorkingPosition;
        return window->Board().FaceSprites()(DisplaySlot(13, working[13].Weapon)).OnScreen() &&
               window->Board().FaceSprites()(DisplaySlot(20, working[20].Weapon)).OnScreen();
    }

private slots:
    void init() {
        // Removing the stored choice before the window is built makes every test start with Show
        // Legal Moves off; withShowLegalMovesOffNothingIsTinted and theChoiceIsKeptForTheNextRun
        // depend on this.
        QSettings().remove(QStringLiteral("View/ShowLegalMoves"));
        window = std::make_unique<MainWindow>();
        ShowAndActivate(*window);
        LoadDemoGameBlackToMove(window->GameFlow());
    }
    void cleanup() { window.reset(); }

    void theGeneralPageFromTheMenuTheBoothAndTheQuestionMark() {
        // Each of the three ways must open exactly one information window with the welcome page
        // and no message box.
        const std::pair<const char*, std::function<void()>> ways[] = {
            {"Help > Info", [&] { window->Controls().MenuAction(Control::InfoItem)->trigger(); }},
            {"the booth",
             [&] { QTest::mouseClick(window->Controls().ControlWidget(Control::InfoBooth), Qt::LeftButton); }},
            {"the question mark",
             [&] { QTest::mouseClick(window->Controls().ControlWidget(Control::BoothQuestionMark), Qt::LeftButton); }},
        };
        for (const auto& [name, open] : ways) {
            MessageCatcher catcher;
            InfoSeen seen;
            catcher.InspectInfo = seen.Inspector();
            window->Surface()->SetSquareColour(0, Qt::black);  // a smudge the redraw must wipe
            open();
            QCOMPARE(catcher.Windows, QStringList{"Vortana Information"});
            QVERIFY2(catcher.Texts.isEmpty(), name);
            QCOMPARE(seen.Text, DisplayText(WelcomeText()));
            // The board is drawn again once the window is closed.
            QVERIFY2(window->Surface()->SquareColour(0) != QColor(Qt::black), name);
            QVERIFY(BoardDrawn());
            // Input must be ready again once the window has been closed.
            QVERIFY(window->State().Shown.InputReady);
        }
    }

    void droppingABoardPieceMapsItsReach() {
        const GameState& s = window->State();
        // Pieces 13, 15 and 20 stand on the board in the demo position; the reserve piece 14 is
        // tested separately.
        for (int piece : {13, 15, 20}) {
            MessageCatcher catcher;
            InfoSeen seen;
            catcher.InspectInfo = seen.Inspector();
            const int slot = DisplaySlot(piece, s.WorkingPosition[piece].Weapon);
            // The sprite's place before the drag is kept, so the check at the end can show that
            // the drop put the piece back.
            const TwipRect before = window->Board().FaceSprites()(slot).Place();
            Gesture(*window, slot).DragTo(BoothPoint(*window)).Release();
            QCOMPARE(catcher.Windows, QStringList{"Vortana Information"});
            QVERIFY(catcher.Texts.isEmpty());
            QVERIFY(seen.Text.startsWith("You dragged " + QString::fromStdString(PieceName(piece)) +
                                         " to the info booth."));
            const Position& row = s.GameHistory.back();
            // The last history row is passed as both positions, so the map is checked against the
            // position the window shows.
            const auto expected = ExpectedReachMap(row, row, piece);
            // Every Move or Capture square is counted, and each piece must reach at least one
            // square.
            int reached = 0;
            for (int k = 0; k < SquareCount; ++k) {
                QVERIFY2(seen.Map[std::size_t(k)] == expected[std::size_t(k)],
                         qPrintable(QStringLiteral("piece %1, square %2").arg(piece).arg(k)));
                reached +=
                    seen.Map[std::size_t(k)] == MapColour::Move || seen.Map[std::size_t(k)] == MapColour::Capture;
            }
            QVERIFY2(reached > 0, qPrintable(QString::number(piece)));
            // The piece's own square may show either Start or Capture; both are accepted.
            QVERIFY(seen.Map[std::size_t(row[piece].Square)] == MapColour::Start ||
                    seen.Map[std::size_t(row[piece].Square)] == MapColour::Capture);
            // The Ace on its three-stack can capture.
            if (piece == 13) QVERIFY(std::count(seen.Map.begin(), seen.Map.end(), MapColour::Capture) > 0);
            // The piece is back where it stood.
            QCOMPARE(window->Board().FaceSprites()(slot).Place(), before);
        }
    }

    // Piece 14 is in the reserve, so dropping it describes the piece and leaves every square of
    // the map Empty.
    void droppingAReservePieceDescribesIt() {
        MessageCatcher catcher;
        InfoSeen seen;
        catcher.InspectInfo = seen.Inspector();
        Gesture(*window, DisplaySlot(14, window->State().WorkingPosition[14].Weapon))
            .DragTo(BoothPoint(*window))
            .Release();
        QCOMPARE(catcher.Windows, QStringList{"Vortana Information"});
        QVERIFY2(seen.Text.startsWith("The Black 'Twister' was dragged to the info box.  Prisoner Exchange point "
                                      "value = 15"),
                 qPrintable(seen.Text));
        for (const Rgb& colour : seen.Map) QVERIFY(colour == MapColour::Empty);
    }

    // The menu item and the button each open the same window, so its title is caught twice.
    void theOrderFormFromTheMenuAndTheButton() {
        MessageCatcher catcher;
        window->Controls().MenuAction(Control::OrderingItem)->trigger();
        ClickControl(*window, Control::OrderButton);
        QCOMPARE(catcher.Windows,
                 (QStringList{"How To Order a Real Vortana Game Set", "How To Order a Real Vortana Game Set"}));
        QVERIFY(catcher.Texts.isEmpty());
        QVERIFY(BoardDrawn());
    }

    void theHelpMenuBoxes() {
        MessageCatcher catcher;
        // Each item must be enabled before it is triggered, and each adds one box, in this order,
        // to the texts compared below.
        for (Control c : {Control::FlippingPiecesItem, Control::DevelopmentItem, Control::AboutItem}) {
            QVERIFY2(window->Controls().MenuAction(c)->isEnabled(), ControlName(c));
            window->Controls().MenuAction(c)->trigger();
        }
        QCOMPARE(catcher.Texts, (QStringList{DisplayText(FlippingPiecesText()), DisplayText(DevelopmentText()),
                                             DisplayText(AboutText())}));
        QCOMPARE(catcher.Titles, (QStringList{"Virtual Vortana", "Virtual Vortana", "Virtual Vortana"}));
        QVERIFY(catcher.Texts[0].contains("almost always best"));
    }

    void theExampleGameFromTheHelpMenu() {
        MessageCatcher catcher;
        // The catcher answers the question of which side to view from with Black.
        catcher.ReviewSide = Side::Black;
        QAction* item = window->Controls().MenuAction(Control::ExampleGameItem);
        QVERIFY(item->isEnabled());
        window->GameFlow().State().Saving.GameSaved = true;
        item->trigger();
        QCOMPARE(catcher.Texts,
                 QStringList{"This is a review of Example Game 1 and \nyou are viewing it from Black's perspective."});
        QCOMPARE(window->Controls().PromptShown(), DisplayText(ExampleCommentary(1)));
        auto* row = qobject_cast<QLineEdit*>(window->Controls().ControlWidget(Control::ShownRowBox));
        QCOMPARE(row->text(), QStringLiteral("1"));
        // The game starts at row 1 and takes one forward click per row, so the box must read 15
        // after the last click.
        for (int r = 2; r <= ExampleGameRows; ++r) ClickControl(*window, Control::ForwardButton);
        QCOMPARE(row->text(), QStringLiteral("15"));
        QVERIFY(window->Controls().PromptShown().startsWith("BLACK WINS ON 15TH MOVE!!!"));
        // Black's six-stack stands on the board: six black discs on one square.
        const Position& last = window->State().GameHistory[ExampleGameRows];
        // Pieces 13 to 24 are Black's. Counting them per square, max_element picks the first
        // square with the most, and that square must hold six.
        std::array<int, SquareCount> black{};
        for (int p = 13; p <= 24; ++p)
            if (last[p].OnBoard()) ++black[std::size_t(last[p].Square)];
        const int square = int(std::max_element(black.begin(), black.end()) - black.begin());
        QCOMPARE(black[std::size_t(square)], 6);
        // Each of them is drawn, one above the other, in that square's column.
        const PositionDrawing& drawing = window->GameFlow().Context().LastDrawing();
        // The left edge of every sprite in the stack is collected; a single distinct value means
        // they all share one column.
        std::set<int> lefts;
        for (int p = 13; p <= 24; ++p) {
            if (last[p].Square != square) continue;
            const PieceDrawing& d = drawing.Pieces[std::size_t(p)];
            QCOMPARE(d.Place, PiecePlace::Board);
            // A piece drawn with its face hidden is looked up among the hidden sprites, otherwise
            // among the face sprites, each by the slot of the face the drawing records.
            const PieceSprite& sprite = (d.HiddenFace ? window->Board().HiddenSprites()
                                                      : window->Board().FaceSprites())(DisplaySlot(p, d.Face));
            QVERIFY(sprite.OnScreen());
            lefts.insert(sprite.Left());
            const TwipRect column = layout::SquareRect(square);
            QVERIFY(sprite.Left() > column.Left && sprite.Left() < column.Right());
        }
        QCOMPARE(int(lefts.size()), 1);
        // Review mode takes no move.
        QVERIFY(!window->Controls().ControlWidget(Control::ComputerMoveButton)->isEnabled());
        QVERIFY(catcher.Windows.isEmpty());
    }

    void legalMovesAreTintedWhileAPieceIsDragged() {
        // The item must start checkable, enabled and unchecked, which init guarantees by removing
        // the stored setting.
        QAction* item = window->Controls().MenuAction(Control::ShowLegalMovesItem);
        QVERIFY(item->isCheckable());
        QVERIFY(item->isEnabled());
        QVERIFY(!item->isChecked());
        item->trigger();
        QVERIFY(item->isChecked());
        QVERIFY(window->State().Shown.LegalMovesShown);

        const GameState& s = window->State();
        int captures = 0;
        // Pieces 13, 15 and 20 come from the board and 14 from the reserve, so both kinds of drag
        // are tinted.
        for (int piece : {13, 15, 20, 14}) {
            const int slot = DisplaySlot(piece, s.WorkingPosition[piece].Weapon);
            const ReachMap expected = LegalFromGeneration(s, piece);
            // Each piece must reach at least one square, or the tint comparison below would prove
            // nothing.
            QVERIFY(std::count(expected.begin(), expected.end(), ReachMark::None) < SquareCount);
            Gesture drag(*window, slot);
            drag.DragTo(SquarePoint(*window, 10));
            // While the drag is held over square 10, the outline follows it.
            QCOMPARE(window->Surface()->Outline(), 10);
            for (int k = 0; k < SquareCount; ++k) {
                QVERIFY2(window->Surface()->LegalMark(k) == expected[std::size_t(k)],
                         qPrintable(QStringLiteral("piece %1, square %2").arg(piece).arg(k)));
                captures += expected[std::size_t(k)] == ReachMark::Capture;
            }
            // A tinted square is painted in its tint over its colour.
            const int tinted =
                int(std::find_if(expected.begin(), expected.end(), [](ReachMark m) { return m != ReachMark::None; }) -
                    expected.begin());
            const QImage shot = window->Surface()->grab().toImage();
            const TwipRect square = layout::SquareRect(tinted);
            // The point is the middle column at 30% of the square's height, scaled by the device
            // pixel ratio to the picture's own pixels.
            const QPoint inside =
                (SurfacePoint(*window, square.Left + square.Width * 0.5, square.Top + square.Height * 0.3) *
                 shot.devicePixelRatio());
            QVERIFY(QColor(shot.pixel(inside)) != window->Surface()->SquareColour(tinted));
            // Let go beside the board: the piece goes back, the tints go away.
            drag.DragTo(QPoint(2, 2)).Release();
            for (int k = 0; k < SquareCount; ++k) QCOMPARE(window->Surface()->LegalMark(k), ReachMark::None);
            // After the release the outline is 16, the value SquareAt gives for points outside the
            // board.
            QCOMPARE(window->Surface()->Outline(), 16);
        }
        // Over all four pieces, at least one square must be a capture, so the Capture tint is
        // compared too.
        QVERIFY(captures > 0);
    }

    void withShowLegalMovesOffNothingIsTinted() {
        // This relies on init having removed the stored choice.
        QVERIFY(!window->Controls().MenuAction(Control::ShowLegalMovesItem)->isChecked());
        const QImage before = window->Surface()->grab().toImage();
        const GameState& s = window->State();
        for (int piece : {13, 14}) {
            Gesture drag(*window, DisplaySlot(piece, s.WorkingPosition[piece].Weapon));
            drag.DragTo(SquarePoint(*window, 10));
            for (int k = 0; k < SquareCount; ++k) QCOMPARE(window->Surface()->LegalMark(k), ReachMark::None);
            // Every square away from the dragged piece looks as it did.
            const QImage during = window->Surface()->grab().toImage();
            for (int k : {1, 4, 7, 8, 11}) {
                const TwipRect r = layout::SquareRect(k);
                // Each sampled point lies 40 twips inside the square's top left corner, scaled to
                // the picture's pixels.
                const QPoint p = SurfacePoint(*window, r.Left + 40, r.Top + 40) * during.devicePixelRatio();
                QCOMPARE(during.pixel(p), before.pixel(p));
            }
            drag.DragTo(QPoint(2, 2)).Release();
        }
    }

    void theChoiceIsKeptForTheNextRun() {
        // The first trigger turns the option on; destroying the window before the next one is
        // built means the new window reads the choice from settings.
        window->Controls().MenuAction(Control::ShowLegalMovesItem)->trigger();
        window.reset();
        MainWindow next;
        ShowAndActivate(next);
        QVERIFY(next.Controls().MenuAction(Control::ShowLegalMovesItem)->isChecked());
        QVERIFY(next.State().Shown.LegalMovesShown);
        next.Controls().MenuAction(Control::ShowLegalMovesItem)->trigger();
        QVERIFY(!next.Controls().MenuAction(Control::ShowLegalMovesItem)->isChecked());
        // Turning the option off again also stores false.
        QCOMPARE(QSettings().value(QStringLiteral("View/ShowLegalMoves")).toBool(), false);
    }

    void aClickWhileTheGameTakesNoInputChangesNothing() {
        QAction* item = window->Controls().MenuAction(Control::ShowLegalMovesItem);
        // With input not ready, the toggle, the Info item, the booth and About must all leave
        // everything unchanged.
        window->GameFlow().State().Shown.InputReady = false;
        item->trigger();
        QVERIFY(!item->isChecked());
        QVERIFY(!window->State().Shown.LegalMovesShown);
        MessageCatcher catcher;
        window->Controls().MenuAction(Control::InfoItem)->trigger();
        QTest::mouseClick(window->Controls().ControlWidget(Control::InfoBooth), Qt::LeftButton);
        window->Controls().MenuAction(Control::AboutItem)->trigger();
        // Queued events are processed first, so any window they would open is caught before the
        // check.
        QCoreApplication::processEvents();
        QVERIFY(catcher.Windows.isEmpty());
        QVERIFY(catcher.Texts.isEmpty());
        window->GameFlow().State().Shown.InputReady = true;
    }
};

QTEST_MAIN(HelpTest)
#include "ui_help.moc"
