#pragma once
// Helpers shared by the widget tests: answering message boxes, dragging a
// piece's hit target, finding places on the board.

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <optional>

#include "play/GameState.h"
#include "ui/dialogs/PlayerInfoDialog.h"
#include "ui/info/InfoWindow.h"
#include "ui/info/OrderForm.h"
#include "ui/main/BoardSurface.h"
#include "ui/main/DisplaySlots.h"
#include "ui/main/Layout.h"
#include "ui/main/MainWindow.h"
#include "ui/main/Widgets.h"

namespace vortana::ui::test {

// The widget tests keep what they store between runs (Show Legal Moves) in a
// folder of their own, removed when the program ends: never in the player's
// settings.
struct SettingsKeptAway {
    QTemporaryDir Folder;
    SettingsKeptAway() {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, Folder.path());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, Folder.path());
    }
};
inline SettingsKeptAway settingsKeptAway;

// Answers every message box that opens while it lives with OK (or the
// button named in `answer`), and records title and text of each. An
// information window or order form that opens is closed (once `InspectInfo`,
// when set, has seen the information window and returned true), and its
// title recorded. With CancelDialogs set, every other modal dialog (a file
// dialog, the new-game dialog ...) is cancelled and its object name recorded.
class MessageCatcher : public QObject {
public:
    explicit MessageCatcher(QMessageBox::StandardButton answer = QMessageBox::Ok) : answer_(answer) {
        connect(&timer_, &QTimer::timeout, this, [this] { Poll(); });
        timer_.start(5);
    }

    QStringList Texts;
    QStringList Titles;
    QStringList Windows;
    std::function<bool(InfoWindow&)> InspectInfo;
    bool CancelDialogs = false;
    QStringList Cancelled;
    // The side a finished game's identification dialog is answered with (its
    // option, then OK); unset, the dialog counts as any other.
    std::optional<Side> ReviewSide;

private:
    void Poll() {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr || !modal->isVisible()) return;
        auto* info = qobject_cast<InfoWindow*>(modal);
        if (info && InspectInfo && !InspectInfo(*info)) return;
        if (info || qobject_cast<OrderForm*>(modal)) {
            Windows << modal->windowTitle();
            static_cast<QDialog*>(modal)->reject();
            return;
        }
        if (auto* identify = qobject_cast<PlayerInfoDialog*>(modal); identify && ReviewSide) {
            if (identify == answered_) return;
            answered_ = identify;
            const char* option = *ReviewSide == Side::White ? "WhiteOption" : "BlackOption";
            // Outside this poll: OK opens the review's message, polled for meanwhile.
            QTimer::singleShot(0, identify, [identify, option] {
                QTest::mouseClick(identify->findChild<QAbstractButton*>(option), Qt::LeftButton);
                QTest::mouseClick(identify->findChild<QPushButton*>("OkButton"), Qt::LeftButton);
            });
            return;
        }
        auto* box = qobject_cast<QMessageBox*>(modal);
        if (box == nullptr && CancelDialogs) {
            if (auto* dialog = qobject_cast<QDialog*>(modal)) {
                Cancelled << dialog->objectName();
                dialog->reject();
            }
            return;
        }
        if (box == nullptr) return;
        Texts << box->text();
        Titles << box->windowTitle();
        QAbstractButton* button = box->button(answer_);
        if (button == nullptr) button = box->button(QMessageBox::Ok);
        if (button == nullptr) button = box->defaultButton();
        if (button) button->click();
    }

    QMessageBox::StandardButton answer_;
    QPointer<QWidget> answered_;
    QTimer timer_;
};

// A shown window whose first activation has run.
inline void ShowAndActivate(MainWindow& window, QSize size = QSize(880, 620)) {
    window.resize(size);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.ActivateGame();
    QCoreApplication::processEvents();
}

// The surface point (logical pixels) of a design place in twips.
inline QPoint SurfacePoint(const MainWindow& window, double x, double y) { return window.Scale().Map(x, y).toPoint(); }

// One gesture on HitTarget(slot): the press at the target's centre, drags that
// carry the sprite's centre to surface points, and the release.
class Gesture {
public:
    Gesture(MainWindow& window, int slot) : window_(window), label_(window.Board().HitTarget(slot)) {
        at_ = label_->rect().center();
        // Where the sprite's centre lies relative to the grab point stays fixed.
        grabToCentre_ = window.Board().SpriteCentreIn(label_, slot) - at_;
        QTest::mousePress(label_, Qt::LeftButton, {}, at_);
    }
    Gesture& DragTo(QPoint surfacePoint) {
        at_ = label_->mapFrom(window_.Surface(), surfacePoint) - grabToCentre_;
        QTest::mouseMove(label_, at_);
        return *this;
    }
    void Release() { QTest::mouseRelease(label_, Qt::LeftButton, {}, at_); }

private:
    MainWindow& window_;
    PieceHitTarget* label_;
    QPoint at_;
    QPoint grabToCentre_;
};

// Centre of square k in twips.
inline QPointF SquareCentre(int k) {
    const TwipRect r = layout::SquareRect(k);
    return QPointF(r.Left + r.Width / 2.0, r.Top + r.Height / 2.0);
}

// The surface points of the centre of square k and of the tender box.
inline QPoint SquarePoint(const MainWindow& window, int k) {
    const QPointF c = SquareCentre(k);
    return SurfacePoint(window, c.x(), c.y());
}
inline QPoint TenderBoxPoint(const MainWindow& window) {
    const TwipRect box = layout::TenderBox;
    return SurfacePoint(window, box.Left + box.Width / 2.0, box.Top + box.Height / 2.0);
}

// A real click on one of the window's buttons.
inline void ClickControl(MainWindow& window, Control c) {
    auto* button = qobject_cast<QPushButton*>(window.Controls().ControlWidget(c));
    QVERIFY2(button, ControlName(c));
    QTest::mouseClick(button, Qt::LeftButton);
}

// The buttons of the turn (Computer Move, Resign and the three exchange
// buttons) that look enabled: none may once the game is over.
inline QStringList ArmedTurnControls(const MainWindow& window) {
    QStringList armed;
    for (Control c : {Control::ComputerMoveButton, Control::ResignButton, Control::ExchangeButton,
                      Control::ExchangeCancelButton, Control::ExchangeRefuseButton}) {
        if (window.Controls().ControlWidget(c)->isEnabled()) armed << QString::fromUtf8(ControlName(c));
    }
    return armed;
}

// Click, then double click, on HitTarget(slot): how a player turns a piece over.
inline void DoubleClickPiece(MainWindow& window, int slot) {
    PieceHitTarget* label = window.Board().HitTarget(slot);
    const QPoint at = label->rect().center();
    QTest::mousePress(label, Qt::LeftButton, {}, at);
    QTest::mouseRelease(label, Qt::LeftButton, {}, at);
    QTest::mouseDClick(label, Qt::LeftButton, {}, at);
    QTest::mouseRelease(label, Qt::LeftButton, {}, at);
}

// Whether the game's type, phase, turn and history agree.
inline bool Consistent(const GameState& s) {
    const int last = s.LastHistoryRow();
    if ((s.Turn.Type == GameType::Review) != (s.Turn.Phase == GamePhase::GameOver)) return false;
    if (s.Turn.Phase == GamePhase::Playing)
        return s.Turn.MoveNumber == last + 1 && s.Turn.SideToMove == (last % 2 == 1 ? Side::White : Side::Black);
    return true;
}

}  // namespace vortana::ui::test
