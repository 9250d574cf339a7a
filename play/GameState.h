#pragma once
// The game-wide state: one object in the play context, read and written by
// the flows of the play layer (and read by the window), grouped by concern.
// What only one flow needs lives in that flow instead.

#include <array>
#include <string>

#include "ai/Levels.h"
#include "engine/GameCodes.h"
#include "engine/Position.h"
#include "play/dialogs/MovePath.h"
#include "records/PlayerIdentities.h"

namespace vortana {

// Start values of a game nobody has set up.
inline constexpr const char* DefaultGameName = "Default Game";
inline constexpr const char* DefaultWhiteName = ComputerPlayerName;
inline constexpr const char* DefaultBlackName = "Default Player";
inline constexpr const char* DefaultComments = "Enter comments for your opponent here.";

// The game and its two players.
struct GameIdentity {
    std::string GameName = DefaultGameName;
    std::string WhiteName = DefaultWhiteName;
    std::string BlackName = DefaultBlackName;
    std::string WhitePassword;  // scrambled form
    std::string BlackPassword;  // scrambled form
    bool operator==(const GameIdentity&) const = default;
};

// Who plays and where the game stands.
struct TurnState {
    GameType Type = GameType::Computer;
    Side LocalSide = Side::Black;  // side of the player at this screen
    Side OpponentSide = Side::White;
    Side SideToMove = Side::Black;
    int MoveNumber = 0;  // half-move to be entered next
    GamePhase Phase = GamePhase::NotSetUp;
    GamePhase PreviousPhase = GamePhase::NewGame;
    bool MovesLocked = false;  // the local player may not enter a move now
    // The computer's level: the player's choice kept in the settings, not
    // in the record, so a reopened game plays at the level chosen last.
    ComputerLevel Level = ComputerLevel::Beginner;
    bool operator==(const TurnState&) const = default;
};

// What the window shows.
struct ShownState {
    int Row = 0;              // GameHistory row on the board
    bool ReviewView = false;  // a past row, a finished game or the example game is shown
    bool InputReady = true;   // false while a position is being drawn
    std::string PromptText;
    bool CapturesHidden = false;   // held prisoners drawn but not draggable (an e-mail capture not yet sent)
    bool LegalMovesShown = false;  // a dragged piece's legal squares are tinted (Show Legal Moves)
    bool SuggestionShown = false;  // the squares of a suggested half-move are tinted
    bool operator==(const ShownState&) const = default;
};

// The game as a record that can be written.
struct SavingState {
    bool GameSaved = true;   // nothing changed since the last save, load or paste
    std::string SavePath;    // the file this very game was last saved to or opened from; empty: none yet
    std::string LastFolder;  // the folder of the last file saved or opened, whatever its game
    bool CanSave = false;    // the game may be written now (matches the saving menu items)
    std::string Comments = DefaultComments;  // what the comments box holds
    bool operator==(const SavingState&) const = default;
};

// A prisoner tender being answered or put together.
struct TenderState {
    bool Answering = false;   // the local player answers the opponent's tender
    Position TenderPosition;  // the tender being answered
    int Total = 0;            // points of the tender being answered
    bool operator==(const TenderState&) const = default;
};

// The half-move the local player is putting together on the board.
struct MoveInHand {
    int ActivePiece = 0;  // the piece dropped or being defined, 1..24
    int TargetSquare = 0;
    int OnboardHeight = 0;
    // The path of the stack move being defined.
    MoveDefinition Definition{};
    bool FirstOpeningPiecePlaced = false;  // the first piece of an opening 2-stack is on the board
    int OpeningSquare = OffBoard;
    bool operator==(const MoveInHand&) const = default;
};

struct GameState {
    GameIdentity Identity;
    TurnState Turn;
    ShownState Shown;
    SavingState Saving;

    // The positions every flow works on.
    PositionArray GameHistory = EmptyPositionArray();
    Position WorkingPosition;  // the newest history row as the local player handles it
    PositionArray MoveList = EmptyPositionArray();
    Position PendingPosition;  // a tender, an answer or a stack move being put together

    TenderState Tender;
    MoveInHand Move;

    ViewSides Sides() const { return ViewSides{Turn.LocalSide, Turn.SideToMove}; }
    int LastHistoryRow() const { return LastRow(GameHistory); }
    // A player as the prompts and messages name him: by his name, or by his
    // side while White has not yet joined a new e-mail game.
    std::string PlayerName(Side side) const {
        if (side == Side::Black) return Identity.BlackName;
        return Identity.WhiteName == UnknownWhiteName ? std::string("White") : Identity.WhiteName;
    }
    std::string OpponentName() const { return PlayerName(Opponent(Turn.LocalSide)); }
    bool IsLocalPiece(int piece) const { return SideOfPiece(piece) == Turn.LocalSide; }
    // The local player may put a half-move together on the board now: his
    // turn in a game still running, the latest row shown, nothing to answer.
    bool LocalPlayerMayMove() const {
        return Turn.Type != GameType::Review && !Shown.ReviewView && !Turn.MovesLocked &&
               Turn.SideToMove == Turn.LocalSide && !Tender.Answering;
    }
    bool operator==(const GameState&) const = default;
};

}  // namespace vortana
