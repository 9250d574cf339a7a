#pragma once
// The player-identification dialog ("Vortana player info.") without widgets:
// a game read from a record asks who sits at the screen. In an e-mail game
// the player proves his side by its password (White joining a new game gives
// his name and a password instead); in a finished game he picks the side to
// view from. The widget dialog shows what this model holds and forwards the
// clicks and keys to it.

#include <optional>
#include <string>

#include "engine/GameCodes.h"

namespace vortana {

namespace PlayerInfoDialogText {
inline constexpr const char* Title = "Vortana player info.";
inline constexpr const char* Instructions =
    "Email games are passworded so that hidden information will not be revealed.  If you are playing White and "
    "this is your first move in this game enter both your name and password.  For Review games select whether you "
    "wish to see the game from White or Blacks perspective.";
inline constexpr const char* White = "White";
inline constexpr const char* Black = "Black";
inline constexpr const char* PasswordLabel = "Password:";
// Under the password box of a finished game, which is only looked at.
inline constexpr const char* NoPasswordToReview = "No password is needed to review a game.";
inline constexpr const char* Ok = "OK";
inline constexpr const char* Cancel = "Cancel";
// Refusals of OK.
inline constexpr const char* CompletedGame = "This is a completed game.  Choose White or Black player.";
inline constexpr const char* NoPassword = "Incomplete email games must have a password for each player.";
inline constexpr const char* WrongPassword = "The password you have entered is not correct for that player.";
inline constexpr const char* NoWhiteName = "There must be a player name for White.";
inline constexpr const char* SelectASide = "Please select White or Black player";
inline constexpr const char* InvalidPassword = "You have not entered a valid password.";
}  // namespace PlayerInfoDialogText

// The game as the record holds it.
struct PlayerInfoGame {
    std::string GameName;
    int NextHalfMove = 1;  // the record's last row plus one
    std::string WhiteName;
    std::string BlackName;
    std::string WhitePassword;  // stored (scrambled) forms
    std::string BlackPassword;
    GameType Type = GameType::Email;
    GamePhase Phase = GamePhase::Playing;
    // A finished game: the side chosen when the dialog comes up.
    Side ReviewSide = Side::Black;
};

enum class PlayerInfoField { WhiteName, Password };

// Who the player is, once the dialog accepted him.
struct PlayerIdentification {
    Side LocalSide = Side::Black;
    // White joined a new e-mail game: his name and stored password.
    bool WhiteJoined = false;
    std::string WhiteName;
    std::string WhitePassword;
};

// What OK did: accepted (with the password shown back when White joined),
// refused with a message and the box that gets the focus, or nothing at all.
struct PlayerInfoOk {
    bool Accepted = false;
    std::string Message;
    std::optional<PlayerInfoField> Focus;
};

class PlayerInfoDialogModel {
public:
    // The dialog as it loads: both names shown and locked, no side chosen.
    explicit PlayerInfoDialogModel(PlayerInfoGame game);

    // ---- What the dialog shows -------------------------------------------------------
    // The game name and the number of the half-move that comes next, or, for
    // a finished game, how many half-moves it has.
    std::string Heading() const;
    const std::string& WhiteName() const { return whiteName_; }
    const std::string& BlackName() const { return game_.BlackName; }
    // A finished game: only a side to view from is asked.
    bool ForReview() const { return game_.Type == GameType::Review; }
    // The password box takes input only where a password is asked; the note
    // beside it says why it does not (empty when it does).
    bool PasswordEnabled() const { return !ForReview(); }
    const char* PasswordNote() const { return ForReview() ? PlayerInfoDialogText::NoPasswordToReview : ""; }
    // White's name can be typed only when White joins a new e-mail game.
    bool WhiteNameEditable() const { return whiteEditable_; }
    const std::string& Password() const { return password_; }
    std::optional<Side> ChosenSide() const { return side_; }
    PlayerInfoField Focus() const { return focus_; }
    // The whole text of the focused box is selected.
    bool FocusTextSelected() const { return selectAll_; }

    // ---- What the player does ---------------------------------------------------------
    // The dialog comes up: the password box has the focus, except where White
    // joins a new e-mail game: then White is chosen and his name selected;
    // and a finished game comes up with a side to view from already chosen.
    void Activate();
    // A mouse release on an option: it is chosen, the password box gets the focus.
    void ChooseSide(Side side);
    void EditWhiteName(std::string text);
    void EditPassword(std::string text);
    // Enter or Tab in White's name box (the key goes no further): on to the password.
    void EnterInWhiteName();
    // Enter or Tab in the password box (the key goes no further): OK.
    PlayerInfoOk EnterInPassword() { return Ok(); }
    PlayerInfoOk Ok();
    void Cancel();

    // ---- The outcome ----------------------------------------------------------------------
    bool Closed() const { return closed_; }
    bool Accepted() const { return accepted_; }
    // Meaningful once Accepted().
    const PlayerIdentification& Identification() const { return identification_; }

private:
    PlayerInfoOk Refuse(std::string message, std::optional<PlayerInfoField> focus);
    PlayerInfoOk Accept(Side side, std::string message = std::string());

    PlayerInfoGame game_;
    std::string whiteName_;
    bool whiteEditable_ = false;
    std::string password_;
    std::optional<Side> side_;
    PlayerInfoField focus_ = PlayerInfoField::Password;
    bool selectAll_ = false;
    bool closed_ = false;
    bool accepted_ = false;
    PlayerIdentification identification_;
};

}  // namespace vortana
