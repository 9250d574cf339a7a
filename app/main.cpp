#include <QApplication>
#include <QMenuBar>
#include <QScreen>
#include <QSettings>
#include <QStringList>
#include <QStyleFactory>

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

    // The whole command line names one record file, spaces and all.
    QStringList args = app.arguments();
    args.removeFirst();
    vortana::ui::MainWindow window(args.join(QChar(' ')));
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
