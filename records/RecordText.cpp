#include "records/RecordText.h"

#include <vector>

namespace vortana {

namespace {

// Each record runs from its begin marker to the next begin marker after its
// comments: a record quoted in a player's comments stays part of them. The
// moves block must end before the next begin marker, so that a record cut
// short is not read on into the record after it.
std::vector<std::string_view> SplitIntoRecords(std::string_view text) {
    std::vector<std::string_view> parts;
    std::size_t at = text.find(RecordBeginMarker);
    while (at != std::string_view::npos) {
        std::size_t next = text.find(RecordBeginMarker, at + RecordBeginMarker.size());
        const std::size_t end = text.find(RecordEndMarker, at + RecordBeginMarker.size());
        if (end != std::string_view::npos && end < next) {
            const std::size_t comments = text.find(RecordCommentsMarker, end);
            next = text.find(RecordBeginMarker, comments != std::string_view::npos ? comments : end);
        }
        parts.push_back(text.substr(at, next == std::string_view::npos ? std::string_view::npos : next - at));
        at = next;
    }
    return parts;
}

bool SameGame(const GameRecord& a, const GameRecord& b) {
    return a.GameName == b.GameName && a.BlackName == b.BlackName && a.BlackPassword == b.BlackPassword;
}

}  // namespace

RecordReading ReadNewestRecord(std::string_view text, GameType currentGameType, GamePhase currentGamePhase) {
    if (text.size() > MaxRecordBytes) {
        throw VortanaError(ErrorNumber::LimitExceeded, "The game record is too large: " + std::to_string(text.size()) +
                                                           " bytes, more than " + std::to_string(MaxRecordBytes) + ".");
    }
    const std::vector<std::string_view> parts = SplitIntoRecords(text);
    if (parts.empty()) throw RecordNotDetected();
    for (std::string_view part : parts)
        if (part.find(RecordEndMarker) == std::string_view::npos) throw RecordIncomplete();

    RecordReading reading;
    reading.RecordsInText = 0;
    for (std::string_view part : parts) {
        GameRecord record = ReadGameRecord(part, currentGameType, currentGamePhase);
        if (reading.RecordsInText > 0 && !SameGame(record, reading.Record)) throw RecordsOfSeveralGames();
        if (reading.RecordsInText == 0 || LastRow(record.History) > LastRow(reading.Record.History))
            reading.Record = std::move(record);
        ++reading.RecordsInText;
    }
    return reading;
}

}  // namespace vortana
