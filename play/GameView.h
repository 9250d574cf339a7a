#pragma once
// The port through which the play layer talks to the window, one interface
// per role: the board (BoardView), the controls (ControlsView), the modal
// dialogs (DialogsView) and the desktop around them (DesktopView). The flows
// in play/ decide everything; whatever implements a role only shows, asks and
// reports. The Qt window gives each role to the class that does that job; a
// window-less view (HeadlessView) plays all four.

#include "play/BoardView.h"
#include "play/ControlsView.h"
#include "play/DesktopView.h"
#include "play/DialogsView.h"

namespace vortana {

struct GameView {
    BoardView& Board;
    ControlsView& Controls;
    DialogsView& Dialogs;
    DesktopView& Desktop;
};

}  // namespace vortana
