/*
 * A window without dialogs closes each model as a dismissed dialog would: the move and onboard
 * dialogs by title-bar close, the others by Cancel.
 */
#include "play/DialogsView.h"

#include "play/dialogs/MoveDialogModel.h"
#include "play/dialogs/NewGameDialogModel.h"
#include "play/dialogs/OnboardDialogModel.h"
#include "play/dialogs/PlayerInfoDialogModel.h"

namespace vortana {

void DialogsView::RunMoveDialog(MoveDialogModel& model) { model.CloseByTitleBar(); }

void DialogsView::RunOnboardDialog(OnboardDialogModel& model) { model.CloseByTitleBar(); }

void DialogsView::RunNewGameDialog(NewGameDialogModel& model) { model.Cancel(); }

void DialogsView::RunPlayerInfoDialog(PlayerInfoDialogModel& model) { model.Cancel(); }

}  // namespace vortana
