// vortana-cli selfplay: the computer playing both sides, every row checked.

#include <CLI/CLI.hpp>

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "ai/SelfPlay.h"
#include "cli/Commands.h"
#include "cli/InputText.h"
#include "cli/LevelOptions.h"
#include "cli/SelfplayRecords.h"
#include "engine/VortanaEngine.h"
#include "records/GameRecord.h"

namespace vortana::cli {

namespace {

// Defaults apply to any option not given on the command line; the command's parser writes into
// these fields before RunSelfplay runs.
struct SelfplayOptions {
    int Games = 10;
    std::uint64_t Seed = 1;
    int MaxMoves = 300;
    ComputerLevel Level = ComputerLevel::Beginner;
    std::optional<std::uint64_t> Nodes;
    std::optional<int> TimeMs;
};

// Plays the games one after another, printing one line each, and stops at the first game whose
// checks fail by saving it and throwing CommandStatus; otherwise it ends with a summary of
// results, lengths and choice times.
void RunSelfplay(const SelfplayOptions& options) {
    SelfPlayOptions play;
    play.MaxHalfMoves = options.MaxMoves;
    play.Black = play.White = options.Level;
    play.Limits.Nodes = options.Nodes;
    play.Limits.Milliseconds = options.TimeMs;

    std::array<int, 5> wins{};
    int unfinished = 0;
    int stuck = 0;
    long long totalHalfMoves = 0;
    std::vector<double> times;
    for (int k = 1; k <= options.Games; ++k) {
        // Game k uses the base seed plus k, so with seed 5 game 3 uses seed 8, and '--seed 7
        // --games 1' replays it because its single game adds 1.
        const std::uint64_t seed = options.Seed + static_cast<std::uint64_t>(k);
        const SelfPlayGame game = PlaySelfPlayGame(seed, play);
        if (!game.Failure.empty()) {
            // Flushing stdout first keeps the game lines already printed ahead of the error
            // message when both streams reach the same terminal.
            std::cout.flush();
            std::cerr << "vortana-cli: game " << k << " (seed " << seed << ") failed: " << game.Failure << "; "
                      << PrintableText(KeepFailedGame(game, "selfplay-failure-seed-" + std::to_string(game.Seed)))
                      << '\n';
            throw CommandStatus{FailureStatus};
        }
        std::cout << "game " << k << ": result "
                  << (game.Finished ? std::to_string(CodeNumber(game.Result)) : std::string("unfinished")) << " after "
                  << game.HalfMoves << " half-moves\n"
                  << std::flush;
        if (game.Finished) {
            // Results are counted by their code number, which must be below 5 to index this array;
            // the summary reports codes 1 to 4.
            ++wins[static_cast<std::size_t>(CodeNumber(game.Result))];
        } else {
            ++unfinished;
            // Only unfinished games can be stuck; this counts those where no move was left.
            if (game.NoMove) ++stuck;
        }
        totalHalfMoves += game.HalfMoves;
        // Choice times from every game are pooled, so the median and maximum cover all choices of
        // the run.
        times.insert(times.end(), game.ChooseMilliseconds.begin(), game.ChooseMilliseconds.end());
    }

    double median = 0;
    double slowest = 0;
    if (!times.empty()) {
        std::sort(times.begin(), times.end());
        const std::size_t m = times.size() / 2;
        // For 4 sorted times m is 2 and the median is the mean of times[1] and times[2]; for 5
        // times it is times[2].
        median = times.size() % 2 == 1 ? times[m] : (times[m - 1] + times[m]) / 2;
        slowest = times.back();
    }
    std::ostringstream summary;
    summary.setf(std::ios::fixed);
    summary.precision(2);
    summary << "summary: " << options.Games << " games; result 1: " << wins[1] << ", result 2: " << wins[2]
            << ", result 3: " << wins[3] << ", result 4: " << wins[4] << ", unfinished: " << unfinished;
    if (stuck > 0) summary << " (" << stuck << " with no move left)";
    // Games is at least 1 by the option's range check, so the mean never divides by zero.
    summary << "; mean length " << static_cast<double>(totalHalfMoves) / options.Games << " half-moves; "
            << (options.Level == ComputerLevel::Beginner ? "ChooseComputerMove" : "thinking") << " median " << median
            << " ms, max " << slowest << " ms over " << times.size() << " choices\n";
    std::cout << summary.str();
}

}  // namespace

void AddSelfplayCommand(CLI::App& app) {
    // Held by a shared pointer so the options outlive this function: the callback lambda keeps a
    // copy of the pointer.
    auto options = std::make_shared<SelfplayOptions>();
    CLI::App* command = app.add_subcommand(
        "selfplay",
        "The computer plays both sides from the openings on; every row is checked as it enters the history. "
        "Game K (counted from 1) is played with seed S+K, so '--games 1 --seed S+K-1' replays it alone. "
        "Prints one line per game and a summary; a failed check stops with status 1 and writes the game to "
        "a file named in the message.");
    command->add_option("--games", options->Games, "number of games")->check(CLI::Range(1, 1000000));
    command->add_option("--seed", options->Seed, "base seed S; game K uses S+K");
    command->add_option("--max-moves", options->MaxMoves, "a game still running at this many half-moves is unfinished")
        ->check(CLI::Range(3, MaxHistoryRows));
    AddLevelOption(command, options->Level, "the level both sides play at");
    AddBudgetOptions(command, options->Nodes, options->TimeMs);
    command->callback([options] { RunSelfplay(*options); });
}

}  // namespace vortana::cli
