#pragma once
// The new-game dialog ("Create New Game") without widgets: the game name, the
// player's name and password, the kind of opponent and the side, how the
// boxes switch when the opponent changes, the comma warnings while typing,
// and the checks of OK, in their order, that fix the two players'
// identities. The widget dialog shows what this model holds and forwards
// every edit and click to it.

#include <optional>
#include <string>

#include "engine/GameCodes.h"
#include "records/PlayerIdentities.h"

namespace vortana {

namespace NewGameDialogText {
inline constexpr const char* Title = "Create New Game";
inline constexpr const char* GameNameLabel = "Game Name:";
inline constexpr const char* PlayerFrame = "Your name and password.";
inline constexpr const char* YourNameLabel = "Your Name:";
inline constexpr const char* PasswordLabel = "Game Password:";
inline constexpr const char* OpponentFrame = "Opponent";
inline constexpr const char* Computer = "Computer";
inline constexpr const char* Email = "Email";
inline constexpr const char* LevelFrame = "Computer Player Mode";
inline constexpr const char* Beginner = "Beginner";
inline constexpr const char* Intermediate = "Intermediate";
inline constexpr const char* Expert = "Expert";
inline constexpr const char* SideFrame = "You Will Play?";
inline constexpr const char* Black = "Black";
inline constexpr const char* White = "White";
inline constexpr const char* Ok = "OK";
inline constexpr const char* Cancel = "Cancel";
// What the boxes hold for each kind of opponent.
inline constexpr const char* ComputerGameName = "Human vs Computer";
inline constexpr const char* ComputerGamePlayer = "Human";
inline constexpr const char* EmailGameName = "Email Player1 vs Player2";
inline constexpr const char* EmailGamePlayer = "Email Black";
// Refusals of OK.
inline constexpr const char* NoPlayerName = "There must be a player name.";
inline constexpr const char* NoEmailPassword = "Email type game must have a password.";
}  // namespace NewGameDialogText

enum class OpponentKind { Computer, Email };
enum class NewGameField { GameName, YourName, Password };

// The game OK fixes.
struct NewGameChoice {
    std::string GameName;
    GameType Type = GameType::Computer;
    PlayerIdentities Identities;
    Side LocalSide = Side::Black;
    ComputerLevel Level = ComputerLevel::Beginner;  // the computer's level (kept for an e-mail game too)
};

// What OK did: accepted (with the password shown back for an e-mail game),
// or refused with a message and the box that gets the focus.
struct NewGameOk {
    bool Accepted = false;
    std::string Message;
    std::optional<NewGameField> Focus;
};

class NewGameDialogModel {
public:
    // The dialog as it opens: a game against the computer, the player Black.
    NewGameDialogModel();

    // ---- What the dialog shows ------------------------------------------------
    const std::string& GameName() const { return gameName_; }
    const std::string& YourName() const { return yourName_; }
    const std::string& Password() const { return password_; }
    OpponentKind Opponent() const { return opponent_; }
    Side PlayerSide() const { return side_; }
    // The side choice is locked for e-mail games (their creator plays Black).
    bool SideChoiceEnabled() const { return opponent_ == OpponentKind::Computer; }
    // The computer's level: chosen for a game against the computer only.
    ComputerLevel Level() const { return level_; }
    bool LevelChoiceEnabled() const { return opponent_ == OpponentKind::Computer; }
    // Only an e-mail game has a password.
    bool PasswordEnabled() const { return opponent_ == OpponentKind::Email; }
    // The box that has the focus, and whether its whole text is selected.
    NewGameField Focus() const { return focus_; }
    bool FocusTextSelected() const { return selectAll_; }

    // ---- What the player does ---------------------------------------------------
    // The dialog comes up: the game name has the focus.
    void Activate();
    // Each edit returns the warning to show when the new text holds a comma
    // (again at every edit while the comma stays; the text is kept as typed).
    std::optional<std::string> EditGameName(std::string text);
    std::optional<std::string> EditYourName(std::string text);
    std::optional<std::string> EditPassword(std::string text);
    void ChooseEmail();
    void ChooseComputer();
    void ChooseSide(Side side);
    // Ignored while the level choice is switched off (an e-mail game).
    void ChooseLevel(ComputerLevel level);
    NewGameOk Ok();
    void Cancel();

    // ---- The outcome ----------------------------------------------------------------
    bool Closed() const { return closed_; }
    bool Accepted() const { return accepted_; }
    // The game OK fixed; meaningful once Accepted().
    const NewGameChoice& Choice() const { return choice_; }

private:
    NewGameOk Refuse(std::string message, NewGameField focus);
    void FocusGameName();

    std::string gameName_;
    std::string yourName_;
    std::string password_;
    OpponentKind opponent_ = OpponentKind::Computer;
    Side side_ = Side::Black;
    ComputerLevel level_ = ComputerLevel::Beginner;
    NewGameField focus_ = NewGameField::GameName;
    bool selectAll_ = true;
    bool closed_ = false;
    bool accepted_ = false;
    NewGameChoice choice_;
};

}  // namespace vortana
