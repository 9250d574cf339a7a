// The command line of vortana-cli on any arguments: the parser ends on every
// input (a hang is reported by libFuzzer's timeout), and ends either with a
// command chosen or with a usage error. The commands themselves do not run
// here: once every argument is parsed and checked, the tool's own callback,
// which runs before any command's, ends the parse.
//
// The input is the argument list, one argument after each zero byte.

#include <CLI/CLI.hpp>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "cli/Arguments.h"
#include "fuzz/FuzzChecks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> arguments{"vortana-cli"};
    std::string current;
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == 0) {
            arguments.push_back(current);
            current.clear();
        } else {
            current += static_cast<char>(data[i]);
        }
    }
    arguments.push_back(current);
    if (arguments.size() > 64) return 0;

    CLI::App app{"vortana-cli"};
    vortana::cli::BuildTool(app);
    app.parse_complete_callback([] { throw CLI::Success(); });
    try {
        vortana::cli::ParseArguments(app, arguments);
    } catch (const CLI::ParseError&) {
        // a usage error (or --help)
    } catch (const std::exception& e) {
        // Validators convert numbers themselves; nothing else may escape.
        vortana::fuzz::Broken(std::string("the parser fails with an unexpected error: ") + e.what());
    }
    return 0;
}
