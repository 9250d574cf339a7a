#pragma once
// The one port through which the play layer talks to the main window. The
// flows in play/ decide everything; whatever implements this only shows,
// asks and reports. The Qt window implements it for real, the tests with a
// scripted fake.
//
// Texts are UTF-8. Line breaks inside messages, prompts and labels are the
// program's own carriage returns ("\r", sometimes "\r\n"); the window turns
// them into whatever its toolkit needs.

#include <optional>
#include <string>

namespace vortana {

struct PositionDrawing;
class MoveDialogModel;
class OnboardDialogModel;

// The title every message box of the program carries.
inline constexpr const char* ApplicationTitle = "Virtual Vortana";

enum class MessageKind { OK, YesNo, OKCancel, YesNoCancel };
enum class Answer { OK, Cancel, Yes, No };

// Every control of the main window the play layer switches or reads.
// Controls that come in numbered sets (HPlbl, CPlbl) take the index 1..6.
enum class Control {
    // Buttons
    cmdCompMove,       // "Computer Move"
    cmdResign,         // "Resign"
    cmdExch,           // "Exchange" / "Tender"
    cmdExchCancel,     // "Cancel" / "Reset"
    cmdExchRefuse,     // "Refuse"
    cmdRefreshScreen,  // "Refresh Screen"
    cmdOrder,          // "How to Order a Real Set"
    Command5,          // "|<<"   first row
    cmdBackward,       // "Backward"
    cmdForward,        // "Forward"
    Command4,          // ">>|"   last row

    // File menu
    mnuFileStartGame,  // "S&tart New Game"
    mnuFileLoadGame,   // "&Load Game"
    mnuFileSave,       // "&Save Game"
    mnuFileSaveAS,     // "Save Game &As"
    mnuFileExit,       // "E&xit"
    // Edit menu
    mnuEditMoveOver,   // "Do Move Over"
    mnuEditCopy,       // "Copy Game to Clipboard"
    mnuEditPaste,      // "Paste Game from Clipboard"
    mnuEditRefresh,    // "Refresh Screen"
    // Help menu
    mnuHelpInfo,         // "&Info"
    mnuHelpFlip,         // "&Flipping Pieces"
    mnuHelpExample,      // "E&xample Game"
    mnuHelpOrder,        // "&Ordering a Real Set"
    mnuHelpEmail,        // "&How to play &Email games"
    mnuHelpDevelopment,  // "&Vortana Development"
    mnuHelpAbout,        // "&About Vortana"

    // Labels, boxes and gauges
    lblPrompt,          // the prompt pane
    lblGameName,
    lblGameType,
    lblInfoBooth,       // the green info booth
    Label10,            // the "?" on the booth
    lblHExtraCaptures,  // "More than 6 captured!" under the held prisoners
    lblCExtraCaptures,  // the same under the lost prisoners
    HPlbl,              // caption of held-prisoner slot 1..6
    CPlbl,              // caption of lost-prisoner slot 1..6
    txtComments,        // comments for the opponent
    txtCurSub,          // number of the row on the board
    txtNewMove,         // diagnostic: last row number
    pbSelectProgress,   // progress of the computer's choice

    // Developer panel (outside the visible width; never reached by players)
    cmdGenMoves,        // "Gen Moves"
    Command1,           // "Backup game"
    Command2,           // "Compare games"
    cmdStepPlus,        // "Step +"
    cmdStepMinus,       // "Step -"
    cmdDisplayPosition, // "Display Position"
    cmdPrintSub,        // "Print sub."
    cmdAutoMove,        // "Auto Move"
    chkClip,            // "Clip Controls"
    txtPieceNumber,     // box under "Piece Number"
    txtSubscript,       // box under "Array Subscript"
    txtSelected,        // box under "Selected Move"
    txtTotal,           // box under "Total"
    txtDivider,         // box under "Divider"

    ControlCount
};

// Short name of a control, as the window and the test logs spell it.
const char* ControlName(Control c);

class GameView {
public:
    virtual ~GameView() = default;

    // ---- Messages ------------------------------------------------------------
    // A modal message box; returns the button pressed (closing it counts as
    // Cancel for OKCancel/YesNoCancel and No for YesNo).
    virtual Answer ShowMessage(MessageKind kind, const std::string& title, const std::string& text,
                               Answer defaultButton) = 0;

    // ---- Controls --------------------------------------------------------------
    virtual void SetEnabled(Control c, bool enabled, int index = 0) = 0;
    // Caption of a button or label, the text of a text box.
    virtual void SetCaption(Control c, const std::string& text, int index = 0) = 0;
    virtual void SetVisible(Control c, bool visible, int index = 0) = 0;
    virtual void SetFocus(Control c) = 0;
    // The current text of a box the user can edit (txtComments, developer boxes).
    virtual std::string ControlText(Control c) = 0;
    // The whole window refuses input while disabled (a record is being read).
    virtual void SetWindowEnabled(bool enabled) = 0;
    // Shows `text` in the prompt pane lblPrompt.
    virtual void ShowPrompt(const std::string& text) = 0;

    // ---- Board ---------------------------------------------------------------
    // Paints one row as computed by ComputeDrawing (play/Drawing.h): every piece
    // that is not in the drawing is parked out of sight, squares get the given
    // colours. One repaint.
    virtual void DrawPosition(const PositionDrawing& drawing) = 0;
    // Wipes whatever was drawn straight onto the window's surface.
    virtual void ClearSurface() = 0;
    // Parks every sprite and hit target out of sight and enables all 32 hit targets.
    virtual void ParkPieces() = 0;
    // Enables or disables the hit target pLabel(slot), slot 1..32.
    virtual void SetHitTargetEnabled(int slot, bool enabled) = 0;
    // Returns the dragged piece of `slot` (label and sprite) to where the drag began.
    virtual void PutBack(int slot) = 0;
    // Outlines one square (0..15) while a piece is dragged; 16 hides every outline.
    virtual void OutlineSquare(int square) = 0;
    // Completes a turn-over on screen: `oldSlot`'s label and sprite are parked,
    // `newSlot`'s are put where the pressed piece stood. Both may be equal.
    virtual void ShowTurnedOver(int oldSlot, int newSlot) = 0;

    // ---- Other windows ---------------------------------------------------------
    // The information window, modal; piece 1..24 opens its page, 0 the general page.
    virtual void ShowInfoWindow(int piece) = 0;
    // The order-form window, modal.
    virtual void ShowOrderWindow() {}
    // frmMove, modal, shown over `model` (built by the board drop from the
    // move-definition state). Returns once the dialog has closed; the play layer
    // then reads model.Closed(), model.MoveDialogAccepted() and
    // model.PendingPosition(). Clicks go to the model (ClickPiece, Advance, Ok
    // with its message box, Reset, Cancel); a title-bar close or Escape must
    // call model.CloseByTitleBar(). A model left open counts as cancelled.
    // Without a dialog the move is cancelled.
    virtual void RunMoveDialog(MoveDialogModel& model);
    // frmOnboard, modal, shown over `model`. Returns once the dialog has
    // closed; the play layer reads model.OnboardHeight() (0 = abandoned) and
    // model.ActiveWeapon() (a flip inside the dialog stays either way). A
    // title-bar close or Escape must call model.CloseByTitleBar().
    // Without a dialog the onboard is abandoned.
    virtual void RunOnboardDialog(OnboardDialogModel& model);

    // ---- Files and clipboard ---------------------------------------------------
    // The Save and Open dialogs; nothing when the user cancels.
    virtual std::optional<std::string> ChooseSaveFile(const std::string& suggestedPath) = 0;
    virtual std::optional<std::string> ChooseOpenFile() = 0;
    virtual std::string ClipboardText() = 0;
    // Replaces the clipboard's content with plain text.
    virtual void SetClipboardText(const std::string& text) = 0;

    // ---- Feedback ----------------------------------------------------------------
    // Progress of the computer's choice: `done` of `total` candidates examined;
    // (0, total) and (0, 0) empty the bar. The play layer calls LetEventsRun
    // right after every report, so the bar repaints while the computer thinks.
    virtual void ShowProgress(int done, int total) = 0;
    // Lets pending window events run once (repaints, queued input).
    virtual void LetEventsRun() = 0;
    virtual void Beep() = 0;
};

}  // namespace vortana
