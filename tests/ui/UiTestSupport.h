#pragma once
// Helpers shared by the widget tests: answering message boxes, dragging a
// piece's hit target, finding places on the board.

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QStringList>
#include <QTest>
#include <QTimer>

#include "ui/main/BoardSurface.h"
#include "ui/main/FFun.h"
#include "ui/main/Layout.h"
#include "ui/main/Widgets.h"

namespace vortana::ui::test {

// Answers every message box that opens while it lives with OK (or the
// button named in `answer`), and records title and text of each.
class MessageCatcher : public QObject {
public:
    explicit MessageCatcher(QMessageBox::StandardButton answer = QMessageBox::Ok) : answer_(answer) {
        connect(&timer_, &QTimer::timeout, this, [this] { Poll(); });
        timer_.start(5);
    }

    QStringList Texts;
    QStringList Titles;

private:
    void Poll() {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr || !box->isVisible()) return;
        Texts << box->text();
        Titles << box->windowTitle();
        QAbstractButton* button = box->button(answer_);
        if (button == nullptr) button = box->button(QMessageBox::Ok);
        if (button == nullptr) button = box->defaultButton();
        if (button) button->click();
    }

    QMessageBox::StandardButton answer_;
    QTimer timer_;
};

// A shown window whose first activation has run.
inline void ShowAndActivate(FFun& window, QSize size = QSize(880, 620)) {
    window.resize(size);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.ActivateGame();
    QCoreApplication::processEvents();
}

// The surface point (logical pixels) of a design place in twips.
inline QPoint SurfacePoint(const FFun& window, double x, double y) {
    return window.Scale().Map(x, y).toPoint();
}

// One gesture on pLabel(slot): the press at the target's centre, drags that
// carry the sprite's centre to surface points, and the release.
class Gesture {
public:
    Gesture(FFun& window, int slot) : window_(window), label_(window.pLabel(slot)) {
        at_ = label_->rect().center();
        // Where the sprite's centre lies relative to the grab point stays fixed.
        grabToCentre_ = window.SpriteCentreIn(label_, slot) - at_;
        QTest::mousePress(label_, Qt::LeftButton, {}, at_);
    }
    Gesture& DragTo(QPoint surfacePoint) {
        at_ = label_->mapFrom(window_.Surface(), surfacePoint) - grabToCentre_;
        QTest::mouseMove(label_, at_);
        return *this;
    }
    void Release() { QTest::mouseRelease(label_, Qt::LeftButton, {}, at_); }

private:
    FFun& window_;
    PieceLabel* label_;
    QPoint at_;
    QPoint grabToCentre_;
};


// Centre of square k in twips.
inline QPointF SquareCentre(int k) {
    const TwipRect r = layout::SquareRect(k);
    return QPointF(r.Left + r.Width / 2.0, r.Top + r.Height / 2.0);
}

// The surface points of the centre of square k and of the tender box.
inline QPoint SquarePoint(const FFun& window, int k) {
    const QPointF c = SquareCentre(k);
    return SurfacePoint(window, c.x(), c.y());
}
inline QPoint TenderBoxPoint(const FFun& window) {
    const TwipRect box = layout::lblHTenders;
    return SurfacePoint(window, box.Left + box.Width / 2.0, box.Top + box.Height / 2.0);
}

// A real click on one of the window's buttons.
inline void ClickControl(FFun& window, Control c) {
    auto* button = qobject_cast<QPushButton*>(window.ControlWidget(c));
    QVERIFY2(button, ControlName(c));
    QTest::mouseClick(button, Qt::LeftButton);
}

// Click, then double click, on pLabel(slot): how a player turns a piece over.
inline void DoubleClickPiece(FFun& window, int slot) {
    PieceLabel* label = window.pLabel(slot);
    const QPoint at = label->rect().center();
    QTest::mousePress(label, Qt::LeftButton, {}, at);
    QTest::mouseRelease(label, Qt::LeftButton, {}, at);
    QTest::mouseDClick(label, Qt::LeftButton, {}, at);
    QTest::mouseRelease(label, Qt::LeftButton, {}, at);
}

}  // namespace vortana::ui::test
