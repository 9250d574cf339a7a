#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>
#include <QStyleFactory>

#include "support/ApplicationTitle.h"
#include "support/DebugLog.h"
#include "ui/art/ApplicationIcon.h"
#include "ui/main/MainWindow.h"
#include "ui/main/WindowPlace.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("Virtual Vortana"));
    // Where the player's choices and the window's place are kept between runs (QSettings).
    app.setOrganizationName(QStringLiteral("Virtual Vortana"));
    app.setWindowIcon(vortana::ui::ApplicationIcon());
    // Lets the desktop match the window to its menu entry and icon.
    app.setDesktopFileName(QStringLiteral(VORTANA_APP_ID));
    if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion"))) app.setStyle(fusion);

    // A failed internal check is logged in the user's data folder (never the
    // current one) and told to the player before the program closes.
    vortana::SetDebugLogFolder(
        QDir::toNativeSeparators(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).toStdString());
    vortana::SetAssertionNotice([](const std::string& notice) {
        QString text = QString::fromStdString(notice);
        text.replace(QChar('\r'), QChar('\n'));
        QMessageBox::critical(nullptr, QString::fromUtf8(vortana::ApplicationTitle), text);
    });

    // The record file to open is the first argument exactly as given: spaces,
    // quotes and any other character are part of its name.
    QCommandLineParser arguments;
    arguments.setApplicationDescription(QStringLiteral("Plays Vortana against the computer or by e-mail."));
    arguments.addHelpOption();
    arguments.addPositionalArgument(QStringLiteral("file"), QStringLiteral("A game record to open (.vor or .txt)."),
                                    QStringLiteral("[file]"));
    arguments.process(app);
    const QStringList files = arguments.positionalArguments();
    vortana::ui::MainWindow window(files.isEmpty() ? QString() : files.first());
    const QScreen* screen = app.primaryScreen();
    window.resize(vortana::ui::MainWindow::NaturalSize(screen ? screen->availableSize() : QSize()) +
                  QSize(0, window.menuBar()->sizeHint().height()));
    QSettings settings;
    if (vortana::ui::RestoreWindowPlace(window, settings)) {
        window.showMaximized();
    } else {
        window.show();
    }
    const int result = app.exec();
    vortana::ui::SaveWindowPlace(window, settings);
    return result;
}
