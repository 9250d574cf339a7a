/*
 * Maps each Control to its name in the window, and gives the move and onboarding dialogs a default
 * run that closes them at once as their title bar would, with no choice made.
 */
#include "play/GameView.h"

#include <array>
#include <cstddef>

#include "play/dialogs/MoveDialogModel.h"
#include "play/dialogs/OnboardDialogModel.h"

namespace vortana {

namespace {
// Indexed by a Control's numeric value, with ControlCount slots, so the names must stay in the
// enum's order: inserting or dropping one shifts every name after it.
constexpr std::array<const char*, static_cast<std::size_t>(Control::ControlCount)> ControlNames{
    "cmdCompMove",
    "cmdResign",
    "cmdExch",
    "cmdExchCancel",
    "cmdExchRefuse",
    "cmdRefreshScreen",
    "cmdOrder",
    "Command5",
    "cmdBackward",
    "cmdForward",
    "Command4",
    "mnuFileStartGame",
    "mnuFileLoadGame",
    "mnuFileSave",
    "mnuFileSaveAS",
    "mnuFileExit",
    "mnuEditMoveOver",
    "mnuEditCopy",
    "mnuEditPaste",
    "mnuEditRefresh",
    "mnuHelpInfo",
    "mnuHelpFlip",
    "mnuHelpExample",
    "mnuHelpOrder",
    "mnuHelpEmail",
    "mnuHelpDevelopment",
    "mnuHelpAbout",
    "lblPrompt",
    "lblGameName",
    "lblGameType",
    "lblInfoBooth",
    "Label10",
    "lblHExtraCaptures",
    "lblCExtraCaptures",
    "HPlbl",
    "CPlbl",
    "txtComments",
    "txtCurSub",
    "txtNewMove",
    "pbSelectProgress",
    "cmdGenMoves",
    "Command1",
    "Command2",
    "cmdStepPlus",
    "cmdStepMinus",
    "cmdDisplayPosition",
    "cmdPrintSub",
    "cmdAutoMove",
    "chkClip",
    "txtPieceNumber",
    "txtSubscript",
    "txtSelected",
    "txtTotal",
    "txtDivider",
};
}  // namespace

// A value at or past ControlCount, ControlCount itself included, yields an empty name instead of
// reading past the array.
const char* ControlName(Control c) {
    const auto index = static_cast<std::size_t>(c);
    return index < ControlNames.size() ? ControlNames[index] : "";
}

// Nothing is shown or chosen; the model ends closed as if cancelled by its title bar.
void GameView::RunMoveDialog(MoveDialogModel& model) { model.CloseByTitleBar(); }

void GameView::RunOnboardDialog(OnboardDialogModel& model) { model.CloseByTitleBar(); }

}  // namespace vortana
