#include "records/RecordText.h"

#include <vector>

namespace vortana {

namespace {

constexpr std::string_view BeginMarker = "beginvortgm";
constexpr std::string_view EndMarker = "endvortgm";

// Each record runs from its begin marker to the next one, or to the end of the text.
std::vector<std::string_view> SplitAtBeginMarkers(std::string_view text) {
    std::vector<std::size_t> starts;
    for (std::size_t at = text.find(BeginMarker); at != std::string_view::npos;
         at = text.find(BeginMarker, at + BeginMarker.size()))
        starts.push_back(at);
    std::vector<std::string_view> parts;
    for (std::size_t i = 0; i < starts.size(); ++i) {
        const std::size_t end = i + 1 < starts.size() ? starts[i + 1] : text.size();
        parts.push_back(text.substr(starts[i], end - starts[i]));
    }
    return parts;
}

bool SameGame(const GameRecord& a, const GameRecord& b) {
    return a.GameName == b.GameName && a.BlackName == b.BlackName && a.BlackPassword == b.BlackPassword;
}

}  // namespace

RecordReading ReadNewestRecord(std::string_view text, GameType currentGameType, GamePhase currentGamePhase) {
    if (text.size() > MaxRecordBytes) {
        throw VortanaError(ErrorNumber::LimitExceeded, "The game record is too large: " +
                                                           std::to_string(text.size()) + " bytes, more than " +
                                                           std::to_string(MaxRecordBytes) + ".");
    }
    const std::vector<std::string_view> parts = SplitAtBeginMarkers(text);
    if (parts.empty()) throw RecordNotDetected();
    for (std::string_view part : parts)
        if (part.find(EndMarker) == std::string_view::npos) throw RecordIncomplete();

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
