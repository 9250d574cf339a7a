/*
 * Turns CLI11 into the vortana-cli command line, and adds checks the parser does not make itself.
 * Before CLI11 sees anything, ParseArguments refuses empty arguments and wrong command words with
 * its own messages, then reverses the list into the order app.parse wants. ApplyArgumentRules
 * visits every option of every command and attaches validators by the option's type name: not
 * empty, decimal without leading zeros, and a full-range check for unsigned 64-bit values.
 * BuildTool registers every command group and must call ApplyArgumentRules last, so that the
 * validators reach all of their options.
 */
#include "cli/Arguments.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <functional>

#include "cli/Commands.h"

namespace vortana::cli {

namespace {

// "0", or digits without a leading zero, with an optional sign.
bool IsDecimal(const std::string& text) {
    // One leading sign is skipped. "0", "-0", "+7" and "120" pass; "", "-", "013" and "1e3" fail,
    // and "013" fails on the zero check in the return.
    std::size_t at = (!text.empty() && (text[0] == '-' || text[0] == '+')) ? 1 : 0;
    if (at == text.size()) return false;
    if (!std::all_of(text.begin() + static_cast<long>(at), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return false;
    return text[at] != '0' || text.size() == at + 1;
}

// Digits, with an optional "+", for a number from 0 to 2^64 - 1. The parser
// itself would take "-5" modulo 2^64 and anything larger as the largest.
bool IsUnsigned64(const std::string& text) {
    // from_chars takes no sign for an unsigned type, so "+" is stripped here and "-5" fails. A
    // value above 2^64 - 1 gives result_out_of_range, and text left after the digits, as in "12a",
    // makes stop differ from end. Both fail. "" and "+" fail on at < size.
    const std::size_t at = (!text.empty() && text[0] == '+') ? 1 : 0;
    std::uint64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data() + at, end, value);
    return at < text.size() && error == std::errc() && stop == end;
}

// The commands of `group`: its subcommands that have a name (an option
// group is a subcommand without one).
std::vector<CLI::App*> CommandsOf(CLI::App& group) {
    return group.get_subcommands([](CLI::App* command) { return !command->get_name().empty(); });
}

// "a, b and c": the names of the commands of `group`.
std::string CommandList(CLI::App& group) {
    // For the names gen, check and mail this gives "gen, check and mail"; a single command gives
    // just its name, and no commands give "".
    std::string list;
    const std::vector<CLI::App*> commands = CommandsOf(group);
    for (std::size_t i = 0; i < commands.size(); ++i) {
        if (i > 0) list += i + 1 == commands.size() ? " and " : ", ";
        list += commands[i]->get_name();
    }
    return list;
}

// Refuses a command word that names no command, and a group without its
// command, before the parser gives its own words for them.
void CheckCommandWords(CLI::App& app, const std::vector<std::string>& arguments) {
    CLI::App* group = &app;
    std::string path;
    // Word 0 is the program name. The walk goes down one group per word, and only while the
    // current group still has named commands, so words after a leaf command, such as its file
    // argument, are never looked at.
    std::size_t i = 1;
    for (; i < arguments.size() && !CommandsOf(*group).empty(); ++i) {
        const std::string& word = arguments[i];
        if (!word.empty() && word[0] == '-') return;  // an option such as --help: the parser's business
        CLI::App* found = nullptr;
        for (CLI::App* command : CommandsOf(*group))
            if (command->get_name() == word) found = command;
        const std::string where = path.empty() ? std::string(" are: ") : " of " + path + " are: ";
        // For example, 'vortana-cli record x' throws "unknown command 'record x'; the commands of
        // record are: ..." with ExtrasError.
        if (found == nullptr)
            throw CLI::ParseError("unknown command '" + path + (path.empty() ? "" : " ") + word + "'; the commands" +
                                      where + CommandList(*group),
                                  CLI::ExitCodes::ExtrasError);
        path += (path.empty() ? "" : " ") + word;
        group = found;
    }
    // The words ran out while the group reached still has commands: 'vortana-cli' alone, or a
    // group named without one of its commands.
    if (!CommandsOf(*group).empty()) {
        const std::string where = path.empty() ? std::string(" are: ") : " of " + path + " are: ";
        throw CLI::ParseError("no command given; the commands" + where + CommandList(*group),
                              CLI::ExitCodes::RequiredError);
    }
}

// Visits the options of `app` and of every subcommand at any depth. The empty filter returns every
// subcommand, option groups included, so their options are visited as well.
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
    const CLI::Validator unsigned64(
        [](std::string& value) {
            return IsUnsigned64(value) ? std::string()
                                       : "'" + value + "' is not a number from 0 to 18446744073709551615";
        },
        "", "UNSIGNED");
    // Each option gets notEmpty. An option whose type name contains "INT" also gets decimal, and
    // one whose type name starts with "UINT" also gets unsigned64, so "-5" passes the decimal
    // check but fails the unsigned one. Options with other types, such as file names, get only
    // notEmpty.
    ForEachOption(app, [&](CLI::Option& option) {
        if (option.get_expected_max() == 0) return;  // a flag: it takes no value
        option.check(notEmpty);
        const std::string type = option.get_type_name();
        if (type.find("INT") != std::string::npos) option.check(decimal);
        if (type.rfind("UINT", 0) == 0) option.check(unsigned64);
    });
}

void ParseArguments(CLI::App& app, std::vector<std::string> arguments) {
    // Counting starts at 1 because the program name may be empty; the message gives the argument's
    // position, for example "argument 3".
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        if (arguments[i].empty())
            throw CLI::ValidationError("argument " + std::to_string(i), "an empty argument is not allowed");
    }
    // Runs before app.parse, so that its messages replace the parser's own for these cases.
    CheckCommandWords(app, arguments);
    // An unnamed application takes its name from the program name, as given.
    if (!arguments.empty() && app.get_name().empty()) app.name(arguments.front());
    // CLI11 takes the arguments in reverse order, the program name left out.
    std::reverse(arguments.begin(), arguments.end());
    // After the reverse, the program name is the last element, so pop_back removes it.
    if (!arguments.empty()) arguments.pop_back();
    app.parse(arguments);
}

// The footer describes every command. require_subcommand(1) lets exactly one command run per call,
// and ApplyArgumentRules comes after every Add call so that it sees all their options.
void BuildTool(CLI::App& app) {
    app.footer(
        "A position on stdin or stdout is 168 integers separated by white space: pieces 1..24 in order, each "
        "with its seven fields Square Height Prisoner Army Weapon MoveType Revealed. Output rows are one "
        "position per line. Numbers are written in decimal; no argument may be empty. Run 'vortana-cli COMMAND "
        "--help' for the options of a command.\n\n"
        "A text may hold several game records (a reply quoting the one it answers): record decode, check and mail "
        "read the newest complete one, as the program does, and say on stderr which one when there are several.\n\n"
        "Exit status: 0 done; 1 the game input was refused or a check found a fault: a text with no record, a "
        "damaged record or one whose newest record cannot be told, a text, file or record too large or holding too "
        "many records or half-moves, a breach, contradiction or illegal half-move "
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
