#pragma once
// The controls role of the window's port: every button, menu item, label and
// box the play layer switches, captions or reads, the prompt pane, and the
// window taking input or not.
//
// Texts are UTF-8. Line breaks inside prompts and captions are the program's
// own carriage returns ("\r", sometimes "\r\n"); the window turns them into
// whatever its toolkit needs.

#include <string>

namespace vortana {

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
    SendByEmailItem,   // "Send by &E-mail…"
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
    SuggestMoveItem,     // "&Suggest a Move"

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

class ControlsView {
public:
    virtual ~ControlsView() = default;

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
    // The window's title names the game on the board; `unsavedChanges` marks
    // a game changed since it was last saved or opened.
    virtual void ShowGameTitle(const std::string& /*gameName*/, bool /*unsavedChanges*/) {}
};

}  // namespace vortana
