/*
 * Keeps the new-game dialog's state and turns the player's edits and clicks into it. The
 * constructor and ChooseComputer fill the boxes for a computer game. ChooseEmail swaps in the
 * e-mail defaults and pins the side to Black. Each edit stores the text as typed and reports a
 * comma warning. Ok runs its refusals in a fixed order, each moving the focus to the box at fault;
 * on acceptance it fills choice_ and closes, after which Ok and Cancel change nothing.
 */
#include "play/dialogs/NewGameDialogModel.h"

#include "play/dialogs/IdentityTexts.h"

namespace vortana {

namespace {

// Returns the message whenever the text holds at least one comma, so the warning comes back on
// every edit while a comma remains: "a,b" gives the message, "ab" gives nothing.
std::optional<std::string> CommaWarning(const std::string& text, const char* message) {
    if (text.find(',') == std::string::npos) return std::nullopt;
    return std::string(message);
}

}  // namespace

NewGameDialogModel::NewGameDialogModel()
    : gameName_(NewGameDialogText::ComputerGameName), yourName_(NewGameDialogText::ComputerGamePlayer) {}

void NewGameDialogModel::FocusGameName() {
    focus_ = NewGameField::GameName;
    selectAll_ = true;
}

void NewGameDialogModel::Activate() { FocusGameName(); }

std::optional<std::string> NewGameDialogModel::EditGameName(std::string text) {
    gameName_ = std::move(text);
    return CommaWarning(gameName_, IdentityText::CommaInGameName);
}

std::optional<std::string> NewGameDialogModel::EditYourName(std::string text) {
    yourName_ = std::move(text);
    return CommaWarning(yourName_, IdentityText::CommaInPlayerName);
}

std::optional<std::string> NewGameDialogModel::EditPassword(std::string text) {
    // A disabled box takes no typing.
    if (!PasswordEnabled()) return std::nullopt;
    password_ = std::move(text);
    return CommaWarning(password_, IdentityText::CommaInPassword);
}

// Overwrites both names with the e-mail defaults even if the player had typed them, and sets
// Black, which ChooseSide can no longer change; the password is kept.
void NewGameDialogModel::ChooseEmail() {
    opponent_ = OpponentKind::Email;
    gameName_ = NewGameDialogText::EmailGameName;
    yourName_ = NewGameDialogText::EmailGamePlayer;
    side_ = Side::Black;
    FocusGameName();
}

void NewGameDialogModel::ChooseComputer() {
    opponent_ = OpponentKind::Computer;
    gameName_ = NewGameDialogText::ComputerGameName;
    yourName_ = NewGameDialogText::ComputerGamePlayer;
    // Clearing the password means a password typed for an e-mail game cannot trip Ok's comma check
    // in a computer game.
    password_.clear();
    FocusGameName();
}

void NewGameDialogModel::ChooseLevel(ComputerLevel level) {
    if (LevelChoiceEnabled()) level_ = level;
}

void NewGameDialogModel::ChooseSide(Side side) {
    if (SideChoiceEnabled()) side_ = side;
}

// Moves the focus to the box at fault without selecting its text and leaves the dialog open.
NewGameOk NewGameDialogModel::Refuse(std::string message, NewGameField focus) {
    focus_ = focus;
    selectAll_ = false;
    return NewGameOk{false, std::move(message), focus};
}

NewGameOk NewGameDialogModel::Ok() {
    // Once closed, Ok only reports the earlier outcome again, accepted or cancelled, with no
    // message.
    if (closed_) return NewGameOk{accepted_, std::string(), std::nullopt};
    // Comma checks come first, in box order, so a comma in any box refuses before any name rule is
    // asked.
    if (gameName_.find(',') != std::string::npos) return Refuse(IdentityText::CommaInGameName, NewGameField::GameName);
    if (yourName_.find(',') != std::string::npos)
        return Refuse(IdentityText::CommaInPlayerName, NewGameField::YourName);
    if (password_.find(',') != std::string::npos) return Refuse(IdentityText::CommaInPassword, NewGameField::Password);
    if (const std::optional<std::string> refusal = IdentityText::NameRefusal(gameName_, IdentityText::GameNames))
        return Refuse(*refusal, NewGameField::GameName);
    if (const std::optional<std::string> refusal = IdentityText::NameRefusal(yourName_, IdentityText::PlayerNames))
        return Refuse(*refusal, NewGameField::YourName);
    // The empty-name check comes after NameRefusal, so a refusal NameRefusal gives for this name
    // is shown instead.
    if (yourName_.empty()) return Refuse(NewGameDialogText::NoPlayerName, NewGameField::YourName);
    const bool email = opponent_ == OpponentKind::Email;
    // Only an e-mail game needs a password; the computer branch never looks at it.
    if (email && password_.empty()) return Refuse(NewGameDialogText::NoEmailPassword, NewGameField::Password);

    choice_.GameName = gameName_;
    NewGameOk outcome{true, std::string(), std::nullopt};
    if (email) {
        choice_.Type = GameType::Email;
        choice_.Identities = EmailGameIdentities(gameName_, yourName_, password_);
        outcome.Message = IdentityText::GamePasswordMessage(password_);
    } else {
        choice_.Type = GameType::Computer;
        choice_.Identities = ComputerGameIdentities(gameName_, yourName_, side_);
    }
    // An e-mail game's creator plays Black whatever side_ holds.
    choice_.LocalSide = email ? Side::Black : side_;
    choice_.Level = level_;
    closed_ = true;
    accepted_ = true;
    return outcome;
}

// A Cancel after an accepted OK is ignored, so the accepted outcome stands.
void NewGameDialogModel::Cancel() {
    if (closed_) return;
    closed_ = true;
    accepted_ = false;
}

}  // namespace vortana
