#pragma once
// The program's icon (a stack of three pieces) in every size it is rendered
// in, for the application and its windows.

#include <QIcon>

namespace vortana::ui {

QIcon ApplicationIcon();

}  // namespace vortana::ui
