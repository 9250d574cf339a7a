#include "ui/main/WindowDialogs.h"

#include "ui/art/TwipScale.h"
#include "ui/dialogs/MoveDialog.h"
#include "ui/dialogs/NewGameDialog.h"
#include "ui/dialogs/OnboardDialog.h"
#include "ui/dialogs/PlayerInfoDialog.h"
#include "ui/info/InfoWindow.h"
#include "ui/info/OrderForm.h"

namespace vortana::ui {

void WindowDialogs::ShowInfoWindow(const InfoPage& page) { RunInfoWindow(window_, page, scale_.PixelsPerTwip()); }

void WindowDialogs::ShowOrderWindow() { RunOrderForm(window_, scale_.PixelsPerTwip()); }

// The dialogs open at the window's own scale: their pieces and texts are as
// large as the board's, whatever the window's size or the screen's density.
void WindowDialogs::RunMoveDialog(MoveDialogModel& model) {
    vortana::ui::RunMoveDialog(window_, model, scale_.PixelsPerTwip());
}

void WindowDialogs::RunOnboardDialog(OnboardDialogModel& model) {
    vortana::ui::RunOnboardDialog(window_, model, scale_.PixelsPerTwip());
}

void WindowDialogs::RunNewGameDialog(NewGameDialogModel& model) { vortana::ui::RunNewGameDialog(window_, model); }

void WindowDialogs::RunPlayerInfoDialog(PlayerInfoDialogModel& model) {
    vortana::ui::RunPlayerInfoDialog(window_, model);
}

}  // namespace vortana::ui
