#pragma once
// The modal windows the play layer opens over the main window: the move,
// onboarding, new-game and identification dialogs, the information window
// and the order form. Plays the dialogs role of the play layer's port.

#include "play/DialogsView.h"

class QWidget;

namespace vortana::ui {

class TwipScale;

class WindowDialogs : public DialogsView {
public:
    // Opened over `window`, at its scale `scale` (kept up to date by it), so
    // that their pieces and texts are as large as the board's.
    WindowDialogs(QWidget* window, const TwipScale& scale) : window_(window), scale_(scale) {}

    void ShowInfoWindow(const InfoPage& page) override;
    void ShowOrderWindow() override;
    void RunMoveDialog(MoveDialogModel& model) override;
    void RunOnboardDialog(OnboardDialogModel& model) override;
    void RunNewGameDialog(NewGameDialogModel& model) override;
    void RunPlayerInfoDialog(PlayerInfoDialogModel& model) override;

private:
    QWidget* window_;
    const TwipScale& scale_;
};

}  // namespace vortana::ui
