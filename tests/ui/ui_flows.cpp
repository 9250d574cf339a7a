// One flow at a time in the real window: a click, a close request or a
// dropped file that comes while a half-move is being drawn never runs inside
// that half-move. It runs once the half-move is complete, on the window as it
// is then, or the control it needs is switched off by then.

#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

#include "DemoPosition.h"
#include "UiTestSupport.h"
#include "engine/Random.h"
#include "engine/VortanaEngine.h"
#include "tests/support/Board.h"
#include "tests/ui_dialogs/UiDialogSupport.h"
#include "ui/dialogs/MoveDialog.h"

using namespace vortana;
using namespace vortana::ui;
using namespace vortana::ui::test;

namespace {

// Polls the window while anything runs, nested event loops included, and
// does `act` once, the first time `when` holds.
class OnceWhen : public QObject {
public:
    OnceWhen(std::function<bool()> when, std::function<void()> act) : when_(std::move(when)), act_(std::move(act)) {
        connect(&timer_, &QTimer::timeout, this, [this] {
            if (done_ || !when_()) return;
            done_ = true;
            act_();
        });
        timer_.start(0);
    }
    bool Done() const { return done_; }

private:
    std::function<bool()> when_;
    std::function<void()> act_;
    QTimer timer_;
    bool done_ = false;
};

}  // namespace

class FlowsTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<MainWindow> window;

    QPushButton* Button(Control c) { return qobject_cast<QPushButton*>(window->Controls().ControlWidget(c)); }

    // Black's top Mute steps off the opening 2-stack, through the move dialog.
    void MoveOffTheStack() {
        GameState& s = window->GameFlow().State();
        VortanaEngine engine;
        PositionArray list = EmptyPositionArray();
        engine.GenerateMoves(s.WorkingPosition, list, 22, 22, VortanaEngine::IdentityFilter(),
                             GenerationMode::MovesOnly, s.GameHistory.back());
        int chosen = 0;
        for (int r = 1; r <= LastRow(list) && chosen == 0; ++r)
            if (list[std::size_t(r)][22].MoveType == MoveMoved && list[std::size_t(r)][21].Square == 0) chosen = r;
        QVERIFY(chosen > 0);
        const Position row = list[std::size_t(chosen)];
        OnceWhen walk([] { return qobject_cast<MoveDialog*>(QApplication::activeModalWidget()) != nullptr; },
                      [] {
                          auto* dialog = qobject_cast<MoveDialog*>(QApplication::activeModalWidget());
                          // The unit is the one Mute: every step forward, then OK.
                          for (int step = 0; step < dialog->Model().Definition().PathLength; ++step)
                              QTest::mouseClick(testing::DialogButton(*dialog, "AdvanceButton"), Qt::LeftButton);
                          QTest::mouseClick(testing::DialogButton(*dialog, "OkButton"), Qt::LeftButton);
                      });
        const int slot = DisplaySlot(22, s.WorkingPosition[22].Weapon);
        const QPoint from = window->Board().SpriteCentreIn(window->Surface(), slot);
        const QPoint to = SquarePoint(*window, row[22].Square);
        Gesture(*window, slot).DragTo((from + to) / 2).DragTo(to).Release();
        QVERIFY(walk.Done());
    }

    // A running game against the computer after both openings, Black to move.
    void OpenAfterOpenings() {
        window = std::make_unique<MainWindow>(QString(), std::make_unique<SeededRandom>(3));
        ShowAndActivate(*window);
        PutHistory(window->GameFlow(), AfterOpenings());
        window->GameFlow().Context().Enable(Control::ResignButton, true);
    }

private slots:
    // The click that, run inside the half-move, resigned a game the
    // half-move then put back in play.
    void resignClickedWhileAHalfMoveIsDrawnNeverRunsInsideIt() {
        OpenAfterOpenings();
        const GameState& s = window->State();
        QVERIFY(Button(Control::ResignButton)->isEnabled());
        MessageCatcher catcher(QMessageBox::Yes);
        const int rows = s.LastHistoryRow();
        // Once the half-move is in the history, while the window is still drawing it.
        OnceWhen click([&] { return s.LastHistoryRow() > rows && s.Shown.InputReady; },
                       [this] { QTest::mouseClick(Button(Control::ResignButton), Qt::LeftButton); });
        MoveOffTheStack();
        QCoreApplication::processEvents();
        QVERIFY(click.Done());

        QVERIFY2(Consistent(s), "the game's phase, type, turn and history disagree");
        // The half-move is complete and the computer's turn; Resign was
        // switched off by it, so the click came to nothing.
        QCOMPARE(s.LastHistoryRow(), rows + 1);
        QCOMPARE(s.Turn.Phase, GamePhase::Playing);
        QCOMPARE(s.Turn.Type, GameType::Computer);
        QCOMPARE(s.Turn.SideToMove, Side::White);
        QVERIFY(!catcher.Texts.join("|").contains("resign"));
        QVERIFY(Button(Control::ComputerMoveButton)->isEnabled());
        QVERIFY(!Button(Control::ResignButton)->isEnabled());
    }

    // Resign clicked while the computer's half-move is drawn: Resign stays
    // enabled after it, so the resignation is asked once it is complete.
    void resignClickedWhileTheComputerMovesRunsAfterIt() {
        OpenAfterOpenings();
        const GameState& s = window->State();
        MoveOffTheStack();
        QCOMPARE(s.Turn.SideToMove, Side::White);
        const int rows = s.LastHistoryRow();
        MessageCatcher catcher(QMessageBox::Yes);
        OnceWhen click([&] { return s.LastHistoryRow() > rows && Button(Control::ResignButton)->isEnabled(); },
                       [this] { QTest::mouseClick(Button(Control::ResignButton), Qt::LeftButton); });
        QTest::mouseClick(Button(Control::ComputerMoveButton), Qt::LeftButton);
        QCoreApplication::processEvents();
        QVERIFY(click.Done());

        QCOMPARE(catcher.Titles, QStringList{"Game Resignation"});
        QCOMPARE(s.LastHistoryRow(), rows + 1);  // the computer's half-move stands
        QCOMPARE(s.Turn.Phase, GamePhase::GameOver);
        QCOMPARE(s.Turn.Type, GameType::Review);
        QVERIFY2(Consistent(s), "the game's phase, type, turn and history disagree");
        QVERIFY(ArmedTurnControls(*window).isEmpty());
    }

    // Closing the window while the computer's half-move is drawn: Exit's
    // question comes once the half-move is complete, and the window closes.
    void closeRequestedWhileTheComputerMovesIsHandledAfterIt() {
        OpenAfterOpenings();
        const GameState& s = window->State();
        MoveOffTheStack();
        const int rows = s.LastHistoryRow();
        MessageCatcher catcher(QMessageBox::No);  // do not save
        int rowsWhenAsked = -1;
        OnceWhen close([&] { return s.LastHistoryRow() > rows; }, [this] { window->close(); });
        OnceWhen asked([] { return qobject_cast<QMessageBox*>(QApplication::activeModalWidget()) != nullptr; },
                       [&] { rowsWhenAsked = s.LastHistoryRow(); });
        QTest::mouseClick(Button(Control::ComputerMoveButton), Qt::LeftButton);
        QTRY_VERIFY(!window->isVisible());
        QVERIFY(close.Done());
        QCOMPARE(catcher.Titles, QStringList{"Save game to text file."});
        QCOMPARE(rowsWhenAsked, rows + 1);
        QVERIFY2(Consistent(s), "the game's phase, type, turn and history disagree");
    }
};

QTEST_MAIN(FlowsTest)
#include "ui_flows.moc"
