#pragma once
// Who plays a game, as every record of it carries: the two player names and
// the stored (scrambled) passwords, made when a game is created and checked
// whenever a record is opened. The fixed passwords below are part of the
// record format: records written by other copies of this program carry them,
// so they must never change.

#include <optional>
#include <string>
#include <string_view>

#include "engine/GameCodes.h"

namespace vortana {

// The name of the computer's side in a game against the computer.
inline constexpr const char* ComputerPlayerName = "Computer";
// White's name in a new e-mail game until the opponent joins it.
inline constexpr const char* UnknownWhiteName = "Undefined";

// The password the human side of a computer game carries when playing
// Black, and when playing White. Nobody types them.
inline constexpr const char* HumanBlackPassword = "JRulo";
inline constexpr const char* HumanWhitePassword = "tkevo";
// White's stored password in a new e-mail game until the opponent joins it.
// Kept as it is, not scrambled: its capital letter can never equal a
// scrambled password, so nobody can take White's place by guessing it.
inline constexpr const char* NewEmailWhitePassword = "Kfoum";

struct PlayerIdentities {
    std::string WhiteName;
    std::string BlackName;
    std::string WhitePassword;  // stored (scrambled) forms
    std::string BlackPassword;
    bool operator==(const PlayerIdentities&) const = default;
};

// A new e-mail game: its creator plays Black with the password he typed;
// White is filled in when the opponent first opens the game.
PlayerIdentities EmailGameIdentities(std::string_view gameName, std::string_view blackName,
                                     std::string_view typedPassword);
// A new game against the computer: the computer's side carries the scrambled
// game name, the human side a fixed password.
PlayerIdentities ComputerGameIdentities(std::string_view gameName, std::string_view playerName, Side playerSide);

// The side the human plays in a computer game read from a record: the other
// side than the one named "Computer" (ignoring case) that carries the
// scrambled game name as its password (ignoring case). Nothing when neither
// side does: the record was edited or belongs to another game.
std::optional<Side> HumanSideOfComputerGame(std::string_view gameName, const PlayerIdentities& identities);

}  // namespace vortana
