#pragma once
// The game-wide state of the main window: one object, owned by Game, read and
// written by every flow of the play layer (and read by the window and the
// dialogs).

#include <array>
#include <string>

#include "engine/GameCodes.h"
#include "engine/Position.h"
#include "play/dialogs/MovePath.h"

namespace vortana {

// Start values of a game nobody has set up.
inline constexpr const char* DefaultGameName = "Default Game";
inline constexpr const char* DefaultWhiteName = "Computer";
inline constexpr const char* DefaultBlackName = "Default Player";
// The password the human side of a computer game carries when playing Black.
// Nobody types it; it only has to be the same wherever such a game is read.
inline constexpr const char* DefaultBlackPassword = "JRulo";
// The same for the human side playing White.
inline constexpr const char* DefaultWhitePassword = "tkevo";
inline constexpr const char* DefaultComments = "Enter comments for your opponent here.";

// What the last press on a piece was.
enum class PressKind { None, Pressed, DoubleClicked };

struct GameState {
    // ---- Who plays, whose turn, where the game stands -------------------------
    GameType Type = GameType::Computer;
    Side LocalSide = Side::Black;     // side of the player at this screen
    Side OpponentSide = Side::White;
    Side SideToMove = Side::Black;
    int ShownRow = 0;              // GameHistory row on the board
    int MoveNumber = 0;            // half-move to be entered next
    GamePhase Phase = GamePhase::NotSetUp;
    GamePhase PreviousPhase = GamePhase::NewGame;
    bool MovesLocked = false;      // the local player may not enter a move now
    bool ReviewView = false;       // a past row, a finished game or the example game is shown
    bool InputReady = true;        // false while a position is being drawn

    // ---- Texts ---------------------------------------------------------------
    std::string PromptText;
    std::string GameName = DefaultGameName;
    std::string WhiteName = DefaultWhiteName;
    std::string BlackName = DefaultBlackName;
    std::string WhitePassword;     // scrambled form
    std::string BlackPassword;     // scrambled form
    std::string Comments = DefaultComments;  // what txtComments holds
    bool GameSaved = true;
    std::string GameString;        // record text being built or read
    std::string SavePath;
    bool CanSave = false;

    // ---- Positions -----------------------------------------------------------
    PositionArray GameHistory = EmptyPositionArray();
    PositionArray WorkingPosition = EmptyPositionArray();   // row 0 only
    PositionArray MoveList = EmptyPositionArray();
    PositionArray PendingPosition = EmptyPositionArray();   // row 0 only
    PositionArray TenderPosition = EmptyPositionArray();    // row 0 only
    PositionArray ComparedHistory = EmptyPositionArray();

    // ---- Tenders and the piece in hand --------------------------------------------
    bool AnsweringTender = false;  // the local player answers the opponent's tender
    int ActivePiece = 0;    // the piece dropped or being defined, 1..24
    bool InfoForPiece = false;  // the information window opens on ActivePiece
    int TenderTotal = 0;    // points of the tender being answered
    int ChosenAnswer = 0;   // answer row the computer picked for the local player's tender

    // ---- The computer's latest choice (shown in the developer boxes) -----------------
    int SelectedRow = 0;

    // ---- Move definition (board drop, frmMove, frmOnboard) --------------------------
    int TargetSquare = 0;
    int OnboardHeight = 0;
    // FromSquare, the path squares, PathStacks, PathTop, EnemyTop and
    // MovingCount of the stack move being defined.
    MoveDefinition Definition{};
    bool FirstOpeningPiecePlaced = false;  // the first piece of an opening 2-stack is on the board
    int OpeningSquare = OffBoard;

    // ---- Window flags ----------------------------------------------------------
    bool CapturesHidden = false;  // held prisoners drawn but not draggable
    bool UndoPrompt = false;      // during the redraw after Do Move Over

    // ---- Move entry (drag and drop) ------------------------------------------------
    int DragImage = 0;       // display slot pressed; after a double click, the new face's slot
    PressKind MouseState = PressKind::None;
    bool MouseMoved = false;  // any movement since the press
    int DragSquare = OffBoard;
    int OutlinedSquare = OffBoard;

    // ---- Developer panel -----------------------------------------------------------
    int Subscript = 0;       // MoveList row shown by "Display Position"

    ViewSides Sides() const { return ViewSides{LocalSide, SideToMove}; }
    int LastHistoryRow() const { return LastRow(GameHistory); }
    // The opponent's name as the prompts use it.
    const std::string& OpponentName() const { return LocalSide == Side::Black ? WhiteName : BlackName; }
    bool IsLocalPiece(int piece) const { return SideOfPiece(piece) == LocalSide; }
};

}  // namespace vortana
