// Writes the application icon as the hicolor PNGs a desktop installs, drawn
// by the same code the program's windows use, so that the menu entry and the
// window show one picture:
//   vortana_render_icons OUTPUT_FOLDER APP_ID SIZE...
// makes OUTPUT_FOLDER/<size>x<size>/apps/APP_ID.png for every SIZE.

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QString>

#include <cstdio>

#include "ui/art/ApplicationIcon.h"

int main(int argc, char* argv[]) {
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 4) {
        std::fprintf(stderr, "usage: vortana_render_icons OUTPUT_FOLDER APP_ID SIZE...\n");
        return 2;
    }
    for (qsizetype i = 3; i < args.size(); ++i) {
        const int side = args[i].toInt();
        const QString folder = QStringLiteral("%1/%2x%2/apps").arg(args[1]).arg(side);
        const QString file = QStringLiteral("%1/%2.png").arg(folder, args[2]);
        if (side <= 0 || !QDir().mkpath(folder) || !vortana::ui::ApplicationIconImage(side).save(file)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
            return 1;
        }
    }
    return 0;
}
