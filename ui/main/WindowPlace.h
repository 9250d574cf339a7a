#pragma once
// Where the main window stood when the program last ended, kept between runs:
// its size, its position and whether it was maximized. The settings are
// outside input: a value that is missing or not what it should be is ignored,
// a size is kept between the window's minimum and its screen, and a position
// is taken only when it lies on a screen that exists now.

class QSettings;
class QWidget;

namespace vortana::ui {

void SaveWindowPlace(const QWidget& window, QSettings& settings);
// Sizes and moves `window` (not yet shown) as `settings` keep it. Returns
// whether it was maximized, for the caller to show it so.
bool RestoreWindowPlace(QWidget& window, const QSettings& settings);

}  // namespace vortana::ui
