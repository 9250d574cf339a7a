#pragma once
// What the widget tests of the two move-definition dialogs share: positions
// built with the engine, a scripted source of chance, a helper that answers
// the next message box, and checks that a dialog's controls are laid out cleanly.

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <deque>
#include <initializer_list>
#include <string>

#include "engine/Random.h"
#include "tests/dialogs/DialogFixtures.h"
#include "ui/dialogs/OnboardDialog.h"
#include "ui/dialogs/PiecePicture.h"

namespace vortana::testing {

// What a message box showed before the test answered it.
struct SeenMessage {
    bool Shown = false;
    QString Title;
    QString Text;
    int Buttons = 0;
};

// Arms a timer that finds the next modal message box, records it and presses
// its OK button. Keep the returned object alive until the box has been answered.
inline void AnswerNextMessageBox(SeenMessage& seen, int attempts = 200) {
    QTimer::singleShot(10, [&seen, attempts] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) {
            if (attempts > 0) AnswerNextMessageBox(seen, attempts - 1);
            return;
        }
        seen.Shown = true;
        seen.Title = box->windowTitle();
        seen.Text = box->text();
        seen.Buttons = int(box->buttons().size());
        QAbstractButton* ok = box->button(QMessageBox::Ok);
        if (ok) {
            ok->click();
        } else {
            box->reject();
        }
    });
}

// A button of a dialog by its object name ("OkButton", "AdvanceButton" ...).
// With VORTANA_DIALOG_SHOTS set to a folder, a picture of the dialog is saved
// there as `name` ("name-2x.png" on a screen of twice the pixel density).
inline void SaveDialogShot(QWidget& dialog, QString name) {
    const QByteArray dir = qgetenv("VORTANA_DIALOG_SHOTS");
    if (dir.isEmpty()) return;
    if (dialog.devicePixelRatioF() > 1.5) name.replace(QStringLiteral(".png"), QStringLiteral("-2x.png"));
    QVERIFY(dialog.grab().save(QDir(QString::fromLocal8Bit(dir)).filePath(name)));
}

inline QPushButton* DialogButton(const QWidget& dialog, const char* name) {
    return dialog.findChild<QPushButton*>(QString::fromUtf8(name));
}

// Presses on the onboarded piece, moves the pointer in a few steps to `target` (the
// dialog's pixels) with the button held, and releases there. Returns where the
// picture's centre was just before the release.
inline QPoint DragOnboardPiece(vortana::ui::OnboardDialog& dialog, QPoint target) {
    vortana::ui::PiecePicture* pic = dialog.OnboardPicture();
    const QPoint grip = pic->rect().center();
    QTest::mousePress(pic, Qt::LeftButton, Qt::NoModifier, grip);
    const QPoint from = pic->mapToGlobal(grip);
    const QPoint to = dialog.mapToGlobal(target);
    for (int i = 1; i <= 6; ++i) {
        QTest::mouseMove(pic, pic->mapFromGlobal(from + (to - from) * i / 6));
    }
    const QPoint carried = pic->geometry().center();
    QTest::mouseRelease(pic, Qt::LeftButton, Qt::NoModifier, pic->mapFromGlobal(to));
    return carried;
}

// Problems of the layout of `dialog`'s visible controls: a control outside the
// dialog, two controls on top of each other, a caption that does not fit.
// Empty when everything is clean.
inline QStringList LayoutProblems(const QWidget& dialog) {
    QStringList problems;
    QList<const QWidget*> shown;
    for (const QObject* o : dialog.children()) {
        const auto* w = qobject_cast<const QWidget*>(o);
        if (!w || w->isHidden() || w->isWindow()) continue;
        shown.append(w);
        if (!dialog.rect().contains(w->geometry())) {
            problems << QStringLiteral("%1 lies outside the dialog").arg(w->objectName());
        }
        if (const auto* label = qobject_cast<const QLabel*>(w)) {
            const int needed =
                label->wordWrap() ? label->heightForWidth(label->width()) : label->fontMetrics().height();
            const int wide = label->wordWrap() ? 0 : label->fontMetrics().horizontalAdvance(label->text());
            if (needed > label->height() || wide > label->width()) {
                problems << QStringLiteral("%1 clips its text").arg(label->objectName());
            }
        }
        if (const auto* button = qobject_cast<const QPushButton*>(w)) {
            if (button->fontMetrics().horizontalAdvance(button->text()) + 8 > button->width() ||
                button->fontMetrics().height() + 4 > button->height()) {
                problems << QStringLiteral("%1 clips its caption").arg(button->objectName());
            }
        }
    }
    for (int i = 0; i < shown.size(); ++i) {
        for (int j = i + 1; j < shown.size(); ++j) {
            if (shown[i]->geometry().intersects(shown[j]->geometry())) {
                problems << QStringLiteral("%1 overlaps %2").arg(shown[i]->objectName(), shown[j]->objectName());
            }
        }
    }
    return problems;
}

}  // namespace vortana::testing
