#pragma once
// The command line of vortana-cli: the whole tool on one CLI11 application,
// and the rules every argument follows whatever its command.

#include <string>
#include <vector>

namespace CLI {
class App;
}

namespace vortana::cli {

// Every command of the tool, its footer and the argument rules below, on `app`.
void BuildTool(CLI::App& app);

// No argument may be empty (an empty file name or value is a usage error),
// and every number is written in decimal, without leading zeros: "013" is
// refused rather than read as octal 11 as the parser would. Applies to every
// option and positional argument `app` and its commands hold.
void ApplyArgumentRules(CLI::App& app);

// Parses `arguments` (the program name first) and runs the chosen command, as
// CLI::App::parse does, after refusing an empty argument with a
// CLI::ValidationError (the parser itself can loop forever on one).
void ParseArguments(CLI::App& app, std::vector<std::string> arguments);

}  // namespace vortana::cli
