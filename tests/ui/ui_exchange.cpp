// A prisoner exchange through the real window, both ways: the player answers
// the computer's tender by dragging a prisoner into the tender box and
// clicking Exchange, and tenders one of his own with a drag and Tender, which
// the computer answers at once.

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <functional>

#include "DemoPosition.h"
#include "UiTestSupport.h"
#include "tests/support/Board.h"
#include "tests/support/ScriptedComputer.h"

using namespace vortana;
using namespace vortana::ui;
using namespace vortana::ui::test;
using vortana::testing::Capture;
using vortana::testing::Place;
using vortana::testing::ScriptedComputer;

namespace {

// Whether `row` tenders exactly `pieces`.
bool TendersOnly(const Position& row, std::initializer_list<int> pieces) {
    for (int p = 1; p <= PieceCount; ++p)
        if ((row[p].MoveType == MoveTendered) != (std::find(pieces.begin(), pieces.end(), p) != pieces.end()))
            return false;
    return true;
}

// Both openings (Black's Mutes 21 and 22 on square 0, White's Mutes 9 and 10
// on square 3), then a row in which Black holds White's Blue Mask (4), Red (5)
// and Blue (7), White holds Black's Red (17) and a Mute (23), and Black has
// onboarded his other Red (18) to square 12. With `whiteAnswered` White has
// then onboarded a Mute (11) to square 15, and Black is to move.
PositionArray BothSidesHoldPrisoners(bool whiteAnswered) {
    PositionArray history = EmptyPositionArray();
    Position row = InitialPosition();
    for (int p = 1; p <= PieceCount; ++p) row[p].MoveType = MoveUnchanged;
    const auto add = [&](std::initializer_list<int> moved, int moveType) {
        for (int p : moved) row[p].MoveType = std::int16_t(moveType);
        history.push_back(row);
        for (int p : moved) row[p].MoveType = MoveUnchanged;
    };
    Place(row, 21, 0, 1);
    Place(row, 22, 0, 2);
    add({21, 22}, MoveOpening);
    Place(row, 9, 3, 1);
    Place(row, 10, 3, 2);
    add({9, 10}, MoveOpening);
    Capture(row, 4);
    Capture(row, 5);
    Capture(row, 7);
    Capture(row, 17);
    Capture(row, 23);
    Place(row, 18, 12, 1);
    add({18}, MoveOnboarded);
    if (whiteAnswered) {
        Place(row, 11, 15, 1);
        add({11}, MoveOnboarded);
    }
    return history;
}

QString Caption(MainWindow& window, Control c, int index) {
    auto* label = qobject_cast<QLabel*>(window.Controls().ControlWidget(c, index));
    return label && label->isVisible() ? label->text() : QString();
}

QPushButton* Button(MainWindow& window, Control c) {
    return qobject_cast<QPushButton*>(window.Controls().ControlWidget(c));
}

}  // namespace

class ExchangeTest : public QObject {
    Q_OBJECT

    std::unique_ptr<MainWindow> window;
    Game* game = nullptr;
    ScriptedComputer* computer = nullptr;

    const GameState& S() const { return window->State(); }

    // A real drag of `piece` (the face it shows) into the tender box.
    void DragIntoTenderBox(int piece) {
        const int slot = DisplaySlot(piece, S().WorkingPosition[piece].Weapon);
        QVERIFY2(window->Board().HitTarget(slot)->isVisible() && window->Board().HitTarget(slot)->isEnabled(),
                 qPrintable(QStringLiteral("piece %1 cannot be taken").arg(piece)));
        Gesture(*window, slot).DragTo(TenderBoxPoint(*window)).Release();
        // Back in its place, and no longer to be taken.
        QVERIFY(!window->Board().HitTarget(slot)->isEnabled());
    }

private slots:
    void init() {
        window = std::make_unique<MainWindow>([this](GameView& view) {
            auto scripted = std::make_unique<ScriptedComputer>();
            computer = scripted.get();
            auto made = std::make_unique<Game>(view, std::make_unique<SeededRandom>(5), std::move(scripted));
            game = made.get();
            return made;
        });
        ShowAndActivate(*window);
    }
    void cleanup() {
        window.reset();
        game = nullptr;
    }

    void answeringTheComputersTender() {
        MessageCatcher catcher;
        PutHistory(*game, BothSidesHoldPrisoners(false));
        QCOMPARE(S().Turn.SideToMove, Side::White);
        computer->Wanted = [](const Position& row) { return TendersOnly(row, {17}); };
        ClickControl(*window, Control::ComputerMoveButton);
        computer->Wanted = nullptr;

        // The tender stands last in the history and waits for the answer.
        QCOMPARE(LastRow(S().GameHistory), 4);
        QCOMPARE(S().GameHistory[4][17].MoveType, MoveTendered);
        QCOMPARE(S().Turn.MoveNumber, 4);
        QVERIFY(S().Tender.Answering);
        QCOMPARE(Caption(*window, Control::LostPrisonerCaption, 1), QStringLiteral("Red\n5 point(s)"));
        QCOMPARE(Button(*window, Control::ExchangeButton)->text(), QStringLiteral("Exchange"));
        QVERIFY(!Button(*window, Control::ExchangeButton)->isEnabled());
        QVERIFY(!Button(*window, Control::ComputerMoveButton)->isEnabled());
        QVERIFY(window->Controls().PromptShown().startsWith(
            "The computer has tendered the following prisoners for exchange: Red(5 points)  Total = 5."));

        // The held White Blue Mask, worth 8, answers the Red.
        DragIntoTenderBox(4);
        QCOMPARE(Caption(*window, Control::HeldPrisonerCaption, 1), QStringLiteral("Blue Mask\n8 point(s)"));
        QVERIFY(Button(*window, Control::ExchangeButton)->isEnabled());
        QCOMPARE(Button(*window, Control::ExchangeCancelButton)->text(), QStringLiteral("Reset"));
        ClickControl(*window, Control::ExchangeButton);

        // The answer takes the tender's row: one half-move of the computer.
        QCOMPARE(LastRow(S().GameHistory), 4);
        const Position& row = S().GameHistory[4];
        QCOMPARE(row[17].MoveType, MoveTenderReturned);
        QCOMPARE(row[17].Prisoner, NotPrisoner);
        QCOMPARE(row[4].MoveType, MoveAnswerReturned);
        QCOMPARE(row[4].Prisoner, NotPrisoner);
        QCOMPARE(S().Turn.MoveNumber, 5);
        QCOMPARE(S().Turn.SideToMove, Side::Black);
        QCOMPARE(S().Turn.Phase, GamePhase::ExchangeDone);
        QCOMPARE(window->Controls().PromptShown(),
                 QStringLiteral("The exchange is now complete.  You responded with:  Blue Mask(8 points), for a grand "
                                "total of 8 points.  It is now your turn."));
        QVERIFY(!Button(*window, Control::ExchangeButton)->isEnabled());
        QVERIFY(Caption(*window, Control::HeldPrisonerCaption, 1).isEmpty());
        // Black's Red is back in the reserve, ready to be dragged.
        QVERIFY(S().WorkingPosition[17].InReserve());
        QVERIFY(window->Board().HitTarget(17)->isVisible() && window->Board().HitTarget(17)->isEnabled());
        QVERIFY2(catcher.Texts.isEmpty(), qPrintable(catcher.Texts.join("; ")));
    }

    void tenderingToTheComputer() {
        MessageCatcher catcher;
        PutHistory(*game, BothSidesHoldPrisoners(true));
        QCOMPARE(S().Turn.SideToMove, Side::Black);

        // Black tenders White's Red (held second, in piece order 4, 5, 7).
        DragIntoTenderBox(5);
        QCOMPARE(Caption(*window, Control::HeldPrisonerCaption, 2), QStringLiteral("Red\n5 point(s)"));
        QCOMPARE(Button(*window, Control::ExchangeButton)->text(), QStringLiteral("Tender"));
        QVERIFY(Button(*window, Control::ExchangeButton)->isEnabled());
        QCOMPARE(LastRow(S().GameHistory), 4);
        ClickControl(*window, Control::ExchangeButton);

        // The computer answers at once; tender and answer make one row.
        QCOMPARE(LastRow(S().GameHistory), 5);
        QCOMPARE(S().Turn.MoveNumber, 6);
        const Position& row = S().GameHistory[5];
        QCOMPARE(row[5].MoveType, MoveTenderReturned);
        QCOMPARE(row[5].Prisoner, NotPrisoner);
        QStringList returned;
        for (int p = FirstPieceOf(Side::Black); p <= LastPieceOf(Side::Black); ++p) {
            if (row[p].MoveType != MoveAnswerReturned) continue;
            QCOMPARE(row[p].Prisoner, NotPrisoner);
            returned << QString::fromStdString(PieceName(p));
        }
        // Black's Red, worth as much as the tender, rather than the Mute.
        QCOMPARE(returned, QStringList{"Red"});
        QCOMPARE(row[17].MoveType, MoveAnswerReturned);
        QVERIFY2(window->Controls().PromptShown().startsWith(
                     "The computer's response to your exchange was:  Red(5 points), "),
                 qPrintable(window->Controls().PromptShown()));
        QCOMPARE(S().Turn.SideToMove, Side::White);
        QVERIFY(Button(*window, Control::ComputerMoveButton)->isEnabled());
        QVERIFY(!Button(*window, Control::ExchangeButton)->isEnabled());
        QVERIFY(Caption(*window, Control::HeldPrisonerCaption, 2).isEmpty());

        // And the game goes on with the computer's half-move.
        ClickControl(*window, Control::ComputerMoveButton);
        QCOMPARE(LastRow(S().GameHistory), 6);
        QCOMPARE(S().Turn.SideToMove, Side::Black);
        QVERIFY2(catcher.Texts.isEmpty(), qPrintable(catcher.Texts.join("; ")));
    }
};

QTEST_MAIN(ExchangeTest)
#include "ui_exchange.moc"
