#pragma once
// A text as it arrives by e-mail or clipboard may hold more than one game
// record: a reply quotes the record it answers, above or below the new one,
// and the mail program may have trimmed, re-wrapped or re-flowed the quoted
// copy. This finds every record in a text and reads the newest complete one,
// or says why it cannot tell which that is.

#include <optional>
#include <string>
#include <string_view>

#include "records/GameRecord.h"

namespace vortana {

namespace ErrorNumber {
constexpr int RecordIncomplete = 1101;       // a begin marker without its end line
constexpr int RecordsOfSeveralGames = 1102;  // records of different games in one text
constexpr int NewestRecordUnclear = 1103;    // the newest record cannot be told apart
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

// Two different records of the game with as many half-moves each, or a
// damaged record that may be newer than the complete one.
class NewestRecordUnclear : public VortanaError {
public:
    explicit NewestRecordUnclear(const std::string& why) : VortanaError(ErrorNumber::NewestRecordUnclear, why) {}
};

// What a reader should ask of a player whose record is damaged.
inline constexpr const char* SendAgainAdvice = "Ask your opponent to send the game again.";

// The message for a record that reads but is damaged (`fault`, as
// FindRecordFault words it): what is wrong, and the advice.
std::string DamagedRecordMessage(const std::string& fault);

struct RecordReading {
    GameRecord Record;
    int RecordsInText = 1;  // records of this game in the text
    int FirstLine = 1;      // the line of the text where the record read begins
    int PassedOver = 0;     // damaged or cut-off records passed over as older quotes
    // A breach of the stack checks, or a value the history contradicts: the
    // record reads, but it is damaged (see FindRecordFault).
    std::optional<std::string> Fault;
};

// Reads the newest complete record of a text that may hold several records
// of one game (a reply quoting the record it answers).
//
// Records are found by their begin markers at the start of a line, after any
// quote marks and blanks; the number of quote marks ('>' or '|') in front
// is how deeply the record is quoted. A record's moves end at its end line;
// its comments at their own "endvortcomments" (a record quoted inside them,
// as older writers let comments hold, stays part of them), unless they never
// end: then a begin marker after them, or one quoted less deeply than the
// record anywhere in them, starts the next record.
//
// Of the records that read, the one with the most half-moves is taken.
// Throws RecordNotDetected when the text holds no record;
// RecordsOfSeveralGames when the records that read belong to different games
// (another name, or another Black player); NewestRecordUnclear when two
// different records have the most half-moves, or when a damaged or cut-off
// record (or the rest of one whose head was cut off) is quoted no more deeply
// than the one taken, so that it may be the newer; when no record reads,
// what reading the least quoted one threw (RecordIncomplete, or a
// VortanaError(DamagedRecord) that ends with SendAgainAdvice). A record that
// does not carry its game type or phase gets those its history and players
// show (TypeShownByRecord, PhaseShownByHistory).
RecordReading ReadNewestRecord(std::string_view text);

}  // namespace vortana
