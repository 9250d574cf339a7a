#include "ui/art/ApplicationIcon.h"

#include <QDirIterator>

namespace vortana::ui {

QIcon ApplicationIcon() {
    // One picture per size, all rendered at build time from the same drawing.
    QIcon icon;
    QDirIterator files(QStringLiteral(":/icons"), {QStringLiteral("*.png")}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) icon.addFile(files.next());
    return icon;
}

}  // namespace vortana::ui
