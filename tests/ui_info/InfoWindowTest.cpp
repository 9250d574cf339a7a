// The information window on the screen: its pages, its animations played by
// the timer to their ends, a click during one that stops it and starts its
// own page, closing in the middle of one, and the reach map of a dropped piece against
// move generation.

#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QtTest>
#include <memory>

#include "engine/VortanaEngine.h"
#include "records/ExampleGame.h"
#include "records/GameRecord.h"
#include "tests/ui_dialogs/UiDialogSupport.h"
#include "tests/ui_info/ExpectedReachMap.h"
#include "ui/dialogs/DialogSupport.h"
#include "ui/info/InfoWindow.h"
#include "ui/info/OrderForm.h"
#include "ui/info/StageView.h"

using namespace vortana;
using namespace vortana::ui;

namespace {

// InfoWindow multiplies InfoLayout's client width and height by this factor to size itself, as
// OpensAtTheOpenersScaleAndLaysOutCleanly checks with other factors.
constexpr double Scale = 1.0 / 15;
// Patience caps WaitForStill's polling, so an animation that never stops fails the check instead
// of hanging the run.
constexpr int Patience = 20000;  // ms an animation may take at full speed in a slow build

// Speed is set before `show`. Tests pass the default 0 when they want animations to run out
// quickly, and 1 when they need them to play in real time. The unique_ptr lets a test destroy the
// window whenever it chooses, including in the middle of an animation.
std::unique_ptr<InfoWindow> Open(const InfoPage& request, double speed = 0) {
    auto window = std::make_unique<InfoWindow>(request, Scale);
    window->Animations().SetSpeed(speed);
    window->show();
    return window;
}

// `qWait(1)` processes events between checks, which lets the animation timer fire. The result is
// false only when the window is still animating after Patience milliseconds.
bool WaitForStill(InfoWindow& w) {
    QElapsedTimer t;
    t.start();
    while (w.Animations().Animating() && t.elapsed() < Patience) QTest::qWait(1);
    return !w.Animations().Animating();
}

// The static local reads the example record once, on the first call, and every later test reuses
// it. `History[n]` is the position at row n.
const GameRecord& ExampleGame() {
    static const GameRecord record = ReadGameRecord(ExampleGameRecord(), GameType::Computer, GamePhase::NewGame);
    return record;
}

}  // namespace

class InfoWindowTest : public QObject {
    Q_OBJECT

private slots:
    // A freshly opened window plays exactly one animation, the welcome hop, so `Finished` must be
    // 1 once it is still. The text is compared in its displayed form through DisplayText, not as
    // the raw string.
    void OpensOnTheWelcomeAndItsHop() {
        auto w = Open(InfoPage{});
        QCOMPARE(w->windowTitle(), QStringLiteral("Vortana Information"));
        QVERIFY(WaitForStill(*w));
        QCOMPARE(w->Animations().Finished(), 1);
        QCOMPARE(w->ManualText(), DisplayText(WelcomeText()));
        // Three white pieces went from the second square to the third.
        int onThird = 0;
        // Each shown piece must be White and stand in column 2, counting columns from zero (the
        // third square). Exactly three pieces may be shown.
        for (const StagePiece& p : w->Animations().Stage().Pieces) {
            if (!p.Shown) continue;
            QVERIFY(IsWhitePiece(p.Piece));
            QCOMPARE(p.Column, 2);
            ++onThird;
        }
        QCOMPARE(onThird, 3);
    }

    // For each of the nine topics, the button's caption must match TopicCaption, and after a click
    // its text must appear. The stage switches to monospace only for the official rules.
    void EveryTopicButtonFillsTheText() {
        auto w = Open(InfoPage{});
        QVERIFY(WaitForStill(*w));
        const InfoTopic topics[] = {InfoTopic::ReadFirst,        InfoTopic::HowToStart, InfoTopic::Object,
                                    InfoTopic::Pieces,           InfoTopic::Movement,   InfoTopic::Onboarding,
                                    InfoTopic::PrisonerExchange, InfoTopic::Strategy,   InfoTopic::OfficialRules};
        for (InfoTopic topic : topics) {
            QPushButton* button = w->TopicButton(topic);
            QVERIFY(button);
            QCOMPARE(button->text(), QString::fromStdString(TopicCaption(topic)));
            QTest::mouseClick(button, Qt::LeftButton);
            QVERIFY(WaitForStill(*w));
            QCOMPARE(w->ManualText(), DisplayText(TopicText(topic)));
            QCOMPARE(w->Animations().Stage().Monospace, topic == InfoTopic::OfficialRules);
            QVERIFY2(w->ManualText().size() > 400, qPrintable(button->text()));
        }
        // Game Piece without a dropped piece explains how to get one.
        QTest::mouseClick(w->GamePieceButton(), Qt::LeftButton);
        QVERIFY(WaitForStill(*w));
        QCOMPARE(w->ManualText(), DisplayText(GamePieceHint()));
        for (const StagePiece& p : w->Animations().Stage().Pieces) QVERIFY(!p.Shown);
    }

    // The same checks run at full size, three quarters and the minimum size. The `qWait(1)` after
    // each resize lets the new size take effect before the text is laid out again.
    void WrappedTextKeepsNamesWithTheirPointsAndIndentsListItems() {
        auto w = Open(InfoPage{});
        QVERIFY(WaitForStill(*w));
        const QSize full = w->size();
        for (const QSize size : {full, full * 3 / 4, w->minimumSize()}) {
            w->resize(size);
            QTest::qWait(1);
            // Prisoner Exchange: a piece's name and its points never part.
            QTest::mouseClick(w->TopicButton(InfoTopic::PrisonerExchange), Qt::LeftButton);
            QVERIFY(WaitForStill(*w));
            int pairs = 0;
            for (QTextBlock b = w->ManualDocument()->begin(); b.isValid(); b = b.next()) {
                const QString text = b.text();
                for (const QString& pair :
                     {QStringLiteral("Ace 21"), QStringLiteral("Twister 15"), QStringLiteral("Red Mask 10"),
                      QStringLiteral("Blue Mask 8"), QStringLiteral("Red 5"), QStringLiteral("Blue 4"),
                      QStringLiteral("Mute 1")}) {
                    // The displayed text holds each name joined to its points by QChar::Nbsp, so
                    // the pair is searched in that form. Each search resumes one character past
                    // the previous match, so every occurrence is counted.
                    QString bound = pair;
                    bound.replace(QChar(' '), QChar::Nbsp);
                    for (qsizetype at = text.indexOf(bound); at >= 0; at = text.indexOf(bound, at + 1)) {
                        const QTextLayout* layout = b.layout();
                        // The first and last character of a pair must fall on the same layout
                        // line. Seven matches in total are required across the document.
                        QCOMPARE(layout->lineForTextPosition(int(at)).lineNumber(),
                                 layout->lineForTextPosition(int(at + bound.size() - 1)).lineNumber());
                        ++pairs;
                    }
                }
            }
            QVERIFY(pairs >= 7);
            if (size == w->minimumSize()) vortana::testing::SaveDialogShot(*w, "info-prisoner-exchange-narrow.png");
            // Movement/Capture: a numbered line that wraps goes on under its words, not under its number.
            QTest::mouseClick(w->TopicButton(InfoTopic::Movement), Qt::LeftButton);
            QVERIFY(WaitForStill(*w));
            int wrappedItems = 0;
            for (QTextBlock b = w->ManualDocument()->begin(); b.isValid(); b = b.next()) {
                const QString text = b.text();
                // A block qualifies only if it begins with spaces, a number, more spaces and a
                // non-space character; anything else gives -1. Blocks laid out on a single line
                // are skipped.
                const qsizetype number = text.indexOf(QRegularExpression(QStringLiteral("^ +\\d+ +\\S")));
                if (number != 0 || b.layout()->lineCount() < 2) continue;
                // For "  2  Capture...", `words` is the index of 'C'. Every wrapped line must
                // start within a pixel of that letter's x on the first line, not under the "2".
                const qsizetype words = text.indexOf(QRegularExpression(QStringLiteral("[A-Za-z]")));
                const QTextLine first = b.layout()->lineAt(0);
                const qreal wordsAt = first.cursorToX(int(words));
                for (int i = 1; i < b.layout()->lineCount(); ++i)
                    QVERIFY2(std::abs(b.layout()->lineAt(i).x() - wordsAt) <= 1.0, qPrintable(text));
                ++wrappedItems;
            }
            // At least one qualifying block must wrap at the narrowest size; otherwise the indent
            // check above would pass without testing anything.
            if (size == w->minimumSize()) {
                QVERIFY2(wrappedItems > 0, "no numbered line wrapped in the narrowest box");
                vortana::testing::SaveDialogShot(*w, "info-movement-narrow.png");
            }
        }
    }

    // Every click must start an animation at once and must raise `Finished` by exactly one. The
    // stage must then equal that animation's own End, and the text must begin with its title.
    void EachOfTheSixteenAnimationsRunsToItsEnd() {
        auto w = Open(InfoPage{});
        QVERIFY(WaitForStill(*w));
        int finished = w->Animations().Finished();
        for (int n = 1; n <= NumberedAnimations; ++n) {
            QTest::mouseClick(w->AnimationButton(n), Qt::LeftButton);
            QVERIFY(w->Animations().Animating());
            QVERIFY(WaitForStill(*w));
            QCOMPARE(w->Animations().Finished(), ++finished);
            QVERIFY2(w->Animations().Stage() == NumberedAnimation(n).End, qPrintable(QString::number(n)));
            QVERIFY(w->ManualText().startsWith(QString::fromStdString(AnimationTitle(n))));
        }
        // The four marker squares must behave like the numbered buttons, ending on their marker
        // animation's End state.
        for (Marker m : {Marker::Blue, Marker::Red, Marker::Twister, Marker::Blank}) {
            QTest::mouseClick(w->MarkerSquare(m), Qt::LeftButton);
            QVERIFY(w->Animations().Animating());
            QVERIFY(WaitForStill(*w));
            QCOMPARE(w->Animations().Finished(), ++finished);
            QVERIFY(w->Animations().Stage() == MarkerAnimation(m).End);
        }
    }

    // At speed 1 the animations are still running when each 50 ms wait ends, so every click below
    // lands in the middle of one.
    void AClickDuringAnAnimationStopsItAndStartsTheNewPage() {
        auto w = Open(InfoPage{});
        QVERIFY(WaitForStill(*w));
        QCOMPARE(w->Animations().Finished(), 1);
        // Real time: each of these runs for seconds.
        w->Animations().SetSpeed(1);
        QTest::mouseClick(w->AnimationButton(1), Qt::LeftButton);
        QVERIFY(w->Animations().Animating());
        QTest::qWait(50);
        // Every button still takes a click, which is obeyed at once.
        QTest::mouseClick(w->AnimationButton(7), Qt::LeftButton);
        QVERIFY(w->ManualText().startsWith(QString::fromStdString(AnimationTitle(7))));
        QVERIFY(w->Animations().Animating());
        QCOMPARE(w->Animations().Finished(), 1);  // the first was stopped, not finished
        QTest::qWait(50);
        QTest::mouseClick(w->TopicButton(InfoTopic::Strategy), Qt::LeftButton);
        QCOMPARE(w->ManualText(), DisplayText(TopicText(InfoTopic::Strategy)));
        // This snapshot is taken before the red-marker animation, so the comparison below admits
        // only one more completion, the animation started by button 12.
        const int finished = w->Animations().Finished();
        QTest::mouseClick(w->MarkerSquare(Marker::Red), Qt::LeftButton);
        QVERIFY(w->Animations().Animating());
        QTest::qWait(50);
        QTest::mouseClick(w->AnimationButton(12), Qt::LeftButton);
        QVERIFY(w->Animations().Animating());
        w->Animations().SetSpeed(0);
        QVERIFY(WaitForStill(*w));
        // Only the last one played to its end, from a clean stage.
        QCOMPARE(w->Animations().Finished(), finished + 1);
        // The end stage equals animation 12's own End, so the interrupted red-marker animation
        // left no pieces or colours behind.
        QVERIFY(w->Animations().Stage() == NumberedAnimation(12).End);
        QVERIFY(w->ManualText().startsWith(QString::fromStdString(AnimationTitle(12))));
        // Close answers in the middle of an animation too.
        w->Animations().SetSpeed(1);
        // Close must hide the window and stop the animation even while one is running.
        QTest::mouseClick(w->AnimationButton(4), Qt::LeftButton);
        QVERIFY(w->Animations().Animating());
        QTest::mouseClick(w->CloseButton(), Qt::LeftButton);
        QVERIFY(w->isHidden());
        QVERIFY(!w->Animations().Animating());
    }

    // There are three cases: the Close button, destroying the window outright, and closing the
    // modal window from outside. In the second case the test passes if the waits after `reset` run
    // any pending timer events without failing.
    void ClosingDuringAnAnimationIsSafe() {
        {
            auto w = Open(InfoPage{}, 1);
            QVERIFY(w->Animations().Animating());
            QTest::mouseClick(w->CloseButton(), Qt::LeftButton);
            QVERIFY(!w->Animations().Animating());
            QVERIFY(w->isHidden());
            QTest::qWait(100);
            // After 100 ms, `Finished` is still 0, so the stopped welcome animation never
            // completes later.
            QCOMPARE(w->Animations().Finished(), 0);
        }
        {
            // Destroyed outright in the middle of an animation.
            auto w = Open(InfoPage{}, 1);
            QTest::mouseClick(w->AnimationButton(3), Qt::LeftButton);
            QTest::qWait(30);
            w.reset();
            QTest::qWait(100);
        }
        {
            // The modal window closed from its title bar while it animates.
            bool wasAnimating = false;
            // RunInfoWindow blocks in its own modal loop, so this timer, armed beforehand, is what
            // finds the window after 150 ms, records whether it was animating and closes it.
            QTimer::singleShot(150, [&] {
                auto* w = qobject_cast<InfoWindow*>(QApplication::activeModalWidget());
                if (!w) return;
                wasAnimating = w->Animations().Animating();
                w->close();
            });
            RunInfoWindow(nullptr, InfoPage{}, Scale);
            // This holds only if the welcome animation was still playing at the moment the window
            // was closed.
            QVERIFY(wasAnimating);
            QTest::qWait(50);
        }
    }

    void DroppedBoardPiecesShowTheirReachFromGeneration() {
        struct Case {
            int row, piece;
            Side side;
        };
        // From the example game: Black's Ace-topped 3-unit with three captures
        // to choose from; the Red Mask as a blank 1-unit that may turn red;
        // White's Blue sitting on a Black Blue (a capture on its own square);
        // White's Red beside Black's Ace unit.
        const Case cases[] = {{10, 13, Side::Black},
                              {6, 15, Side::Black},
                              {5, 7, Side::White},
                              {10, 6, Side::White},
                              {14, 1, Side::White}};
        // The page is opened with the same history row as both current and last position. Its map
        // must match ExpectedReachMap square by square.
        for (const Case& c : cases) {
            const Position& row = ExampleGame().History[std::size_t(c.row)];
            auto w = Open(InfoPage{c.piece, GamePhase::GameOver, c.side, row, row});
            QVERIFY(WaitForStill(*w));
            const auto expected = ExpectedReachMap(row, row, c.piece);
            int red = 0, green = 0;
            for (int s = 0; s < SquareCount; ++s) {
                QVERIFY2(w->Animations().Stage().Map[std::size_t(s)] == expected[std::size_t(s)],
                         qPrintable(QStringLiteral("piece %1, row %2, square %3").arg(c.piece).arg(c.row).arg(s)));
                red += w->Animations().Stage().Map[std::size_t(s)] == MapColour::Capture;
                green += w->Animations().Stage().Map[std::size_t(s)] == MapColour::Move;
            }
            QVERIFY(green > 0);
            // Row 10, piece 13 must show exactly three capture squares. Row 5, piece 7 must mark
            // square 10, the square it stands on, as a capture.
            if (c.row == 10 && c.piece == 13) QCOMPARE(red, 3);
            if (c.row == 5 && c.piece == 7) QCOMPARE(w->Animations().Stage().Map[std::size_t(10)], MapColour::Capture);
            QVERIFY(w->ManualText().startsWith(QStringLiteral("You dragged ") +
                                               QString::fromStdString(PieceName(c.piece)) +
                                               QStringLiteral(" to the info booth.  ")));
            // The stage shows the piece's whole stack, the dropped piece picked out.
            int shown = 0, highlighted = 0;
            // Each shown piece must share the dropped piece's square, with `Level` equal to its
            // height minus one. The number shown must equal the dropped piece's height, and the
            // only highlighted piece must be the dropped one.
            for (const StagePiece& p : w->Animations().Stage().Pieces) {
                if (!p.Shown) continue;
                ++shown;
                QCOMPARE(int(row[p.Piece].Square), int(row[c.piece].Square));
                QCOMPARE(p.Level + 1, int(row[p.Piece].Height));
                highlighted += p.Tint == PieceTint::Highlight;
                if (p.Tint == PieceTint::Highlight) QCOMPARE(p.Piece, c.piece);
            }
            QCOMPARE(shown, int(row[c.piece].Height));
            QCOMPARE(highlighted, 1);
            // Game Piece shows the same page again.
            QTest::mouseClick(w->GamePieceButton(), Qt::LeftButton);
            QVERIFY(WaitForStill(*w));
            for (int s = 0; s < SquareCount; ++s)
                QVERIFY(w->Animations().Stage().Map[std::size_t(s)] == expected[std::size_t(s)]);
        }
    }

    void OffBoardPiecesAndPiecesDuringTheOpeningsAreDescribed() {
        // All the cases use row 10. The phase is given as the number a record stores;
        // GamePhaseFromNumber converts it, and the result is dereferenced without a check.
        const Position& row = ExampleGame().History[10];
        struct Case {
            int piece;
            int phase;  // as a record stores it
            const char* opening;
        };
        const Case cases[] = {
            {16, 9, "The Black 'Blue Mask' was dragged to the info box.  Prisoner Exchange point value = 8"},
            {18, 9, "A Black 'Red' was dragged to the info box.  Prisoner Exchange point value = 5"},
            {7, 9, "A White 'Blue' was dragged to the info box.  Prisoner Exchange point value = 4"},  // a prisoner
            {13, 1,
             "The Black 'Ace' was dragged to the info box.  Prisoner Exchange point value = 21"},  // on the board,
                                                                                                   // phase 1
            {11, 0, "A White 'Mute' was dragged to the info box.  Prisoner Exchange point value = 1"},
        };
        for (const Case& c : cases) {
            auto w = Open(InfoPage{c.piece, *GamePhaseFromNumber(c.phase), SideOfPiece(c.piece), row, row});
            QVERIFY(WaitForStill(*w));
            QVERIFY2(w->ManualText().startsWith(QString::fromUtf8(c.opening)), qPrintable(w->ManualText()));
            // Every kind is on the stage in the piece's colour, its own kind picked out.
            int kinds = 0;
            // Seven kinds must be shown, all on the dropped piece's side and all with both markers
            // set. A piece is highlighted exactly when its kind's name matches the dropped
            // piece's, and the map stays empty.
            for (const StagePiece& p : w->Animations().Stage().Pieces) {
                if (!p.Shown) continue;
                ++kinds;
                QCOMPARE(SideOfPiece(p.Piece), SideOfPiece(c.piece));
                QVERIFY(p.UpperMarker && p.LowerMarker);
                QCOMPARE(p.Tint == PieceTint::Highlight, PieceName(p.Piece) == PieceName(c.piece));
            }
            QCOMPARE(kinds, 7);
            for (int s = 0; s < SquareCount; ++s)
                QVERIFY(w->Animations().Stage().Map[std::size_t(s)] == MapColour::Empty);
        }
    }

    // At scales 0.04 and 0.05, the size must equal the client size times the scale, rounded. Once
    // the opening animation has finished, LayoutProblems must find nothing.
    void OpensAtTheOpenersScaleAndLaysOutCleanly() {
        for (double scale : {0.04, 0.05}) {
            InfoWindow w(InfoPage{}, scale);
            QCOMPARE(w.size(), QSize(int(std::lround(InfoLayout::ClientWidth * scale)),
                                     int(std::lround(InfoLayout::ClientHeight * scale))));
            w.Animations().SetSpeed(0);
            w.show();
            QVERIFY(WaitForStill(w));
            const QStringList problems = vortana::testing::LayoutProblems(w);
            QVERIFY2(problems.isEmpty(), qPrintable(problems.join("; ")));
        }
        // A scale too large for the screen opens at the largest that fits, in proportion.
        InfoWindow big(InfoPage{}, 1.0);
        const QRect room = QGuiApplication::primaryScreen()->availableGeometry();
        QVERIFY(big.width() <= room.width() && big.height() <= room.height());
        QVERIFY(qAbs(big.width() * double(InfoLayout::ClientHeight) / InfoLayout::ClientWidth - big.height()) <= 1.0);
    }

    // The order form opens modally, so mouseClick does not return until it closes. The timer,
    // armed beforehand, reads the title and closes the form; if no form appears, the title stays
    // empty and the comparison fails.
    void RealGameSetOpensTheOrderForm() {
        auto w = Open(InfoPage{});
        QVERIFY(WaitForStill(*w));
        QString title;
        QTimer::singleShot(50, [&] {
            if (auto* form = qobject_cast<OrderForm*>(QApplication::activeModalWidget())) {
                title = form->windowTitle();
                form->CloseButton()->click();
            }
        });
        QTest::mouseClick(w->RealGameSetButton(), Qt::LeftButton);
        QCOMPARE(title, QStringLiteral("How To Order a Real Vortana Game Set"));
        QVERIFY(w->isVisible());
    }
};

// QTEST_MAIN creates the application and runs each private slot in order. The moc include provides
// the meta-object code for this class, which is declared in this .cpp file.
QTEST_MAIN(InfoWindowTest)
#include "InfoWindowTest.moc"
