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

#include "engine/Position.h"
#include "engine/Reach.h"
#include "support/ApplicationTitle.h"

namespace vortana {

struct PositionDrawing;
class MoveDialogModel;
class OnboardDialogModel;
class NewGameDialogModel;
class PlayerInfoDialogModel;

enum class MessageKind { OK, YesNo, OKCancel, YesNoCancel };
enum class Answer { OK, Cancel, Yes, No };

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

// Choices the player makes once and the program keeps between runs.
enum class Setting {
    ShowLegalMoves,  // tint the squares a dragged piece can reach
};

// Every control of the main window the play layer switches or reads.
// The prisoner captions come in numbered sets and take the index 1..6.
enum class Control {
    // Buttons
    ComputerMoveButton,    // "Computer Move"
    ResignButton,          // "Resign"
    ExchangeButton,        // "Exchange" / "Tender"
    ExchangeCancelButton,  // "Cancel" / "Reset"
    ExchangeRefuseButton,  // "Refuse"
    RefreshButton,         // "Refresh Screen"
    OrderButton,           // "How to Order a Real Set"
    FirstRowButton,        // "|<<"   first row
    BackwardButton,        // "Backward"
    ForwardButton,         // "Forward"
    LastRowButton,         // ">>|"   last row

    // File menu
    StartNewGameItem,  // "S&tart New Game"
    LoadGameItem,      // "&Load Game"
    SaveGameItem,      // "&Save Game"
    SaveGameAsItem,    // "Save Game &As"
    ExitItem,          // "E&xit"
    // Edit menu
    DoMoveOverItem,     // "Do Move Over"
    CopyGameItem,       // "Copy Game to Clipboard"
    PasteGameItem,      // "Paste Game from Clipboard"
    RefreshScreenItem,  // "Refresh Screen"
    // Help menu
    InfoItem,            // "&Info"
    FlippingPiecesItem,  // "&Flipping Pieces"
    ExampleGameItem,     // "E&xample Game"
    OrderingItem,        // "&Ordering a Real Set"
    EmailGamesItem,      // "&How to play &Email games"
    DevelopmentItem,     // "&Vortana Development"
    AboutItem,           // "&About Vortana"
    ShowLegalMovesItem,  // "Show &Legal Moves" (a check item)

    // Labels, boxes and gauges
    PromptPane,  // the prompt pane
    GameNameLabel,
    GameTypeLabel,
    InfoBooth,            // the green info booth
    BoothQuestionMark,    // the "?" on the booth
    HeldExtraCaptures,    // "More than 6 captured!" under the held prisoners
    LostExtraCaptures,    // the same under the lost prisoners
    HeldPrisonerCaption,  // caption of held-prisoner slot 1..6
    LostPrisonerCaption,  // caption of lost-prisoner slot 1..6
    CommentsBox,          // comments for the opponent
    ShownRowBox,          // number of the row on the board
    LastRowBox,           // diagnostic: last row number
    ComputerProgress,     // progress of the computer's choice

    // Developer panel (outside the visible width; never reached by players)
    GenMovesButton,         // "Gen Moves"
    BackupGameButton,       // "Backup game"
    CompareGamesButton,     // "Compare games"
    StepPlusButton,         // "Step +"
    StepMinusButton,        // "Step -"
    DisplayPositionButton,  // "Display Position"
    PrintSubscriptButton,   // "Print sub."
    AutoMoveButton,         // "Auto Move"
    ClipControlsBox,        // "Clip Controls"
    PieceNumberBox,         // box under "Piece Number"
    SubscriptBox,           // box under "Array Subscript"
    SelectedRowBox,         // box under "Selected Move"
    TotalBox,               // box under "Total"
    DividerBox,             // box under "Divider"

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
    // The check mark of a check item.
    virtual void SetChecked(Control, bool) {}
    // Caption of a button or label, the text of a text box.
    virtual void SetCaption(Control c, const std::string& text, int index = 0) = 0;
    virtual void SetVisible(Control c, bool visible, int index = 0) = 0;
    virtual void SetFocus(Control c) = 0;
    // The current text of a box the user can edit (the comments box, developer boxes).
    virtual std::string ControlText(Control c) = 0;
    // The whole window refuses input while disabled (a record is being read).
    virtual void SetWindowEnabled(bool enabled) = 0;
    // Shows `text` in the prompt pane.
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
    // Enables or disables the hit target HitTarget(slot), slot 1..32.
    virtual void SetHitTargetEnabled(int slot, bool enabled) = 0;
    // Returns the dragged piece of `slot` (label and sprite) to where the drag began.
    virtual void PutBack(int slot) = 0;
    // Outlines one square (0..15) while a piece is dragged; 16 hides every outline.
    virtual void OutlineSquare(int square) = 0;
    // Completes a turn-over on screen: `oldSlot`'s label and sprite are parked,
    // `newSlot`'s are put where the pressed piece stood. Both may be equal.
    virtual void ShowTurnedOver(int oldSlot, int newSlot) = 0;
    // While a piece is dragged: tints the squares it can legally move to and
    // capture on (ReachMark::Move and ReachMark::Capture; other marks are not
    // tinted). A map without such marks takes every tint away.
    virtual void ShowLegalSquares(const ReachMap&) {}

    // ---- Other windows ---------------------------------------------------------
    // The information window, modal.
    virtual void ShowInfoWindow(const InfoPage& page) = 0;
    // The order-form window, modal.
    virtual void ShowOrderWindow() {}
    // Closes the main window, which ends the program.
    virtual void CloseWindow() = 0;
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

    // ---- Files and clipboard ---------------------------------------------------
    // The Save and Open dialogs; nothing when the user cancels.
    virtual std::optional<std::string> ChooseSaveFile(const std::string& suggestedPath) = 0;
    virtual std::optional<std::string> ChooseOpenFile() = 0;
    virtual std::string ClipboardText() = 0;
    // Replaces the clipboard's content with plain text.
    virtual void SetClipboardText(const std::string& text) = 0;
    // Replaces the file `path` with `text`, byte for byte, so that a failure
    // or a crash half-way never destroys the file that was there (written
    // beside it, flushed, then renamed over it). Nothing on success; the
    // system's reason on failure.
    virtual std::optional<std::string> WriteTextFile(const std::string& path, const std::string& text) = 0;

    // ---- Settings kept between runs ---------------------------------------------------
    // What the player chose last time; nothing when he never chose.
    virtual std::optional<bool> StoredSetting(Setting) { return std::nullopt; }
    virtual void StoreSetting(Setting, bool) {}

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
