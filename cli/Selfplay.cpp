// vortana-cli selfplay: the computer playing both sides, every row checked.

#include <CLI/CLI.hpp>

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "ai/SelfPlay.h"
#include "cli/Commands.h"
#include "cli/InputText.h"
#include "engine/VortanaEngine.h"
#include "records/GameRecord.h"

namespace vortana::cli {

namespace {

struct SelfplayOptions {
    int Games = 10;
    std::uint64_t Seed = 1;
    int MaxMoves = 300;
};

// Writes the failed game where it can be replayed; returns the file name.
std::string WriteFailedGame(const SelfPlayGame& game) {
    const std::string base = "selfplay-failure-seed-" + std::to_string(game.Seed);
    GameRecord record;
    record.GameName = "Selfplay seed " + std::to_string(game.Seed);
    record.WhiteName = "Computer White";
    record.BlackName = "Computer Black";
    record.Type = GameType::Review;
    record.Phase = GamePhase::Playing;
    record.Comments = game.Failure;
    record.History = game.History;
    std::string text;
    std::string name = base + ".vor";
    try {
        text = WriteGameRecord(record);
    } catch (const VortanaError&) {
        // A row too broken to be written as a record: keep the raw fields instead.
        name = base + ".txt";
        std::ostringstream raw;
        for (int row = 1; row <= LastRow(game.History); ++row) {
            const Position& p = game.History[static_cast<std::size_t>(row)];
            for (int n = 1; n <= PieceCount; ++n) {
                const PieceRecord& r = p[n];
                raw << (n > 1 ? " " : "") << r.Square << ' ' << r.Height << ' ' << r.Prisoner << ' ' << r.Army << ' '
                    << r.Weapon << ' ' << r.MoveType << ' ' << r.Revealed;
            }
            raw << '\n';
        }
        text = raw.str();
    }
    std::ofstream out(name, std::ios::binary);
    out << text;
    if (!out) throw VortanaError(ErrorNumber::InvalidArgument, "cannot write " + name);
    std::error_code error;
    const std::filesystem::path full = std::filesystem::absolute(name, error);
    return error ? name : full.string();
}

void RunSelfplay(const SelfplayOptions& options) {
    ComputerPlayer player;
    SelfPlayOptions play;
    play.MaxHalfMoves = options.MaxMoves;

    std::array<int, 5> wins{};
    int unfinished = 0;
    int stuck = 0;
    long long totalHalfMoves = 0;
    std::vector<double> times;
    for (int k = 1; k <= options.Games; ++k) {
        const std::uint64_t seed = options.Seed + static_cast<std::uint64_t>(k);
        const SelfPlayGame game = PlaySelfPlayGame(player, seed, play);
        if (!game.Failure.empty()) {
            std::cout.flush();
            const std::string file = WriteFailedGame(game);
            std::cerr << "vortana-cli: game " << k << " (seed " << seed << ") failed: " << game.Failure
                      << "; the game is in " << PrintableText(file) << '\n';
            throw CommandStatus{FailureStatus};
        }
        std::cout << "game " << k << ": result "
                  << (game.Finished ? std::to_string(CodeNumber(game.Result)) : std::string("unfinished")) << " after "
                  << game.HalfMoves << " half-moves\n"
                  << std::flush;
        if (game.Finished) {
            ++wins[static_cast<std::size_t>(CodeNumber(game.Result))];
        } else {
            ++unfinished;
            if (game.NoMove) ++stuck;
        }
        totalHalfMoves += game.HalfMoves;
        times.insert(times.end(), game.ChooseMilliseconds.begin(), game.ChooseMilliseconds.end());
    }

    double median = 0;
    double slowest = 0;
    if (!times.empty()) {
        std::sort(times.begin(), times.end());
        const std::size_t m = times.size() / 2;
        median = times.size() % 2 == 1 ? times[m] : (times[m - 1] + times[m]) / 2;
        slowest = times.back();
    }
    std::ostringstream summary;
    summary.setf(std::ios::fixed);
    summary.precision(2);
    summary << "summary: " << options.Games << " games; result 1: " << wins[1] << ", result 2: " << wins[2]
            << ", result 3: " << wins[3] << ", result 4: " << wins[4] << ", unfinished: " << unfinished;
    if (stuck > 0) summary << " (" << stuck << " with no move left)";
    summary << "; mean length " << static_cast<double>(totalHalfMoves) / options.Games
            << " half-moves; ChooseComputerMove median " << median << " ms, max " << slowest << " ms over "
            << times.size() << " choices\n";
    std::cout << summary.str();
}

}  // namespace

void AddSelfplayCommand(CLI::App& app) {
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
    command->callback([options] { RunSelfplay(*options); });
}

}  // namespace vortana::cli
