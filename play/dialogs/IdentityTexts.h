#pragma once
// Texts the new-game and the player-identification dialogs share.

#include <optional>
#include <string>
#include <string_view>

#include "records/GameRecord.h"

namespace vortana::IdentityText {

inline constexpr const char* CommaInGameName = "Commas (,) are not allowed in game names.";
inline constexpr const char* CommaInPlayerName = "Commas (,) are not allowed in player names.";
inline constexpr const char* CommaInPassword = "Commas (,) are not allowed in passwords.";

inline constexpr const char* GameNames = "Game names";
inline constexpr const char* PlayerNames = "Player names";

// Why a game or player name (`whose` names which) cannot travel in a game
// record: a line break would end its line, a record marker would be taken for
// a part of the record by the opponent's program. Nothing when it can.
inline std::optional<std::string> NameRefusal(std::string_view name, const char* whose) {
    if (name.find_first_of("\r\n") != std::string_view::npos)
        return std::string(whose) + " may not contain line breaks.";
    if (const std::optional<std::string_view> marker = RecordMarkerIn(name)) {
        return std::string(whose) + " may not contain \"" + std::string(*marker) +
               "\" (in any case): it marks a part of the game record.  Please choose another name.";
    }
    return std::nullopt;
}

// White joining an e-mail game may not take Black's password: the two
// passwords are what tells the players apart.
inline constexpr const char* SamePasswordAsBlack =
    "White's password must differ from Black's.  Please choose another password.";

// Shows a player the password he has just typed into a masked box, so that he
// can check it before it guards the game; the quotes keep it apart from the
// sentence around it. Only he sees it; it is never written anywhere in the clear.
inline std::string GamePasswordMessage(std::string_view typedPassword) {
    return "This is your game password:  \"" + std::string(typedPassword) +
           "\"  You will need it later to open this game.";
}

}  // namespace vortana::IdentityText
