// vortana-cli: the rules engine, the records and the computer player without
// a window, for bot writers, for inspecting e-mail games and for checking the
// engine from outside.

#include <CLI/CLI.hpp>

#include <iostream>
#include <new>
#include <string_view>

#include "cli/Arguments.h"
#include "cli/Commands.h"
#include "engine/Errors.h"

int main(int argc, char** argv) {
    using namespace vortana::cli;
    CLI::App app{"vortana-cli: the headless Vortana engine tool"};
    BuildTool(app);

    try {
        ParseArguments(app, std::vector<std::string>(argv, argv + argc));
    } catch (const CLI::ParseError& e) {
        // --help ends well; any other parse failure is a usage error, whatever
        // the parser's own code for it.
        if (e.get_exit_code() == static_cast<int>(CLI::ExitCodes::Success)) return app.exit(e);
        PrintRefusal(e.what());
        std::cerr << "Run 'vortana-cli --help' for the commands and their options.\n";
        return InputErrorStatus;
    } catch (const CommandStatus& status) {
        std::cout.flush();
        return status.Status;
    } catch (const vortana::VortanaError& e) {
        PrintRefusal(std::string(e.what()) + " (error " + std::to_string(e.Number()) + ")");
        return StatusOf(e);
    } catch (const std::bad_alloc&) {
        PrintRefusal("out of memory");
        return InputErrorStatus;
    } catch (const std::exception& e) {
        PrintRefusal(e.what());
        return InputErrorStatus;
    }
    std::cout.flush();
    if (!std::cout) {
        PrintRefusal("cannot write the output");
        return InputErrorStatus;
    }
    return 0;
}
