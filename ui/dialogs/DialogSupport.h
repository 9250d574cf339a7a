#pragma once
// What both move-definition dialogs share besides the piece pictures: the
// size they open at, the application's message box and the error report
// every handler falls back on.

#include <QSize>
#include <QString>
#include <string>

#include "support/ErrorReport.h"

class QWidget;

namespace vortana::ui {

// The size a dialog of this design opens at: one logical pixel per 15 twips,
// smaller when that would not fit on the screen of `near` (or the primary screen).
QSize OpeningSize(int designWidth, int designHeight, const QWidget* near);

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

}  // namespace vortana::ui
