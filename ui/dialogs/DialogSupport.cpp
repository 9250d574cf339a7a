/*
 * Helpers the move-definition dialogs share. They size a dialog to the caller's scale within the
 * screen, set up its modal grey window, convert CR line breaks for Qt, and show OK-only messages.
 * Error reports also go through that message box.
 */
#include "ui/dialogs/DialogSupport.h"

#include <QDialog>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <cmath>

#include "support/ApplicationTitle.h"
#include "ui/art/Artwork.h"
#include "ui/art/TwipRect.h"

namespace vortana::ui {

QSize OpeningSize(int designWidth, int designHeight, const QWidget* near, double pixelsPerTwip) {
    QScreen* screen = near ? near->screen() : nullptr;
    if (!screen) screen = QGuiApplication::primaryScreen();
    // Zero or a negative scale falls back to the design scale of 15 twips per pixel.
    double s = pixelsPerTwip > 0 ? pixelsPerTwip : 1.0 / TwipsPerPixel;
    if (screen) {
        // Leave room for the title bar and the task bar.
        const QRect room = screen->availableGeometry().adjusted(0, 0, -16, -64);
        if (room.width() > 0 && room.height() > 0) {
            // The screen can only shrink the dialog below the requested scale, never enlarge it.
            s = std::min({s, room.width() / double(designWidth), room.height() / double(designHeight)});
        }
    }
    return QSize(int(std::lround(designWidth * s)), int(std::lround(designHeight * s)));
}

void SetUpGameWindow(QDialog& dialog, const QString& objectName, const QString& title) {
    dialog.setObjectName(objectName);
    dialog.setWindowTitle(title);
    dialog.setModal(true);
    dialog.setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    QPalette pal = dialog.palette();
    pal.setColor(QPalette::Window, colour::Window);
    dialog.setPalette(pal);
    // Without auto-fill the grey palette colour would not be painted behind the children.
    dialog.setAutoFillBackground(true);
}

QString DisplayText(const std::string& text) {
    QString s = QString::fromStdString(text);
    // CR LF is replaced first; otherwise each CR LF pair would become two line breaks.
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    s.replace(QChar('\r'), QChar('\n'));
    return s;
}

void ShowOkMessage(QWidget* parent, const std::string& text) {
    QMessageBox box(QMessageBox::NoIcon, QString::fromUtf8(ApplicationTitle), DisplayText(text), QMessageBox::Ok,
                    parent);
    // Plain text keeps Qt from reading the message as rich text when it holds markup-like
    // characters.
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(QMessageBox::Ok);
    box.exec();
}

void ShowErrorReport(QWidget* parent, const Failure& failure) {
    // The report text is composed from the failure's number and description and shown in the same
    // OK box.
    ShowOkMessage(parent, ComposeErrorReport(failure.Number, failure.Description));
}

}  // namespace vortana::ui
