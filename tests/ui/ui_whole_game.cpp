// A whole game against the computer through the real window. The local
// player's half-moves are chosen by a seeded computer player of its own and
// entered the way a person enters them: double clicks that turn pieces over,
// drags of the pieces' hit targets onto the board or into the tender box, and
// real clicks and drags on the move and onboarding dialogs when they open.
// Computer Move, Tender, Exchange and Refuse are real button clicks. Every
// message box is answered, and must be one a game is expected to show.

#include <QElapsedTimer>
#include <QLineEdit>
#include <QTest>
#include <functional>
#include <vector>

#include "DialogHands.h"
#include "UiTestSupport.h"
#include "ai/ComputerTurn.h"
#include "engine/VortanaEngine.h"
#include "tests/play/LocalChooser.h"
#include "tests/ui_dialogs/UiDialogSupport.h"
#include "ui/dialogs/MoveDialog.h"
#include "ui/dialogs/OnboardDialog.h"
#include "ui/dialogs/PiecePicture.h"

using namespace vortana;
using namespace vortana::ui;
using namespace vortana::ui::test;
using vortana::testing::DialogButton;
using vortana::testing::LocalChooser;

namespace {

constexpr int MostHalfMoves = 200;

// What a game against the computer may say in a message box.
const QStringList ExpectedMessages{
    "Now onboard your second piece to that same square to complete the opening 2-stack sequence.",
    "White Won by Capturing Six!!!!!!!!!!", "White Won by Six-Stack!!!!!!!!!!!!!!",
    "Black Won by Capturing Six!!!!!!!!!!", "Black Won by Six-Stack!!!!!!!!!!!!!!"};

// Finds each modal dialog the window opens and hands it to the plan armed for
// it. Whatever the plan does, the dialog is gone afterwards: one that is still
// open is recorded as a problem and cancelled with its own button.
class DialogHand : public QObject {
public:
    DialogHand() {
        connect(&timer_, &QTimer::timeout, this, [this] { Poll(); });
        timer_.start(2);
    }

    std::function<void(MoveDialog&)> MovePlan;
    std::function<void(OnboardDialog&)> OnboardPlan;
    int MoveDialogs = 0;
    int OnboardDialogs = 0;
    QStringList Problems;

private:
    void Poll() {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr || !modal->isVisible()) return;
        if (auto* move = qobject_cast<MoveDialog*>(modal)) {
            ++MoveDialogs;
            Drive(*move, MovePlan);
        } else if (auto* onboard = qobject_cast<OnboardDialog*>(modal)) {
            ++OnboardDialogs;
            Drive(*onboard, OnboardPlan);
        }
    }

    template <class Dialog>
    void Drive(Dialog& dialog, const std::function<void(Dialog&)>& plan) {
        if (plan) {
            plan(dialog);
        } else {
            Problems << dialog.objectName() + " opened when no dialog was expected";
        }
        if (dialog.isVisible()) {
            Problems << dialog.objectName() + " stayed open";
            QTest::mouseClick(DialogButton(dialog, "CancelButton"), Qt::LeftButton);
        }
    }

    QTimer timer_;
};

// The local player: a computer player of its own chooses, a hand enters.
class LocalPlayer {
public:
    LocalPlayer(MainWindow& window, DialogHand& hand, std::uint64_t seed)
        : window_(window), hand_(hand), chooser_(seed) {}

    // Chooses and enters one half-move of the local side.
    void Play() {
        const GameState& s = window_.State();
        if (s.Turn.MoveNumber == 1) return PlayOpening();
        // A tender of prisoners beyond the six drawn ones cannot be dragged.
        const std::optional<Position> chosen =
            chooser_.ChooseHalfMove(s, [this](const Position& row) { return AllDrawn(row, MoveTendered); });
        QVERIFY2(chosen.has_value(), "the local side has no half-move to play");
        Enter(*chosen);
    }

    // Answers the computer's tender with prisoners dragged into the tender box
    // and Exchange, or, when it may and chance says so, refuses it.
    void AnswerTender() {
        const GameState& s = window_.State();
        ++Answered;
        const int rows = LastRow(s.GameHistory);
        if (chooser_.Refuse(window_.Controls().ControlWidget(Control::ExchangeRefuseButton)->isEnabled())) {
            ClickControl(window_, Control::ExchangeRefuseButton);
            ++Refused;
            QCOMPARE(LastRow(s.GameHistory), rows - 1);
            QCOMPARE(s.Turn.Phase, GamePhase::TenderRefused);
            return;
        }
        const std::optional<Position> chosen =
            chooser_.ChooseAnswer(s, [this](const Position& row) { return AllDrawn(row, MoveAnswerReturned); });
        QVERIFY2(chosen.has_value(), "no answer to the tender can be dragged");
        const Position answer = *chosen;
        for (int p = 1; p <= PieceCount; ++p) {
            if (answer[p].MoveType != MoveAnswerReturned) continue;
            DragPiece(p, TenderBoxPoint(window_));
            if (QTest::currentTestFailed()) return;
        }
        ClickControl(window_, Control::ExchangeButton);
        QCOMPARE(LastRow(s.GameHistory), rows);
        QCOMPARE(s.Turn.Phase, GamePhase::ExchangeDone);
        QVERIFY(SameMoveFields(s.GameHistory.back(), answer));
        QCOMPARE(s.Turn.SideToMove, s.Turn.LocalSide);
    }

    int Entered = 0;
    int Tendered = 0;
    int Answered = 0;
    int Refused = 0;

private:
    void PlayOpening() {
        const GameState& s = window_.State();
        const Position chosen = chooser_.ChooseOpening(s);
        int top = 0;
        int bottom = 0;
        for (int p = FirstPieceOf(s.Turn.LocalSide); p <= LastPieceOf(s.Turn.LocalSide); ++p) {
            if (chosen[p].MoveType != MoveOpening) continue;
            (chosen[p].Height == 2 ? top : bottom) = p;
        }
        QVERIFY(top != 0 && bottom != 0);
        const int square = chosen[top].Square;
        FaceUp(bottom, chosen[bottom].Weapon);
        DragPiece(bottom, SquarePoint(window_, square));
        FaceUp(top, chosen[top].Weapon);
        OnboardAt(top, square, 2);
        Check(chosen);
    }

    void Enter(const Position& chosen) {
        const GameState& s = window_.State();
        if (KindOfChosenRow(chosen, s.Turn.LocalSide) == ComputerTurnKind::Tender) return Tender(chosen);
        for (int p = 1; p <= PieceCount; ++p) {
            if (chosen[p].MoveType != MoveOnboarded) continue;
            FaceUp(p, chosen[p].Weapon);
            OnboardAt(p, chosen[p].Square, chosen[p].Height);
            return Check(chosen);
        }
        const int mover = MovingPiece(chosen);
        QVERIFY2(mover != 0, "no piece of the local side makes the chosen half-move");
        FaceUp(mover, chosen[mover].Weapon);
        const int dialogs = hand_.MoveDialogs;
        hand_.MovePlan = [this, &chosen](MoveDialog& dialog) { WalkTo(dialog, chosen); };
        DragPiece(mover, SquarePoint(window_, chosen[mover].Square));
        hand_.MovePlan = nullptr;
        QCOMPARE(hand_.MoveDialogs, dialogs + 1);
        Check(chosen);
    }

    // The piece whose own moves hold the chosen stack move: the top of the moving stack.
    int MovingPiece(const Position& chosen) {
        const GameState& s = window_.State();
        for (int p = FirstPieceOf(s.Turn.LocalSide); p <= LastPieceOf(s.Turn.LocalSide); ++p) {
            const int type = chosen[p].MoveType;
            if ((type != MoveMoved && type != MoveCaptureTop) || !s.WorkingPosition[p].OnBoard()) continue;
            PositionArray own;
            chooser_.Engine().GenerateMoves(s.WorkingPosition, own, p, p, VortanaEngine::IdentityFilter(),
                                            GenerationMode::MovesOnly, s.GameHistory.back());
            for (int r = 1; r <= LastRow(own); ++r)
                if (SameMoveFields(own[std::size_t(r)], chosen)) return p;
        }
        return 0;
    }

    void Tender(const Position& chosen) {
        const GameState& s = window_.State();
        ++Tendered;
        const int rows = LastRow(s.GameHistory);
        for (int p = 1; p <= PieceCount; ++p) {
            if (chosen[p].MoveType != MoveTendered) continue;
            DragPiece(p, TenderBoxPoint(window_));
            if (QTest::currentTestFailed()) return;
        }
        ClickControl(window_, Control::ExchangeButton);
        ++Entered;
        // The computer answers at once: tender and answer make one row.
        QCOMPARE(LastRow(s.GameHistory), rows + 1);
        for (int p = 1; p <= PieceCount; ++p)
            if (chosen[p].MoveType == MoveTendered) QCOMPARE(s.GameHistory.back()[p].MoveType, MoveTenderReturned);
        QCOMPARE(s.Turn.SideToMove, s.Turn.OpponentSide);
    }

    // Drags `piece` onto `square`; when the square holds pieces, the
    // onboarding dialog opens and the piece is dragged there to `height`.
    void OnboardAt(int piece, int square, int height) {
        const GameState& s = window_.State();
        bool occupied = false;
        for (int p = 1; p <= PieceCount; ++p) occupied = occupied || s.WorkingPosition[p].Square == square;
        const int dialogs = hand_.OnboardDialogs;
        hand_.OnboardPlan = [this, height](OnboardDialog& dialog) {
            const QString problem = ChooseHeight(dialog, height);
            if (!problem.isEmpty()) hand_.Problems << problem;
        };
        DragPiece(piece, SquarePoint(window_, square));
        hand_.OnboardPlan = nullptr;
        QCOMPARE(hand_.OnboardDialogs, dialogs + (occupied ? 1 : 0));
    }

    // MoveDialog: walks the moving stack so that the mover's pieces end where
    // `row` has them (clicking each off at the step whose square it ends on),
    // then OK.
    void WalkTo(MoveDialog& dialog, const Position& row) {
        const MoveDialogModel& model = dialog.Model();
        const MoveDefinition& def = model.Definition();
        for (int step = 0; step < def.PathLength; ++step) {
            const int square = def.StepSquare(step);
            for (int guard = 0; guard < MaxHeight; ++guard) {
                const int cut = model.CutHeight();
                if (cut < 1 || cut > MaxHeight) break;
                const int p = model.PathLayout()[std::size_t(step)][std::size_t(cut)].Piece;
                if (p == 0 || p == def.ActivePiece || row[p].Square != square) break;
                PiecePicture* picture = dialog.Picture(p);
                if (!picture->isVisible() || !picture->isEnabled()) {
                    hand_.Problems << QStringLiteral("the picture of piece %1 cannot be clicked").arg(p);
                    return;
                }
                QTest::mouseClick(picture, Qt::LeftButton);
                if (model.CutHeight() != cut + 1) {
                    hand_.Problems << QStringLiteral("a click did not leave piece %1 behind").arg(p);
                    return;
                }
            }
            QTest::mouseClick(DialogButton(dialog, "AdvanceButton"), Qt::LeftButton);
        }
        QTest::mouseClick(DialogButton(dialog, "OkButton"), Qt::LeftButton);
    }

    // Turns `piece` over with a double click when it does not show `weapon`.
    void FaceUp(int piece, Face weapon) {
        if (window_.State().WorkingPosition[piece].Weapon == weapon) return;
        const int slot = SlotOf(piece);
        QVERIFY2(window_.Board().HitTarget(slot)->isVisible(),
                 qPrintable(QStringLiteral("piece %1 cannot be turned").arg(piece)));
        DoubleClickPiece(window_, slot);
        QCOMPARE(window_.State().WorkingPosition[piece].Weapon, weapon);
    }

    // A real drag of the piece's hit target, carrying its centre to `surfacePoint`.
    void DragPiece(int piece, QPoint surfacePoint) {
        const int slot = SlotOf(piece);
        PieceHitTarget* label = window_.Board().HitTarget(slot);
        QVERIFY2(label->isVisible() && label->isEnabled(),
                 qPrintable(QStringLiteral("piece %1 has no hit target to take").arg(piece)));
        const QPoint from = window_.Board().SpriteCentreIn(window_.Surface(), slot);
        Gesture(window_, slot).DragTo((from + surfacePoint) / 2).DragTo(surfacePoint).Release();
    }

    // Whether every piece of `row` with `moveType` is drawn with a hit target.
    bool AllDrawn(const Position& row, int moveType) const {
        for (int p = 1; p <= PieceCount; ++p)
            if (row[p].MoveType == moveType && !window_.Board().HitTarget(SlotOf(p))->isVisible()) return false;
        return true;
    }

    int SlotOf(int piece) const { return DisplaySlot(piece, window_.State().WorkingPosition[piece].Weapon); }

    void Check(const Position& chosen) {
        ++Entered;
        const GameState& s = window_.State();
        QVERIFY2(
            SameMoveFields(s.GameHistory.back(), chosen),
            qPrintable(
                QStringLiteral("the half-move entered at row %1 is not the one chosen").arg(LastRow(s.GameHistory))));
        QCOMPARE(s.Turn.SideToMove, s.Turn.OpponentSide);
    }

    MainWindow& window_;
    DialogHand& hand_;
    LocalChooser chooser_;
};

}  // namespace

class WholeGameTest : public QObject {
    Q_OBJECT

private slots:
    // The seed of the game's own chance (the computer's choices, the dialog's
    // comments); the local player draws from a source seeded from it. These
    // games are long ones with prisoner exchanges both ways.
    void aWholeGameAgainstTheComputer_data() {
        QTest::addColumn<quint64>("seed");
        for (quint64 seed : {10u, 19u, 26u}) QTest::newRow(qPrintable(QStringLiteral("seed %1").arg(seed))) << seed;
    }

    void aWholeGameAgainstTheComputer() {
        QFETCH(quint64, seed);
        QElapsedTimer clock;
        clock.start();
        MainWindow window(QString(), std::make_unique<SeededRandom>(seed));
        ShowAndActivate(window);
        MessageCatcher catcher;
        DialogHand hand;
        LocalPlayer local(window, hand, seed * 7919 + 1);
        const GameState& s = window.State();
        QCOMPARE(s.Turn.LocalSide, Side::Black);

        int halfMoves = 0;
        while (halfMoves < MostHalfMoves && s.Turn.Type == GameType::Computer) {
            const int rows = LastRow(s.GameHistory);
            const int moveNumber = s.Turn.MoveNumber;
            if (s.Turn.SideToMove == s.Turn.LocalSide) {
                local.Play();
            } else {
                ClickControl(window, Control::ComputerMoveButton);
                if (s.Tender.Answering && s.Turn.Phase == GamePhase::TenderPending) {
                    QCOMPARE(s.Turn.MoveNumber, LastRow(s.GameHistory));
                    local.AnswerTender();
                }
            }
            if (QTest::currentTestFailed()) return;
            ++halfMoves;
            QVERIFY2(hand.Problems.isEmpty(), qPrintable(hand.Problems.join("; ")));
            for (const QString& text : catcher.Texts)
                QVERIFY2(ExpectedMessages.contains(text), qPrintable("unexpected message: " + text));
            // Each half-move adds one row, except Black's opening, which fills
            // row 1, and a refused tender, which takes the tender's row away.
            if (s.Turn.Phase != GamePhase::TenderRefused)
                QCOMPARE(LastRow(s.GameHistory), moveNumber == 1 ? 1 : rows + 1);
            QCOMPARE(s.Turn.MoveNumber, LastRow(s.GameHistory) + 1);
            QCOMPARE(s.Shown.Row, LastRow(s.GameHistory));
            QCOMPARE(qobject_cast<QLineEdit*>(window.Controls().ControlWidget(Control::ShownRowBox))->text(),
                     QString::number(LastRow(s.GameHistory)));
        }

        const GameOutcome result = GameResult(s.GameHistory, LastRow(s.GameHistory));
        QVERIFY(IsWin(result) || halfMoves == MostHalfMoves);
        const auto fault = CheckHistory(s.GameHistory);
        QVERIFY2(!fault.has_value(), fault ? fault->c_str() : "");
        for (int r = 1; r <= LastRow(s.GameHistory); ++r) {
            const auto broken = CheckInvariants(s.GameHistory[std::size_t(r)]);
            QVERIFY2(!broken.has_value(),
                     qPrintable(QStringLiteral("row %1: %2").arg(r).arg(broken ? broken->c_str() : "")));
        }
        if (IsWin(result)) {
            QCOMPARE(s.Turn.Phase, GamePhase::GameOver);
            QCOMPARE(ArmedTurnControls(window), QStringList());
            QCOMPARE(catcher.Texts.last(), ExpectedMessages[CodeNumber(result)]);
        }
        // Every kind of half-move was entered by hand.
        QVERIFY(hand.MoveDialogs > 0);
        QVERIFY(hand.OnboardDialogs > 0);
        QVERIFY(local.Tendered > 0);
        QVERIFY(local.Answered > 0);
        qInfo(
            "Seed %llu: %d half-moves, result %d, %d rows; the local player entered %d (tendered %d, answered %d, "
            "refused %d) through %d move and %d onboarding dialogs; %d messages; %lld ms",
            static_cast<unsigned long long>(seed), halfMoves, CodeNumber(result), LastRow(s.GameHistory), local.Entered,
            local.Tendered, local.Answered, local.Refused, hand.MoveDialogs, hand.OnboardDialogs,
            int(catcher.Texts.size()), static_cast<long long>(clock.elapsed()));
    }
};

QTEST_MAIN(WholeGameTest)
#include "ui_whole_game.moc"
