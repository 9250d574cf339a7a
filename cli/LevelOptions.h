#pragma once
// The options every command that lets the computer think shares: which
// level, and how long it may think.

#include <cstdint>
#include <optional>
#include <string>

#include "ai/Levels.h"

namespace CLI {
class App;
class Option;
}  // namespace CLI

namespace vortana::cli {

// --level L: beginner, intermediate or expert (any case).
CLI::Option* AddLevelOption(CLI::App* command, ComputerLevel& level, const std::string& what);
// The same words for an option of another name that may be left out.
CLI::Option* AddLevelOption(CLI::App* command, const std::string& name, std::optional<ComputerLevel>& level,
                            const std::string& what);
// A level as a positional argument (the same words).
CLI::Option* AddLevelArgument(CLI::App* command, const std::string& name, ComputerLevel& level,
                              const std::string& what);
// --nodes N and --time-ms T, at most one of them.
void AddBudgetOptions(CLI::App* command, std::optional<std::uint64_t>& nodes, std::optional<int>& milliseconds);
// The limits those options give.
ThinkingLimits LimitsFrom(const std::optional<std::uint64_t>& nodes, const std::optional<int>& milliseconds);

}  // namespace vortana::cli
