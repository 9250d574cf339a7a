// vortana-cli: the rules engine, the records and the computer player without
// a window, for bot writers, for inspecting e-mail games and for checking the
// engine from outside.

#include <CLI/CLI.hpp>

#include <iostream>
#include <new>

#include "cli/Commands.h"
#include "engine/Errors.h"

int main(int argc, char** argv) {
    using namespace vortana::cli;
    CLI::App app{"vortana-cli: the headless Vortana engine tool"};
    app.footer(
        "A position on stdin or stdout is 168 integers separated by white space: pieces 1..24 in order, each "
        "with its seven fields Square Height Prisoner Army Weapon MoveType Revealed. Output rows are one "
        "position per line. Run 'vortana-cli COMMAND --help' for the options of a command.");
    app.require_subcommand(1);
    AddEngineCommands(app);
    AddRecordCommands(app);
    AddBenchCommand(app);
    AddSelfplayCommand(app);
    AddMailCommands(app);

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        return app.exit(e);
    } catch (const CommandStatus& status) {
        std::cout.flush();
        return status.Status;
    } catch (const vortana::VortanaError& e) {
        std::cout.flush();
        std::cerr << "vortana-cli: " << e.what() << " (error " << e.Number() << ")\n";
        return InputErrorStatus;
    } catch (const std::bad_alloc&) {
        std::cout.flush();
        std::cerr << "vortana-cli: out of memory\n";
        return InputErrorStatus;
    } catch (const std::exception& e) {
        std::cout.flush();
        std::cerr << "vortana-cli: " << e.what() << '\n';
        return InputErrorStatus;
    }
    std::cout.flush();
    if (!std::cout) {
        std::cerr << "vortana-cli: cannot write the output\n";
        return InputErrorStatus;
    }
    return 0;
}
