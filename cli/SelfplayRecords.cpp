/*
 * Writes a self-played game to disk as a record file that can be reopened. WriteGameFile builds a
 * review-type GameRecord from the game's history and the given names and writes it as ".vor"; if
 * the record writer rejects a row, it writes the raw fields as ".txt" instead. WriteFailedGame
 * supplies the names and the failure text, and KeepFailedGame turns a failed write into text for a
 * report instead of letting it throw.
 */
#include "cli/SelfplayRecords.h"

#include <filesystem>
#include <sstream>

#include "play/FileWriting.h"
#include "records/GameRecord.h"

namespace vortana::cli {

std::string WriteGameFile(const SelfPlayGame& game, const std::string& base, const std::string& gameName,
                          const std::string& whiteName, const std::string& blackName, const std::string& comments) {
    GameRecord record;
    record.GameName = gameName;
    record.WhiteName = whiteName;
    record.BlackName = blackName;
    record.Type = GameType::Review;
    // Only a finished game is marked over; anything else is saved as still being played.
    record.Phase = game.Finished ? GamePhase::GameOver : GamePhase::Playing;
    record.Comments = comments;
    record.History = game.History;
    std::string text;
    std::string name = base + ".vor";
    try {
        // Throws VortanaError for a row it cannot encode; the fallback below then replaces the
        // file name and content.
        text = WriteGameRecord(record);
    } catch (const VortanaError&) {
        // A row too broken to be written as a record: keep the raw fields instead.
        name = base + ".txt";
        std::ostringstream raw;
        for (int row = 1; row <= LastRow(game.History); ++row) {
            const Position& p = game.History[static_cast<std::size_t>(row)];
            for (int n = 1; n <= PieceCount; ++n) {
                const PieceRecord& r = p[n];
                for (int field = 0; field < RecordFieldCount; ++field)
                    raw << (n > 1 || field > 0 ? " " : "") << FieldNumber(r, field);
            }
            raw << '\n';
        }
        text = raw.str();
    }
    // WriteFileSafely gives back a reason only when writing failed; no value means the file was
    // written.
    if (const std::optional<std::string> reason = WriteFileSafely(name, text))
        throw RecordNotWritten("the game could not be written to " + name + ": " + *reason);
    std::error_code error;
    const std::filesystem::path full = std::filesystem::absolute(name, error);
    // The absolute path is returned when it can be formed; otherwise the name as given.
    return error ? name : full.string();
}

std::string WriteFailedGame(const SelfPlayGame& game, const std::string& base) {
    SelfPlayGame shown = game;
    // Written as a game in progress, as it always was.
    shown.Finished = false;
    return WriteGameFile(shown, base, "Selfplay seed " + std::to_string(game.Seed), "Computer White", "Computer Black",
                         game.Failure);
}

std::string KeepFailedGame(const SelfPlayGame& game, const std::string& base) {
    try {
        return "the game is in " + WriteFailedGame(game, base);
    } catch (const RecordNotWritten& e) {
        // The exception's message already names the file and the reason, so it serves as the
        // report text.
        return e.what();
    }
}

}  // namespace vortana::cli
