// The computer thinks on a thread of its own: while Expert thinks, the
// window's timers run (so it repaints and can be moved, resized and closed),
// and no command that would change the game can be clicked. Closing the
// window meanwhile ends the thinking and asks Exit's questions.

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

#include "DemoPosition.h"
#include "UiTestSupport.h"
#include "engine/Random.h"
#include "tests/support/Board.h"
#include "ui/dialogs/NewGameDialog.h"
#include "ui/main/BoardSurface.h"
#include "ui/main/Layout.h"

using namespace vortana;
using namespace vortana::ui;
using namespace vortana::ui::test;

namespace {

// Expert, on a node budget, that does not start to think before the test
// lets it (or ten seconds have passed): a window that waited for it on its
// own thread would never let it.
class HeldExpert final : public ComputerChooser {
public:
    std::atomic<bool> Go{false};
    std::atomic<bool> Thinking{false};
    std::thread::id ThinkingThread;

    HeldExpert() {
        ThinkingLimits limits;
        limits.Nodes = 100000;
        real_.SetLimits(limits);
    }
    void SetLevel(ComputerLevel level) override { real_.SetLevel(level); }
    void SetStop(const std::atomic<bool>* stop) override { real_.SetStop(stop); }
    ComputerTurn Choose(const PositionArray& history, const Position& working, PositionArray& moveList,
                        RandomSource& random, const ProgressCallback& progress) override {
        ThinkingThread = std::this_thread::get_id();
        Thinking = true;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!Go && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        const ComputerTurn turn = real_.Choose(history, working, moveList, random, progress);
        Thinking = false;
        return turn;
    }

private:
    ComputerPlayerChooser real_;
};

// Both openings and Black's first half-move: the computer, White, to move.
PositionArray ComputerToMove() {
    PositionArray h = AfterOpenings();
    Position p = testing::Settled(h.back());
    testing::Place(p, 23, 5, 1);
    p[23].MoveType = MoveOnboarded;
    h.push_back(p);
    return h;
}

// The controls of the commands that change the game that can be clicked now.
QStringList ArmedGameCommands(const MainWindow& window) {
    QStringList armed;
    for (std::size_t i = 0; i < CommandCount; ++i) {
        const auto command = static_cast<Command>(i);
        if (!ChangesTheGame(command)) continue;
        for (Control c : ControlsOf(command)) {
            QAction* action = window.Controls().MenuAction(c);
            QWidget* widget = action ? nullptr : window.Controls().ControlWidget(c);
            const bool enabled = action ? action->isEnabled() : widget && widget->isEnabled() && widget->isVisible();
            if (enabled) armed << QString::fromUtf8(ControlName(c));
        }
    }
    return armed;
}

}  // namespace

class ThinkingTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<MainWindow> window;
    HeldExpert* expert = nullptr;

    void OpenExpertToMove() {
        window = std::make_unique<MainWindow>([this](GameView& view) {
            auto computer = std::make_unique<HeldExpert>();
            expert = computer.get();
            return std::make_unique<Game>(view, std::make_unique<SeededRandom>(3), std::move(computer));
        });
        ShowAndActivate(*window);
        window->GameFlow().State().Turn.Level = ComputerLevel::Expert;
        PutHistory(window->GameFlow(), ComputerToMove());
        window->GameFlow().Context().Enable(Control::ComputerMoveButton, true);
    }

    void ClickComputerMove() {
        QTest::mouseClick(qobject_cast<QPushButton*>(window->Controls().ControlWidget(Control::ComputerMoveButton)),
                          Qt::LeftButton);
    }

private slots:
    void whileExpertThinksTheWindowRunsAndNoGameCommandIsEnabled() {
        OpenExpertToMove();
        const GameState& s = window->State();
        const int rows = s.LastHistoryRow();
        QVERIFY(!ArmedGameCommands(*window).isEmpty());
        int ticks = 0;
        QStringList armedWhileThinking;
        QTimer timer;
        connect(&timer, &QTimer::timeout, this, [&] {
            if (!expert->Thinking) return;
            armedWhileThinking << ArmedGameCommands(*window);
            if (++ticks >= 3) expert->Go = true;
        });
        timer.start(10);
        ClickComputerMove();
        QVERIFY(ticks >= 3);
        QCOMPARE(armedWhileThinking, QStringList());
        QVERIFY(expert->ThinkingThread != std::this_thread::get_id());
        QCOMPARE(s.LastHistoryRow(), rows + 1);  // the computer's half-move is made
        QVERIFY2(Consistent(s), "the game's phase, type, turn and history disagree");
        QCOMPARE(window->Controls().ControlWidget(Control::GameTypeLabel)->property("text").toString(),
                 QStringLiteral("Computer Opponent (Expert)"));
    }

    void closingWhileExpertThinksAsksExitsQuestionsAndEndsTheThinking() {
        OpenExpertToMove();
        const GameState& s = window->State();
        MessageCatcher catcher(QMessageBox::No);  // do not save
        bool closeAsked = false;
        QTimer timer;
        connect(&timer, &QTimer::timeout, this, [&] {
            if (!expert->Thinking || closeAsked) return;
            closeAsked = true;
            window->close();  // the title bar's close button
            expert->Go = true;
        });
        timer.start(10);
        ClickComputerMove();
        QTRY_VERIFY(!window->isVisible());
        QVERIFY(closeAsked);
        QVERIFY(!expert->Thinking);
        QCOMPARE(catcher.Titles, QStringList{"Save game to text file."});
        QVERIFY2(Consistent(s), "the game's phase, type, turn and history disagree");
    }

    // Pictures of the level group and of a suggestion on the board, saved in
    // VORTANA_PICTURES when it names a folder (to be looked at), else thrown away.
    void picturesOfTheLevelsAndASuggestion() {
        QTemporaryDir scratch;
        const QString folder =
            qEnvironmentVariableIsSet("VORTANA_PICTURES") ? qEnvironmentVariable("VORTANA_PICTURES") : scratch.path();
        NewGameDialogModel model;
        model.ChooseLevel(ComputerLevel::Expert);
        NewGameDialog dialog(model);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QVERIFY(dialog.grab().save(folder + "/new-game-levels.png"));
        dialog.close();

        OpenExpertToMove();
        PositionArray h = ComputerToMove();
        h.pop_back();  // Black, at the screen, to move
        PutHistory(window->GameFlow(), h);
        window->GameFlow().Context().SuggestionLimits.Nodes = 50000;
        window->Controls().MenuAction(Control::SuggestMoveItem)->trigger();
        QTRY_VERIFY(window->State().Shown.SuggestionShown);
        QVERIFY(window->State().Shown.PromptText.rfind("Suggestion: ", 0) == 0);
        QCOMPARE(window->Controls().MenuAction(Control::SuggestMoveItem)->shortcut(),
                 QKeySequence(Qt::CTRL | Qt::Key_H));
        // The suggested squares are ringed, not washed over: inside its ring
        // each shows the colour the prompt names (the pieces drawn apart).
        BoardSurface& surface = *window->Surface();
        QImage squares(surface.size(), QImage::Format_RGB32);
        surface.render(&squares, QPoint(), QRegion(), QWidget::DrawWindowBackground);
        int ringed = 0;
        for (int k = 0; k < SquareCount; ++k) {
            if (surface.LegalMark(k) == ReachMark::None) continue;
            ++ringed;
            const QPoint centre = surface.Scale().Map(layout::SquareRect(k)).center();
            QCOMPARE(squares.pixelColor(centre), surface.SquareColour(k));
        }
        QVERIFY(ringed >= 1);
        QVERIFY(window->grab().save(folder + "/suggestion.png"));
    }
};

QTEST_MAIN(ThinkingTest)
#include "ui_thinking.moc"
