#pragma once
// Every command group of vortana-cli registers itself on the application
// through one function, so that a new group is a new file and one call in
// main.cpp.

#include <istream>
#include <ostream>
#include <string_view>

#include "engine/Errors.h"

namespace CLI {
class App;
}

namespace vortana::cli {

// Process status of a command whose game input was refused or that reports a
// fault (a text without a sound record, a record that fails its check, a
// half-move the game refuses); usage errors end with InputErrorStatus.
constexpr int FailureStatus = 1;
constexpr int InputErrorStatus = 2;

// The status a failure ends the tool with: FailureStatus for a record that
// could not be read (no record, a damaged one, an unclear newest one) and
// for input refused for its size or count (a text too large, too many
// records, too many half-moves), InputErrorStatus for anything else.
int StatusOf(const VortanaError& failure);

// Writes "vortana-cli: " and `message` to stderr, every control character of
// it written out as an escape (messages quote the input).
void PrintRefusal(std::string_view message);

// Thrown by a command to end with a non-zero status after it has already
// written what it had to say.
struct CommandStatus {
    int Status = FailureStatus;
};

// lines, generate, openings, result, tender-responses, combos
void AddEngineCommands(CLI::App& app);
// scramble, unscramble, record decode, record encode, check, example
void AddRecordCommands(CLI::App& app);
// bench
void AddBenchCommand(CLI::App& app);
// selfplay (the computer player against itself)
void AddSelfplayCommand(CLI::App& app);
// choose (a level's half-move in a recorded game)
void AddChooseCommand(CLI::App& app);
// match (two levels play a series of games)
void AddMatchCommand(CLI::App& app);
// mail new, mail show, mail move (e-mail games through the program's own play flows)
void AddMailCommands(CLI::App& app);

// The work of the commands that read their input, on a text or stream of the
// caller's choosing (the fuzz targets drive them the same way the tool does).
// Each writes what the command prints and throws VortanaError for input it
// refuses.
void RunGenerate(std::string_view input, int first, int last, int mode, std::ostream& out);
void RunResult(std::string_view input, std::ostream& out);
void RunTenderResponses(std::string_view input, std::ostream& out);
// record encode (JSON in, record text out) and record decode (the reverse).
void RunRecordEncode(std::istream& json, std::ostream& out);
void RunRecordDecode(std::string_view recordText, std::ostream& out);

}  // namespace vortana::cli
