// vortana-cli: the rules engine, the records and the computer player without
// a window, for bot writers, for inspecting e-mail games and for checking the
// engine from outside.

#include <CLI/CLI.hpp>

#include <iostream>
#include <new>
#include <string_view>

#include "cli/Commands.h"
#include "cli/InputText.h"
#include "engine/Errors.h"

namespace {

// Messages may quote the input; nothing of it reaches the terminal raw.
int Refuse(std::string_view message, int status) {
    std::cout.flush();
    std::cerr << "vortana-cli: " << vortana::cli::PrintableText(message) << '\n';
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace vortana::cli;
    CLI::App app{"vortana-cli: the headless Vortana engine tool"};
    app.footer(
        "A position on stdin or stdout is 168 integers separated by white space: pieces 1..24 in order, each "
        "with its seven fields Square Height Prisoner Army Weapon MoveType Revealed. Output rows are one "
        "position per line. Run 'vortana-cli COMMAND --help' for the options of a command.\n\n"
        "Exit status: 0 done; 1 the command ran and reports a failure (check: a breach or an illegal half-move; "
        "selfplay and match: a failed game; choose: a record that fails its checks, a game that is over or a side "
        "without a legal half-move; mail: a half-move the game refused); 2 a usage error or input that was "
        "refused.\n\n"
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

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // --help ends well; any other parse failure is a usage error, whatever
        // the parser's own code for it.
        if (e.get_exit_code() == static_cast<int>(CLI::ExitCodes::Success)) return app.exit(e);
        Refuse(e.what(), InputErrorStatus);
        std::cerr << "Run 'vortana-cli --help' for the commands and their options.\n";
        return InputErrorStatus;
    } catch (const CommandStatus& status) {
        std::cout.flush();
        return status.Status;
    } catch (const vortana::VortanaError& e) {
        return Refuse(std::string(e.what()) + " (error " + std::to_string(e.Number()) + ")", InputErrorStatus);
    } catch (const std::bad_alloc&) {
        return Refuse("out of memory", InputErrorStatus);
    } catch (const std::exception& e) {
        return Refuse(e.what(), InputErrorStatus);
    }
    std::cout.flush();
    if (!std::cout) return Refuse("cannot write the output", InputErrorStatus);
    return 0;
}
