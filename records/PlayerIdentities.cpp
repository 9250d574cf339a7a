/*
 * Builds the names and stored passwords of new e-mail and computer games, and reads back which
 * side the human plays in a computer game. Every stored password except the new e-mail game's
 * White one goes through ScrambleText with the game name as its second argument. The computer's
 * password is the game name scrambled with itself, so the builder and the reader both recompute it
 * from the game name.
 */
#include "records/PlayerIdentities.h"

#include "records/Scramble.h"

namespace vortana {

namespace {

// Only ASCII A to Z are folded, so any other byte must match exactly. Strings of different lengths
// fail before any character is compared.
bool SameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    const auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
    for (std::size_t i = 0; i < a.size(); ++i)
        if (lower(a[i]) != lower(b[i])) return false;
    return true;
}

}  // namespace

PlayerIdentities EmailGameIdentities(std::string_view gameName, std::string_view blackName,
                                     std::string_view typedPassword) {
    // White keeps the placeholder name and the unscrambled placeholder password until the opponent
    // joins. Only Black's typed password is scrambled with the game name.
    return PlayerIdentities{UnknownWhiteName, std::string(blackName), NewEmailWhitePassword,
                            ScrambleText(typedPassword, gameName)};
}

PlayerIdentities ComputerGameIdentities(std::string_view gameName, std::string_view playerName, Side playerSide) {
    const std::string computerPassword = ScrambleText(gameName, gameName);
    if (playerSide == Side::White) {
        return PlayerIdentities{std::string(playerName), ComputerPlayerName, ScrambleText(HumanWhitePassword, gameName),
                                computerPassword};
    }
    return PlayerIdentities{ComputerPlayerName, std::string(playerName), computerPassword,
                            ScrambleText(HumanBlackPassword, gameName)};
}

// White is tried first, so a record whose two sides both name the computer with the scrambled game
// name gives Black. Names such as "COMPUTER" match too.
std::optional<Side> HumanSideOfComputerGame(std::string_view gameName, const PlayerIdentities& identities) {
    const std::string computerPassword = ScrambleText(gameName, gameName);
    if (SameIgnoringCase(identities.WhiteName, ComputerPlayerName) &&
        SameIgnoringCase(identities.WhitePassword, computerPassword))
        return Side::Black;
    if (SameIgnoringCase(identities.BlackName, ComputerPlayerName) &&
        SameIgnoringCase(identities.BlackPassword, computerPassword))
        return Side::White;
    return std::nullopt;
}

}  // namespace vortana
