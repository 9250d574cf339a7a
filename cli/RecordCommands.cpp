// Commands on game records and their scrambling.

#include <CLI/CLI.hpp>

#include <iostream>
#include <memory>

#include "cli/Commands.h"
#include "cli/InputText.h"
#include "cli/RecordJson.h"
#include "engine/Replay.h"
#include "engine/VortanaEngine.h"
#include "records/ExampleGame.h"
#include "records/GameRecord.h"
#include "records/PlayerIdentities.h"
#include "records/RecordText.h"
#include "records/Scramble.h"

namespace vortana::cli {

namespace {

// The newest complete record of the text in `path`, read as the program
// reads it; which one, when the text holds several, is said on stderr.
RecordReading ReadRecordOf(const std::string& path) {
    // ReadNewestRecord picks the record; the rest of this function only reports the choice.
    RecordReading reading = ReadNewestRecord(ReadRecordInput(path));
    // A note is printed only when there was a choice to make: several records, or older quotes
    // that could not be read.
    if (reading.RecordsInText > 1 || reading.PassedOver > 0) {
        std::string note = "note: the text holds " + std::to_string(reading.RecordsInText) +
                           (reading.RecordsInText == 1 ? " record" : " records") + " of this game; the newest, with " +
                           std::to_string(LastRow(reading.Record.History)) + " half-moves, from line " +
                           std::to_string(reading.FirstLine) + ", was read";
        if (reading.PassedOver > 0) {
            note += "; " + std::to_string(reading.PassedOver) +
                    (reading.PassedOver == 1 ? " damaged or cut-off older quote was passed over"
                                             : " damaged or cut-off older quotes were passed over");
        }
        PrintRefusal(note + ".");
    }
    return reading;
}

// Filled in by CLI11 for one scramble or unscramble command.
struct ScrambleOptions {
    std::string GameName;
    std::string Text;
};

// Registers both directions with one function; `scramble` picks ScrambleText or UnscrambleText,
// keyed by the same game name.
void AddScrambleCommand(CLI::App& app, const std::string& name, bool scramble) {
    auto options = std::make_shared<ScrambleOptions>();
    auto* cmd = app.add_subcommand(name, scramble ? "Scramble a text under a game name, as passwords are stored"
                                                  : "Undo the scrambling of a text under a game name");
    cmd->add_option("--game-name", options->GameName, "the game name the scrambling is keyed by")->required();
    cmd->add_option("text", options->Text, "the text")->required();
    cmd->callback([options, scramble] {
        std::cout << (scramble ? ScrambleText(options->Text, options->GameName)
                               : UnscrambleText(options->Text, options->GameName))
                  << '\n';
    });
}

void AddRecordGroup(CLI::App& app) {
    auto* group = app.add_subcommand("record", "Convert game records to and from JSON");
    // Exactly one of decode or encode must follow "record".
    group->require_subcommand(1);

    // Kept in a shared_ptr so the path CLI11 parses into outlives this function.
    auto decodePath = std::make_shared<std::string>();
    auto* decode = group->add_subcommand(
        "decode",
        "Read the newest game record of a text and print it as JSON: gameName, whiteName, blackName, whitePassword, "
        "blackPassword (stored forms), gameType, gamePhase, comments, history (rows 1..n, each 24 arrays of "
        "7 integers)");
    decode->add_option("file", *decodePath, "the record file, or - for stdin")->required();
    decode->callback([decodePath] {
        const RecordReading reading = ReadRecordOf(*decodePath);
        // A damaged record is still decoded, with only a note; check instead fails on it.
        if (reading.Fault) PrintRefusal("note: the record is damaged (" + *reading.Fault + "); decoded as it reads.");
        WriteRecordJson(std::cout, reading.Record);
    });

    auto* encode = group->add_subcommand(
        "encode", "Read a record as JSON on stdin (the form decode prints) and print the record text");
    encode->callback([] { RunRecordEncode(std::cin, std::cout); });
}

// The checks run in this order: a damaged record, then the passwords of a computer game, then the
// replay. The first finding is printed on stdout and ends the command with FailureStatus.
void AddCheckCommand(CLI::App& app) {
    auto path = std::make_shared<std::string>();
    auto* cmd = app.add_subcommand("check",
                                   "Read the newest game record of a text, check every row of its history and the "
                                   "values the history decides (phase, type, revealed pieces, prisoners' faces), "
                                   "and replay it half-move by half-move; prints ok, or the first breach, "
                                   "contradiction or half-move the rules do not allow, and ends with status 1 on "
                                   "a finding or a record that cannot be read");
    cmd->add_option("file", *path, "the record file, or - for stdin")->required();
    cmd->callback([path] {
        const RecordReading reading = ReadRecordOf(*path);
        const GameRecord& record = reading.Record;
        if (reading.Fault) {
            std::cout << *reading.Fault << '\n';
            throw CommandStatus{FailureStatus};
        }
        const PlayerIdentities players{record.WhiteName, record.BlackName, record.WhitePassword, record.BlackPassword};
        // Only records of computer games have their passwords checked here.
        if (record.Type == GameType::Computer && !HumanSideOfComputerGame(record.GameName, players)) {
            std::cout << "A password error has been detected: neither side is the computer with its password.\n";
            throw CommandStatus{FailureStatus};
        }
        VortanaEngine engine;
        // Only the first illegal half-move is reported, with its row and reason.
        if (const auto illegal = FindIllegalHalfMove(record.History, engine)) {
            std::cout << "half-move " << illegal->Row << ": " << illegal->Reason << '\n';
            throw CommandStatus{FailureStatus};
        }
        std::cout << "ok\n";
    });
}

void AddExampleCommand(CLI::App& app) {
    auto* cmd = app.add_subcommand("example",
                                   "Print the record of the built-in example game, byte for byte as the program "
                                   "reads it (CR LF line ends)");
    cmd->callback([] {
        const std::string_view text = ExampleGameRecord();
        // Written by size rather than streamed, so the text is printed exactly as held.
        std::cout.write(text.data(), static_cast<std::streamsize>(text.size()));
    });
}

}  // namespace

// Parses JSON in the form WriteRecordJson prints and writes the record text; it takes any streams,
// so it also works away from cin and cout.
void RunRecordEncode(std::istream& json, std::ostream& out) {
    const std::string text = WriteGameRecord(ParseRecordJson(json));
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
}

// Unlike the decode command, this prints no note about several records or a damaged one.
void RunRecordDecode(std::string_view recordText, std::ostream& out) {
    WriteRecordJson(out, ReadNewestRecord(recordText).Record);
}

// Registers the scramble pair, the record group, check and example on `app`.
void AddRecordCommands(CLI::App& app) {
    AddScrambleCommand(app, "scramble", true);
    AddScrambleCommand(app, "unscramble", false);
    AddRecordGroup(app);
    AddCheckCommand(app);
    AddExampleCommand(app);
}

}  // namespace vortana::cli
