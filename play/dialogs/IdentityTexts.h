#pragma once
// Texts the new-game and the player-identification dialogs share.

#include <string>
#include <string_view>

namespace vortana::IdentityText {

inline constexpr const char* CommaInGameName = "Commas (,) are not allowed in game names.";
inline constexpr const char* CommaInPlayerName = "Commas (,) are not allowed in player names.";
inline constexpr const char* CommaInPassword = "Commas (,) are not allowed in passwords.";

// Shows a player the password he has just typed into a masked box, so that he
// can check it before it guards the game; the quotes keep it apart from the
// sentence around it. Only he sees it; it is never written anywhere in the clear.
inline std::string GamePasswordMessage(std::string_view typedPassword) {
    return "This is your game password:  \"" + std::string(typedPassword) +
           "\"  You will need it later to open this game.";
}

}  // namespace vortana::IdentityText
