#pragma once
// What both move-definition dialogs share besides the piece pictures: the
// size they open at, the application's message box and the error report
// every handler falls back on.

#include <QSize>
#include <QString>
#include <string>
#include <utility>

#include "support/ErrorReport.h"
#include "ui/art/TwipScale.h"

class QDialog;
class QLineEdit;
class QWidget;

namespace vortana::ui {

// The size a dialog of this design opens at: `pixelsPerTwip` logical pixels
// per twip, smaller when that would not fit on the screen of `near` (or the
// primary screen).
QSize OpeningSize(int designWidth, int designHeight, const QWidget* near, double pixelsPerTwip = DesignPixelsPerTwip);

// Makes `dialog` a modal window of the program named `objectName` with the
// caption `title`, without a context-help button, on the main window's grey
// (with greyed-out text that stays readable on it).
void SetUpGameWindow(QDialog& dialog, const QString& objectName, const QString& title);

// The focus to a text box, its whole text selected when `selectAll`.
void GiveFocus(QLineEdit* box, bool selectAll);

// Program text to Qt: the program's line breaks are CR (or CR LF).
QString DisplayText(const std::string& text);

// A modal message box with one OK button and the application's title.
void ShowOkMessage(QWidget* parent, const std::string& text);

// The error report of a trapped failure.
void ShowErrorReport(QWidget* parent, const Failure& failure);

// Runs an event handler's body; a failure is reported and goes no further.
template <class Body>
bool RunHandler(QWidget* parent, Body&& body) {
    return RunTrapped(std::forward<Body>(body), [parent](const Failure& f) { ShowErrorReport(parent, f); });
}

// A dialog's model that is still open when the dialog goes away other than
// through its own buttons (title bar, Escape, or anything else) is cancelled,
// so that its result is never stale.
template <class Model>
void CancelIfOpen(Model& model) {
    if (model.Closed()) return;
    if constexpr (requires { model.CloseByTitleBar(); }) {
        model.CloseByTitleBar();
    } else {
        model.Cancel();
    }
}

// Shows `Dialog` over `model` (built with `more` after its parent), modally,
// and returns the model once the dialog has gone, closed one way or the other.
template <class Dialog, class Model, class... More>
Model& RunModal(QWidget* parent, Model& model, More&&... more) {
    Dialog dialog(model, parent, std::forward<More>(more)...);
    dialog.exec();
    CancelIfOpen(model);
    return model;
}

}  // namespace vortana::ui
