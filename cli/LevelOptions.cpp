/*
 * Registers the CLI11 options through which commands pick a computer level and a thinking budget,
 * and turns the parsed budget into ThinkingLimits. Level words match regardless of case. Two
 * helpers convert them through the shared LevelWords map; the helper for an optional level checks
 * the word and converts it with LevelFromName in a callback. Because the two budget options
 * exclude each other, at most one of them reaches LimitsFrom.
 */
#include "cli/LevelOptions.h"

#include <CLI/CLI.hpp>

#include <map>

namespace vortana::cli {

namespace {

// Built once on first use; CheckedTransformer maps a word such as "Expert" to
// ComputerLevel::Expert and rejects any other word.
const std::map<std::string, ComputerLevel>& LevelWords() {
    static const std::map<std::string, ComputerLevel> words{{"beginner", ComputerLevel::Beginner},
                                                            {"intermediate", ComputerLevel::Intermediate},
                                                            {"expert", ComputerLevel::Expert}};
    return words;
}

}  // namespace

CLI::Option* AddLevelOption(CLI::App* command, ComputerLevel& level, const std::string& what) {
    return command->add_option("--level", level, what + ": beginner, intermediate or expert")
        ->transform(CLI::CheckedTransformer(LevelWords(), CLI::ignore_case));
}

CLI::Option* AddLevelOption(CLI::App* command, const std::string& name, std::optional<ComputerLevel>& level,
                            const std::string& what) {
    // The callback holds `level` by reference, so the optional must outlive parsing; it stays
    // empty when the option is absent.
    return command
        ->add_option_function<std::string>(
            name, [&level](const std::string& word) { level = LevelFromName(word); },
            what + ": beginner, intermediate or expert")
        ->transform(CLI::IsMember({"beginner", "intermediate", "expert"}, CLI::ignore_case));
}

CLI::Option* AddLevelArgument(CLI::App* command, const std::string& name, ComputerLevel& level,
                              const std::string& what) {
    return command->add_option(name, level, what + ": beginner, intermediate or expert")
        ->transform(CLI::CheckedTransformer(LevelWords(), CLI::ignore_case))
        ->required();
}

// The node budget ranges from 1 to one trillion, and time ranges from 1 ms to 3,600,000 ms, which
// is one hour.
void AddBudgetOptions(CLI::App* command, std::optional<std::uint64_t>& nodes, std::optional<int>& milliseconds) {
    auto* n = command
                  ->add_option("--nodes", nodes,
                               "think with a budget of N nodes (candidate rows generated) per choice: the same "
                               "seed and budget give the same choice on any machine")
                  ->check(CLI::Range(static_cast<std::uint64_t>(1), static_cast<std::uint64_t>(1'000'000'000'000)));
    auto* t = command
                  ->add_option("--time-ms", milliseconds,
                               "think about T milliseconds per choice by the clock (choices then depend on the "
                               "machine and its load); without --nodes or --time-ms each level thinks with its "
                               "default budget")
                  ->check(CLI::Range(1, 3'600'000));
    // Exclusion is set in both directions, so giving both options is a parse error whichever comes
    // first.
    n->excludes(t);
    t->excludes(n);
}

// Either field may stay empty; leaving both empty keeps the level's default budget, as the
// --time-ms help states.
ThinkingLimits LimitsFrom(const std::optional<std::uint64_t>& nodes, const std::optional<int>& milliseconds) {
    ThinkingLimits limits;
    limits.Nodes = nodes;
    limits.Milliseconds = milliseconds;
    return limits;
}

}  // namespace vortana::cli
