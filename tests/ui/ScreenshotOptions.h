#pragma once
// The command line of the screenshot programs: `--out DIR` saves the
// pictures there (docs/ keeps them for the README), `--width W` sets their
// width in pixels; without `--out` they go to a scratch folder that is
// removed afterwards, and the program only checks what they hold.

#include <QApplication>
#include <QDir>
#include <QStringList>
#include <QStyleFactory>
#include <QTemporaryDir>

namespace vortana::ui::test {

struct ScreenshotOptions {
    QString Dir;
    int Width = 1100;
    QTemporaryDir Scratch;

    // Also sets the Fusion style, so that the pictures look the same everywhere.
    explicit ScreenshotOptions(QApplication& app) {
        if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion"))) app.setStyle(fusion);
        const QStringList args = app.arguments();
        for (int i = 1; i + 1 < args.size(); ++i) {
            if (args[i] == "--out") Dir = args[i + 1];
            if (args[i] == "--width") Width = args[i + 1].toInt();
        }
        if (Dir.isEmpty()) Dir = Scratch.path();
        QDir().mkpath(Dir);
    }
};

}  // namespace vortana::ui::test
