#pragma once
// The game-wide state of the main window: one object, owned by Game, read and
// written by every flow of the play layer (and read by the window and the
// dialogs). Names are the game's own; codes are plain ints.

#include <array>
#include <string>

#include "engine/Position.h"
#include "play/dialogs/MovePath.h"

namespace vortana {

// Game types.
constexpr int ComputerGame = 0;
constexpr int EmailGame = 1;
constexpr int ReviewGame = 2;

// Game phases (GamePhase, PreviousPhase).
namespace Phase {
constexpr int FileNamed = -2;         // a record file was named on the command line, not yet read
constexpr int NotSetUp = -1;          // the default game is not yet set up
constexpr int NewGame = 0;            // nothing played yet
constexpr int BlackFirstPiece = 1;    // Black's first opening piece placed
constexpr int BlackOpened = 2;        // Black's opening 2-stack complete
constexpr int WhiteFirstPiece = 3;    // White's first opening piece placed
constexpr int Playing = 4;            // White's opening or an ordinary half-move complete
constexpr int TenderPending = 5;      // a prisoner tender waits for its answer
constexpr int TenderRefused = 6;
constexpr int ExchangeDone = 7;
constexpr int ResignSent = 8;         // the local player resigned an e-mail game
constexpr int GameOver = 9;
}  // namespace Phase

// TenderMode value while the local player answers the opponent's tender.
constexpr int TenderAnswering = 5;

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

struct GameState {
    // ---- Who plays, whose turn, where the game stands -------------------------
    int GameType = ComputerGame;   // 0 computer, 1 e-mail, 2 review
    int LocalSide = Black;         // side of the player at this screen
    int OpponentSide = White;
    int SideToMove = Black;
    int ShownRow = 0;              // GameHistory row on the board
    int MoveNumber = 0;            // half-move to be entered next
    int GamePhase = Phase::NotSetUp;
    int PreviousPhase = 0;
    int MovesLocked = 0;           // 1 = the local player may not enter a move now
    int ReviewView = 0;            // 1 = a past row, a finished game or the example game is shown
    int InputReady = 1;            // 0 while a position is being drawn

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
    int TenderMode = 0;     // 5 while the local player answers a tender
    int ActivePiece = 0;    // the piece dropped or being defined, 1..24
    int InfoForPiece = 0;   // 1 = the information window opens on ActivePiece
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
    int MoveDialogAccepted = 0;   // -1 accepted, 0 cancelled
    int OpeningStage = 1;         // 2 after the first piece of an opening 2-stack
    int OpeningSquare = OffBoard;
    int PlayerDialogAccepted = 0; // -1 accepted, 0 cancelled (frmNewGame, frmUserInfo)

    // ---- Window flags ----------------------------------------------------------
    int CapturesHidden = 0;  // held prisoners drawn but not draggable
    int UndoPrompt = 0;      // 1 during the redraw after Do Move Over

    // ---- Move entry (drag and drop) ------------------------------------------------
    int DragImage = 0;       // display slot pressed; after a double click, the new face's slot
    int MouseState = 0;      // 1 after a press, 2 after a double click
    int MouseMoved = 0;      // 1 after any movement since the press
    int DragSquare = OffBoard;
    int OutlinedSquare = OffBoard;

    // ---- Developer panel -----------------------------------------------------------
    int Subscript = 0;       // MoveList row shown by "Display Position"

    ViewSides Sides() const { return ViewSides{LocalSide, SideToMove}; }
    int LastHistoryRow() const { return LastRow(GameHistory); }
    // The opponent's name as the prompts use it.
    const std::string& OpponentName() const { return LocalSide == Black ? WhiteName : BlackName; }
    bool IsLocalPiece(int piece) const { return SideOfPiece(piece) == LocalSide; }
};

}  // namespace vortana
