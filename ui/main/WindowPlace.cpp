#include "ui/main/WindowPlace.h"

#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QSettings>
#include <QWidget>
#include <algorithm>

namespace vortana::ui {

namespace {

const QString SizeKey = QStringLiteral("MainWindow/size");
const QString PositionKey = QStringLiteral("MainWindow/position");
const QString MaximizedKey = QStringLiteral("MainWindow/maximized");

// The screen on which a window placed at `position` could be taken hold of:
// the one whose free area holds a spot of its title bar.
QScreen* ScreenHolding(QPoint position, QSize size) {
    const QPoint grip = position + QPoint(std::min(100, size.width() / 2), 10);
    for (QScreen* screen : QGuiApplication::screens())
        if (screen->availableGeometry().contains(grip)) return screen;
    return nullptr;
}

}  // namespace

void SaveWindowPlace(const QWidget& window, QSettings& settings) {
    const bool maximized = window.isMaximized();
    // A maximized window keeps the place it will go back to. Positions are
    // those of the frame, sizes those of the inside, as move and resize take them.
    const QPoint frame = window.geometry().topLeft() - window.pos();
    const QRect normal = maximized ? window.normalGeometry().translated(-frame) : QRect(window.pos(), window.size());
    settings.setValue(SizeKey, normal.size());
    settings.setValue(PositionKey, normal.topLeft());
    settings.setValue(MaximizedKey, maximized);
}

bool RestoreWindowPlace(QWidget& window, const QSettings& settings) {
    const QVariant sizeValue = settings.value(SizeKey);
    const QVariant positionValue = settings.value(PositionKey);
    QSize size = sizeValue.canConvert<QSize>() ? sizeValue.toSize() : QSize();
    if (!size.isValid()) size = window.size();
    const QPoint position = positionValue.canConvert<QPoint>() ? positionValue.toPoint() : QPoint();

    QScreen* screen = positionValue.isValid() ? ScreenHolding(position, size) : nullptr;
    QScreen* room = screen ? screen : (window.screen() ? window.screen() : QGuiApplication::primaryScreen());
    if (room) size = size.boundedTo(room->availableGeometry().size());
    window.resize(size.expandedTo(window.minimumSizeHint()).expandedTo(window.minimumSize()));
    if (screen) window.move(position);
    // Stored as the word "true"; anything else, however it reads, is not maximized.
    const QVariant maximized = settings.value(MaximizedKey);
    return maximized.typeId() == QMetaType::Bool ? maximized.toBool() : maximized.toString() == QLatin1String("true");
}

}  // namespace vortana::ui
