/*
 * Holds what the player-info dialog shows and decides who is at the screen for a game read from a
 * record. Activate sets the starting focus; for a review it also sets the side, and where Black
 * has opened an e-mail game it unlocks White's name and chooses White. Ok checks, in order,
 * commas, White's name, the scrambled password and the chosen side against the stored passwords.
 * Accept then records the side and closes the dialog. Refuse moves the focus only when it names a
 * box, and once the dialog is closed Ok just repeats the outcome.
 */
#include "play/dialogs/PlayerInfoDialogModel.h"

#include "play/dialogs/IdentityTexts.h"
#include "records/Scramble.h"

namespace vortana {

PlayerInfoDialogModel::PlayerInfoDialogModel(PlayerInfoGame game)
    : game_(std::move(game)), whiteName_(game_.WhiteName) {}

// With NextHalfMove 13, a finished game reads "name - 12 moves" and an open game reads "name -
// Move 13".
std::string PlayerInfoDialogModel::Heading() const {
    if (ForReview()) {
        // Nothing comes next in a finished game: its length is what counts.
        const int halfMoves = game_.NextHalfMove - 1;
        return game_.GameName + " - " + std::to_string(halfMoves) + (halfMoves == 1 ? " move" : " moves");
    }
    return game_.GameName + " - Move " + std::to_string(game_.NextHalfMove);
}

void PlayerInfoDialogModel::Activate() {
    focus_ = PlayerInfoField::Password;
    selectAll_ = false;
    if (ForReview()) {
        // A side already chosen survives a second Activate; only an empty choice takes the
        // record's ReviewSide.
        if (!side_) side_ = game_.ReviewSide;
        return;
    }
    // Only when Black has opened does White join: his name box unlocks and its text is selected
    // for typing over.
    if (game_.Phase != GamePhase::BlackOpened) return;
    whiteEditable_ = true;
    side_ = Side::White;
    focus_ = PlayerInfoField::WhiteName;
    selectAll_ = true;
}

void PlayerInfoDialogModel::ChooseSide(Side side) {
    side_ = side;
    focus_ = PlayerInfoField::Password;
    selectAll_ = false;
}

void PlayerInfoDialogModel::EditWhiteName(std::string text) {
    // Typing into a locked White name box is dropped, so the name from the record stays.
    if (whiteEditable_) whiteName_ = std::move(text);
}

void PlayerInfoDialogModel::EditPassword(std::string text) { password_ = std::move(text); }

void PlayerInfoDialogModel::EnterInWhiteName() {
    focus_ = PlayerInfoField::Password;
    selectAll_ = false;
}

PlayerInfoOk PlayerInfoDialogModel::Refuse(std::string message, std::optional<PlayerInfoField> focus) {
    if (focus) {
        focus_ = *focus;
        selectAll_ = false;
    }
    return PlayerInfoOk{false, std::move(message), focus};
}

PlayerInfoOk PlayerInfoDialogModel::Accept(Side side, std::string message) {
    identification_.LocalSide = side;
    closed_ = true;
    accepted_ = true;
    return PlayerInfoOk{true, std::move(message), std::nullopt};
}

PlayerInfoOk PlayerInfoDialogModel::Ok() {
    using namespace PlayerInfoDialogText;
    if (closed_) return PlayerInfoOk{accepted_, std::string(), std::nullopt};
    // A review needs no password and skips the comma checks: any chosen side is accepted.
    if (game_.Type == GameType::Review) {
        if (side_) return Accept(*side_);
        return Refuse(CompletedGame, std::nullopt);
    }
    // White's name is checked for commas even while locked; the name rules apply only when White
    // joins.
    if (whiteName_.find(',') != std::string::npos)
        return Refuse(IdentityText::CommaInPlayerName, PlayerInfoField::WhiteName);
    if (password_.find(',') != std::string::npos)
        return Refuse(IdentityText::CommaInPassword, PlayerInfoField::Password);
    if (whiteEditable_) {
        if (const std::optional<std::string> refusal = IdentityText::NameRefusal(whiteName_, IdentityText::PlayerNames))
            return Refuse(*refusal, PlayerInfoField::WhiteName);
    }
    // The typed password is compared in its scrambled form, the form the record stores; an empty
    // scrambled result is refused as no password.
    const std::string typed = ScrambleText(password_, game_.GameName);
    if (typed.empty()) return Refuse(NoPassword, PlayerInfoField::Password);

    if (side_ == Side::Black) {
        if (typed == game_.BlackPassword) return Accept(Side::Black);
        return Refuse(WrongPassword, PlayerInfoField::Password);
    }
    if (side_ == Side::White) {
        if (game_.Phase == GamePhase::BlackOpened) {
            if (whiteName_.empty()) return Refuse(NoWhiteName, PlayerInfoField::WhiteName);
            // Refusing Black's password keeps the two stored passwords apart; if they were equal,
            // a later Ok with no side chosen would refuse with SelectASide.
            if (typed == game_.BlackPassword)
                return Refuse(IdentityText::SamePasswordAsBlack, PlayerInfoField::Password);
            identification_.WhiteJoined = true;
            identification_.WhiteName = whiteName_;
            identification_.WhitePassword = typed;
            // White's password is stored scrambled, but the message shows back the password as
            // typed.
            return Accept(Side::White, IdentityText::GamePasswordMessage(password_));
        }
        // Black's opening is half made: White has nothing to join or to play yet.
        if (game_.Phase == GamePhase::BlackFirstPiece) return PlayerInfoOk{};
        if (typed == game_.WhitePassword) return Accept(Side::White);
        return Refuse(WrongPassword, PlayerInfoField::Password);
    }
    // With no side chosen, the password picks the side; equal stored passwords would always match
    // White first, so the player is asked to choose.
    if (game_.WhitePassword == game_.BlackPassword) return Refuse(SelectASide, std::nullopt);
    if (typed == game_.WhitePassword) return Accept(Side::White);
    if (typed == game_.BlackPassword) return Accept(Side::Black);
    return Refuse(InvalidPassword, PlayerInfoField::Password);
}

// A Cancel after an accepted OK is ignored, so the identification stands.
void PlayerInfoDialogModel::Cancel() {
    if (closed_) return;
    closed_ = true;
    accepted_ = false;
}

}  // namespace vortana
