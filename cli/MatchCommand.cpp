// vortana-cli match: two levels play a series of games, every row checked.

#include <CLI/CLI.hpp>

#include <algorithm>
#include <condition_variable>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <memory>
#include <mutex>
#include <optional>
#include <sstream>
#include <thread>
#include <vector>

#include "ai/MatchScore.h"
#include "ai/SelfPlay.h"
#include "cli/Commands.h"
#include "cli/InputText.h"
#include "cli/LevelOptions.h"
#include "cli/SelfplayRecords.h"

namespace vortana::cli {

namespace {

struct MatchOptions {
    ComputerLevel A = ComputerLevel::Beginner;
    ComputerLevel B = ComputerLevel::Beginner;
    int Games = 2;
    std::uint64_t Seed = 1;
    int Jobs = 1;
    int MaxMoves = 300;
    std::optional<std::uint64_t> Nodes;
    std::optional<int> TimeMs;
    std::optional<std::string> Records;
};

// Game k (from 1): A plays Black in odd games, White in even ones.
bool APlaysBlack(int k) { return k % 2 == 1; }

// One slot per game, written by the worker that played it. Done, read and written only under the
// lock, tells the main thread that Game holds a result it may move out.
struct MatchGame {
    SelfPlayGame Game;
    bool Done = false;
};

// Fixed notation with `decimals` digits after the point, e.g. FixedText(3, 1) gives "3.0"; with 0
// decimals the Elo figures print as whole numbers.
std::string FixedText(double value, int decimals) {
    std::ostringstream text;
    text.setf(std::ios::fixed);
    text.precision(decimals);
    text << value;
    return text.str();
}

// "median M ms, max X ms" of a list of times.
std::string MedianAndMax(std::vector<double> ms) {
    // The list is taken by value, so sorting does not disturb the caller's times. It must not be
    // empty: ms[m] and back() are read unchecked, which Summary guards against.
    std::sort(ms.begin(), ms.end());
    const std::size_t m = ms.size() / 2;
    // Odd count: the middle element, e.g. {1, 3, 5} gives m = 1 and 3. Even count: the mean of the
    // two middle ones, e.g. {1, 3, 5, 7} gives m = 2 and (3 + 5) / 2 = 4.
    const double median = ms.size() % 2 == 1 ? ms[m] : (ms[m - 1] + ms[m]) / 2;
    return "median " + FixedText(median, 1) + " ms, max " + FixedText(ms.back(), 1) + " ms";
}

// The per-choice times of one level gathered over all its games, whichever colour it played in
// each.
struct Times {
    std::vector<double> Milliseconds;     // by the clock
    std::vector<double> CpuMilliseconds;  // on the thinking thread's core
    std::string Summary() const {
        // Guards MedianAndMax, which indexes into the list and would read past an empty one.
        if (Milliseconds.empty()) return "no choices";
        return MedianAndMax(Milliseconds) + " over " + std::to_string(Milliseconds.size()) + " choices (on its core " +
               MedianAndMax(CpuMilliseconds) + ")";
    }
    // Appends the clock and core times of the side this level played in `game`; SideIndex picks
    // that side's vectors.
    void Add(const SelfPlayGame& game, Side side) {
        const auto i = static_cast<std::size_t>(SideIndex(side));
        Milliseconds.insert(Milliseconds.end(), game.SideMilliseconds[i].begin(), game.SideMilliseconds[i].end());
        CpuMilliseconds.insert(CpuMilliseconds.end(), game.SideCpuMilliseconds[i].begin(),
                               game.SideCpuMilliseconds[i].end());
    }
};

// The records directory is made before any game starts, so a bad path fails at once. Workers then
// play games in any order while this thread reports them strictly in game order.
void RunMatch(const MatchOptions& o) {
    const std::string a = LevelName(o.A);
    const std::string b = LevelName(o.B);
    if (o.Records) {
        std::error_code error;
        // The error_code overload does not throw, and an existing directory is no error. The
        // is_directory test also catches a path that exists as a plain file.
        std::filesystem::create_directories(*o.Records, error);
        if (error || !std::filesystem::is_directory(*o.Records))
            throw VortanaError(ErrorNumber::InvalidArgument, "cannot make the directory " + *o.Records);
    }

    // Games + 1 slots, so game k lives at index k and slot 0 stays unused.
    std::vector<MatchGame> games(static_cast<std::size_t>(o.Games) + 1);
    std::mutex lock;
    std::condition_variable finished;
    // The next game number to hand out, shared by every worker under `lock`; Stop pushes it past
    // Games so no further game is claimed.
    int next = 1;
    // Each worker claims a game number under the lock and plays that game outside it. It then
    // stores the result under the lock and wakes the main thread, until no numbers are left.
    const auto work = [&] {
        for (;;) {
            int k = 0;
            {
                std::lock_guard<std::mutex> guard(lock);
                if (next > o.Games) return;
                k = next++;
            }
            SelfPlayOptions play;
            play.MaxHalfMoves = o.MaxMoves;
            play.Black = APlaysBlack(k) ? o.A : o.B;
            play.White = APlaysBlack(k) ? o.B : o.A;
            play.Limits = LimitsFrom(o.Nodes, o.TimeMs);
            // The default budgets without the clock guard: the games repeat on any machine.
            play.Limits.ClockGuard = false;
            SelfPlayGame game;
            // An exception is caught here and kept in the game, so it never leaves the thread,
            // where it would end the program through std::terminate. The seed is set by hand
            // because the default game carries none.
            try {
                game = PlaySelfPlayGame(o.Seed + static_cast<std::uint64_t>(k), play);
            } catch (const std::exception& e) {
                game.Seed = o.Seed + static_cast<std::uint64_t>(k);
                game.Failure = e.what();
            }
            {
                std::lock_guard<std::mutex> guard(lock);
                games[static_cast<std::size_t>(k)].Game = std::move(game);
                games[static_cast<std::size_t>(k)].Done = true;
            }
            // notify_all rather than notify_one, since the main thread waits for one particular k
            // and any finished game may be the one it needs.
            finished.notify_all();
        }
    };
    std::vector<std::thread> workers;
    // However the games end (a failed game, a record that cannot be
    // written), no new game starts and the games under way finish first.
    struct Stop {
        std::vector<std::thread>& workers;
        std::mutex& lock;
        int& next;
        int games;
        // Runs on every way out of RunMatch, including the status throw and any exception. It
        // stops the hand-out, then joins the workers after their current game, since destroying a
        // joinable std::thread terminates. Declared after `workers`, it is destroyed first, so the
        // threads are joined before the vector goes.
        ~Stop() {
            {
                std::lock_guard<std::mutex> guard(lock);
                next = games + 1;
            }
            for (std::thread& t : workers)
                if (t.joinable()) t.join();
        }
    } stop{workers, lock, next, o.Games};
    // No more threads than games; Games is at least 1, so at least one worker starts.
    const int jobs = std::min(o.Jobs, o.Games);
    for (int j = 0; j < jobs; ++j) workers.emplace_back(work);

    int aWins = 0, bWins = 0, unfinished = 0;
    std::vector<double> scores;
    Times aTimes, bTimes;
    bool failed = false;
    for (int k = 1; k <= o.Games; ++k) {
        SelfPlayGame game;
        {
            std::unique_lock<std::mutex> guard(lock);
            // The predicate covers spurious wake-ups and a game that finished before this wait
            // began.
            finished.wait(guard, [&] { return games[static_cast<std::size_t>(k)].Done; });
            game = std::move(games[static_cast<std::size_t>(k)].Game);
        }
        const bool aBlack = APlaysBlack(k);
        const std::string black = aBlack ? a : b;
        const std::string white = aBlack ? b : a;
        // A failed game is kept in a file, reported on stderr and ends the loop; cout is flushed
        // first so the earlier game lines come before the message.
        if (!game.Failure.empty()) {
            std::cout.flush();
            std::cerr << "vortana-cli: game " << k << " (seed " << game.Seed << ", black " << black << ", white "
                      << white << ") failed: " << game.Failure << "; "
                      << PrintableText(KeepFailedGame(game, "match-failure-seed-" + std::to_string(game.Seed))) << '\n';
            failed = true;
            break;
        }
        std::string result = "unfinished";
        // An unfinished game scores half for A, as in the final score.
        double aScore = 0.5;
        if (game.Finished) {
            const bool blackWon =
                game.Result == GameOutcome::BlackByCapture || game.Result == GameOutcome::BlackBySixStack;
            // A won when the winning colour is A's. For example, in game 2 A is White: if Black
            // won, blackWon (true) differs from aBlack (false), so B gets the win.
            const bool aWon = blackWon == aBlack;
            aScore = aWon ? 1.0 : 0.0;
            // The conditional yields one of the two counters as an lvalue, and that one is
            // incremented.
            ++(aWon ? aWins : bWins);
            result =
                std::to_string(CodeNumber(game.Result)) + (blackWon ? " black " : " white ") + (aWon ? a : b) + " wins";
        } else {
            ++unfinished;
        }
        scores.push_back(aScore);
        aTimes.Add(game, aBlack ? Side::Black : Side::White);
        bTimes.Add(game, aBlack ? Side::White : Side::Black);
        // Each record is written as its game is reported; a RecordNotWritten failure stops the
        // match like a failed game.
        if (o.Records) {
            const std::string base = (std::filesystem::path(*o.Records) / ("game-" + std::to_string(k))).string();
            try {
                WriteGameFile(game, base, "Match game " + std::to_string(k), "Computer White (" + white + ")",
                              "Computer Black (" + black + ")",
                              "seed " + std::to_string(game.Seed) + ", black " + black + ", white " + white);
            } catch (const RecordNotWritten& e) {
                PrintRefusal("game " + std::to_string(k) + ": " + e.what() + " The match stops.");
                failed = true;
                break;
            }
        }
        std::cout << "game " << k << ": seed " << game.Seed << ", black " << black << ", white " << white << ": result "
                  << result << " after " << game.HalfMoves << " half-moves\n"
                  << std::flush;
    }
    // Thrown only after the loop, so no summary is printed for a broken match; Stop's destructor
    // still waits for the running games.
    if (failed) throw CommandStatus{FailureStatus};

    const EloEstimate elo = EloOf(scores);
    // Unfinished games count half, e.g. 10 games with 6 A wins and 2 unfinished give 100 * (6 + 1)
    // / 10 = 70.0%. Games is at least 1, so there is no division by zero.
    const double score = 100.0 * (aWins + 0.5 * unfinished) / o.Games;
    std::cout << "thinking " << a << " (A): " << aTimes.Summary() << '\n';
    std::cout << "thinking " << b << " (B): " << bTimes.Summary() << '\n';
    std::cout << a << " vs " << b << ": games " << o.Games << ", " << a << " wins " << aWins << ", " << b << " wins "
              << bWins << ", unfinished " << unfinished << ", score " << FixedText(score, 1) << "%, elo "
              << FixedText(elo.Difference, 0) << " +/- " << FixedText(elo.Margin, 0) << '\n';
}

}  // namespace

// The options sit in a shared_ptr held by the callback, so the values CLI11 parses into them
// outlive this function.
void AddMatchCommand(CLI::App& app) {
    auto o = std::make_shared<MatchOptions>();
    auto* cmd = app.add_subcommand(
        "match",
        "Two levels play N games from the openings on; every row is checked as it enters the history, as in "
        "selfplay. A plays Black in odd games and White in even ones; game K (from 1) uses seed S+K. Prints one "
        "line per game, the thinking times of both levels, and last 'A vs B: games N, A wins W, B wins L, "
        "unfinished U, score P%, elo D +/- E' (an unfinished game counts half for each; the Elo difference of A "
        "over B with its 95 % interval). A failed check stops with status 1 and writes the game to a file named "
        "in the message");
    AddLevelArgument(cmd, "A", o->A, "the first level");
    AddLevelArgument(cmd, "B", o->B, "the second level");
    cmd->add_option("--games", o->Games, "number of games")->required()->check(CLI::Range(1, 1000000));
    cmd->add_option("--seed", o->Seed, "base seed S; game K uses S+K")->required();
    AddBudgetOptions(cmd, o->Nodes, o->TimeMs);
    cmd->footer(
        "Without --nodes or --time-ms each level thinks with its own default node budget, and the clock guard "
        "that stops it early on a busy machine is off: a match repeats exactly, whatever the load and --jobs.");
    cmd->add_option("--jobs", o->Jobs,
                    "play J games at once, one per core; with --nodes the results do not depend on J")
        ->check(CLI::Range(1, 64));
    cmd->add_option("--records", o->Records, "write game K as the record file DIR/game-K.vor");
    cmd->add_option("--max-moves", o->MaxMoves, "a game still running at this many half-moves is unfinished")
        ->check(CLI::Range(3, MaxHistoryRows));
    // The callback runs only after parsing succeeded, with every option already stored in *o.
    cmd->callback([o] { RunMatch(*o); });
}

}  // namespace vortana::cli
