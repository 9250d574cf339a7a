#pragma once
// A text as it arrives by e-mail or clipboard may hold more than one game
// record: a reply quotes the record it answers, above or below the new one.
// This finds every record in a text and reads the right one.

#include <string_view>

#include "records/GameRecord.h"

namespace vortana {

namespace ErrorNumber {
constexpr int RecordIncomplete = 1101;       // a begin marker without its end line
constexpr int RecordsOfSeveralGames = 1102;  // records of different games in one text
}  // namespace ErrorNumber

// A record whose begin marker is there but whose moves block never ends:
// most often a mail cut short on its way.
class RecordIncomplete : public VortanaError {
public:
    RecordIncomplete()
        : VortanaError(ErrorNumber::RecordIncomplete,
                       "The game record seems to be incomplete: its end line \"endvortgm\" is missing.  Perhaps the "
                       "e-mail was cut short on its way; ask your opponent to send the game again.") {}
};

class RecordsOfSeveralGames : public VortanaError {
public:
    RecordsOfSeveralGames()
        : VortanaError(ErrorNumber::RecordsOfSeveralGames,
                       "The text holds records of more than one game.  Please load or paste the record of one game "
                       "at a time.") {}
};

struct RecordReading {
    GameRecord Record;
    int RecordsInText = 1;  // records of this game in the text; the one with the most half-moves was read
};

// Reads the record of a text that may hold several records of one game (a
// reply quoting the record it answers): the one with the most half-moves,
// the first of them on a tie. Throws RecordNotDetected when the text holds
// no begin marker, RecordIncomplete when a record in it lacks its end line,
// RecordsOfSeveralGames when the records belong to different games (another
// name, or another Black player), and whatever ReadGameRecord throws for
// a damaged record (any record of the text being damaged is enough).
RecordReading ReadNewestRecord(std::string_view text, GameType currentGameType, GamePhase currentGamePhase);

}  // namespace vortana
