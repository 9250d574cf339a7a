#include "cli/Arguments.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <functional>

#include "cli/Commands.h"

namespace vortana::cli {

namespace {

// "0", or digits without a leading zero, with an optional sign.
bool IsDecimal(const std::string& text) {
    std::size_t at = (!text.empty() && (text[0] == '-' || text[0] == '+')) ? 1 : 0;
    if (at == text.size()) return false;
    if (!std::all_of(text.begin() + static_cast<long>(at), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return false;
    return text[at] != '0' || text.size() == at + 1;
}

void ForEachOption(CLI::App& app, const std::function<void(CLI::Option&)>& visit) {
    for (CLI::Option* option : app.get_options()) visit(*option);
    for (CLI::App* sub : app.get_subcommands({})) ForEachOption(*sub, visit);
}

}  // namespace

void ApplyArgumentRules(CLI::App& app) {
    const CLI::Validator notEmpty(
        [](std::string& value) { return value.empty() ? std::string("an empty value is not allowed") : std::string(); },
        "", "NOT EMPTY");
    const CLI::Validator decimal(
        [](std::string& value) {
            return IsDecimal(value) ? std::string()
                                    : "'" + value + "' is not a number in decimal (no leading zeros, no prefix)";
        },
        "", "DECIMAL");
    ForEachOption(app, [&](CLI::Option& option) {
        if (option.get_expected_max() == 0) return;  // a flag: it takes no value
        option.check(notEmpty);
        if (option.get_type_name().find("INT") != std::string::npos) option.check(decimal);
    });
}

void ParseArguments(CLI::App& app, std::vector<std::string> arguments) {
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        if (arguments[i].empty())
            throw CLI::ValidationError("argument " + std::to_string(i), "an empty argument is not allowed");
    }
    if (!arguments.empty() && app.get_name().empty()) app.name(arguments.front());
    // CLI11 takes the arguments in reverse order, the program name left out.
    std::reverse(arguments.begin(), arguments.end());
    if (!arguments.empty()) arguments.pop_back();
    app.parse(arguments);
}

void BuildTool(CLI::App& app) {
    app.footer(
        "A position on stdin or stdout is 168 integers separated by white space: pieces 1..24 in order, each "
        "with its seven fields Square Height Prisoner Army Weapon MoveType Revealed. Output rows are one "
        "position per line. Numbers are written in decimal; no argument may be empty. Run 'vortana-cli COMMAND "
        "--help' for the options of a command.\n\n"
        "A text may hold several game records (a reply quoting the one it answers): record decode, check and mail "
        "read the newest complete one, as the program does, and say on stderr which one when there are several.\n\n"
        "Exit status: 0 done; 1 the game input was refused or a check found a fault: a text with no record, a "
        "damaged record or one whose newest record cannot be told, a breach, contradiction or illegal half-move "
        "(check), a refused password or half-move (mail), a failed game (selfplay, match), a game that is over or a "
        "side without a legal half-move (choose); 2 a usage error: an unknown command or option, a missing, empty "
        "or malformed argument, a number out of range, a file that cannot be read, or a position or JSON on stdin "
        "that is not well formed.\n\n"
        "The computer levels: beginner (the game's first computer, which reads the whole position), intermediate "
        "and expert (which decide from what their side can know). Without --nodes or --time-ms each thinks with "
        "its default budget: about 0.2 s (intermediate) and 1.5 s (expert) per half-move on one core, never "
        "more than 4 s.");
    app.require_subcommand(1);
    AddEngineCommands(app);
    AddRecordCommands(app);
    AddBenchCommand(app);
    AddSelfplayCommand(app);
    AddChooseCommand(app);
    AddMatchCommand(app);
    AddMailCommands(app);
    ApplyArgumentRules(app);
}

}  // namespace vortana::cli
