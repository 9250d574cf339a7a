#pragma once
// The program's icon: a small stack of three pieces drawn with the game's own
// disc artwork, in the sizes desktops ask for, for the application and its
// windows.

#include <QIcon>
#include <QImage>

class QPainter;

namespace vortana::ui {

QIcon ApplicationIcon();
// One size of it: `side` x `side` pixels, transparent around the stack.
QImage ApplicationIconImage(int side);
// Paints it as shapes into a `side` x `side` square (the scalable icon is
// recorded from this).
void PaintApplicationIcon(QPainter& painter, double side);

}  // namespace vortana::ui
