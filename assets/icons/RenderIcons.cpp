// Writes the application icon as the hicolor PNGs a desktop installs, drawn
// by the same code the program's windows use, so that the menu entry and the
// window show one picture:
//   vortana_render_icons OUTPUT_FOLDER APP_ID SIZE...
// makes OUTPUT_FOLDER/<size>x<size>/apps/APP_ID.png for every SIZE, and the
// scalable OUTPUT_FOLDER/scalable/apps/APP_ID.svg recorded from the same
// drawing as shapes.

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QString>
#include <QSvgGenerator>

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
    const QString scalable = args[1] + QStringLiteral("/scalable/apps");
    const QString svg = QStringLiteral("%1/%2.svg").arg(scalable, args[2]);
    if (!QDir().mkpath(scalable)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(svg));
        return 1;
    }
    constexpr int side = 256;
    QSvgGenerator generator;
    generator.setFileName(svg);
    generator.setSize(QSize(side, side));
    generator.setViewBox(QRect(0, 0, side, side));
    generator.setTitle(QStringLiteral("Virtual Vortana"));
    generator.setDescription(QStringLiteral("A stack of three Vortana pieces"));
    QPainter painter;
    if (!painter.begin(&generator)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(svg));
        return 1;
    }
    vortana::ui::PaintApplicationIcon(painter, side);
    painter.end();
    return 0;
}
