#pragma once
// The dialogs role of the window's port: the modal windows the play layer
// opens over the main window. Each dialog is shown over a model of
// play/dialogs, which decides everything; the dialog forwards the player's
// edits and clicks to it and returns once it has closed.

#include "engine/Position.h"

namespace vortana {

class MoveDialogModel;
class OnboardDialogModel;
class NewGameDialogModel;
class PlayerInfoDialogModel;

// What the information window opens on: the general page, or the page of a
// piece dropped on the info booth with what the window needs of the game.
struct InfoPage {
    int Piece = 0;                         // 1..24: that piece's page; 0: the general page
    GamePhase Phase = GamePhase::NewGame;  // before Black's opening is complete every piece is described off the board
    Side LocalSide = Side::Black;
    Position ShownRow = InitialPosition();  // the row on the board (at most the last row)
    Position LastRow = InitialPosition();   // the game's last row

    bool ForPiece() const { return Piece >= 1 && Piece <= PieceCount; }
    bool operator==(const InfoPage&) const = default;
};

class DialogsView {
public:
    virtual ~DialogsView() = default;

    // The information window, modal.
    virtual void ShowInfoWindow(const InfoPage& page) = 0;
    // The order-form window, modal.
    virtual void ShowOrderWindow() {}
    // MoveDialog, modal, shown over `model` (built by the board drop from the
    // move-definition state). Returns once the dialog has closed; the play layer
    // then reads model.Closed(), model.Accepted() and
    // model.PendingPosition(). Clicks go to the model (ClickPiece, Advance, Ok
    // with its message box, Reset, Cancel); a title-bar close or Escape must
    // call model.CloseByTitleBar(). A model left open counts as cancelled.
    // Without a dialog the move is cancelled.
    virtual void RunMoveDialog(MoveDialogModel& model);
    // OnboardDialog, modal, shown over `model`. Returns once the dialog has
    // closed; the play layer reads model.OnboardHeight() (0 = abandoned) and
    // model.ActiveWeapon() (a flip inside the dialog stays either way). A
    // title-bar close or Escape must call model.CloseByTitleBar().
    // Without a dialog the onboard is abandoned.
    virtual void RunOnboardDialog(OnboardDialogModel& model);
    // NewGameDialog, modal, shown over `model`. Returns once the dialog has
    // closed; the play layer then reads model.Accepted() and model.Choice().
    // Edits and clicks go to the model; the messages it returns are shown
    // while the dialog stays open. A title-bar close or Escape must call
    // model.Cancel(). Without a dialog no new game is started.
    virtual void RunNewGameDialog(NewGameDialogModel& model);
    // PlayerInfoDialog, modal, shown over `model`, the same way; the play
    // layer reads model.Accepted() and model.Identification(). The dialog
    // calls model.Activate() once it is up. Without a dialog nobody is
    // identified.
    virtual void RunPlayerInfoDialog(PlayerInfoDialogModel& model);
};

}  // namespace vortana
