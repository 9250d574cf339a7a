// The computer levels through vortana-cli on the real binary: choose, match,
// selfplay --level and mail move --computer. Budgets are node counts, so
// every run here is repeatable.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <regex>
#include <sstream>

#include "tests/cli/CliRunner.h"

namespace {

using namespace vortana::testing;
using nlohmann::json;

// Splits on '\n' with getline, so a final newline adds no empty line and an empty text gives no
// lines; "a\nb\n" gives {"a", "b"}.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

class LevelContract : public ::testing::Test {
protected:
    // Carries the process id like RunCliAfter's own files, so test processes that CTest runs in
    // parallel never write the same record directory.
    std::string Path(const std::string& name) const {
        return ::testing::TempDir() + "levels_" + std::to_string(getpid()) + "_" + name;
    }
    // A record of a game in progress: two Beginners, ten half-moves.
    std::string GameInProgress() {
        // Ten half-moves at most with a fixed seed, so every call writes the same unfinished game.
        // EXPECT rather than ASSERT is used because gtest's ASSERT macros only work in functions
        // returning void.
        const std::string dir = Path("progress");
        const RunResult r = RunCli(
            {"match", "beginner", "beginner", "--games", "1", "--seed", "40", "--max-moves", "10", "--records", dir});
        EXPECT_EQ(r.Status, 0) << r.Err;
        return dir + "/game-1.vor";
    }
    // The candidates of the side to move in a record, as 'generate' prints them.
    std::vector<std::string> Candidates(const std::string& record, int first, int last) {
        // Decodes the record, flattens the last history entry (the current position) into one line
        // of integers, and feeds that line to 'generate' for pieces first..last in mode 1. Each
        // line that generate prints is one candidate.
        const RunResult decoded = RunCli({"record", "decode", record});
        EXPECT_EQ(decoded.Status, 0) << decoded.Err;
        const json history = json::parse(decoded.Out)["history"];
        std::string position;
        for (const json& piece : history.back())
            for (const json& field : piece) position += std::to_string(field.get<int>()) + " ";
        const RunResult generated =
            RunCli({"generate", "--first", std::to_string(first), "--last", std::to_string(last), "--mode", "1"},
                   position + "\n");
        EXPECT_EQ(generated.Status, 0) << generated.Err;
        return Lines(generated.Out);
    }
};

TEST_F(LevelContract, ChooseRepeatsItselfAndPrintsACandidateAndItsDescription) {
    const std::string record = GameInProgress();
    // Ten half-moves made: Black (pieces 13..24) is to move.
    const std::vector<std::string> candidates = Candidates(record, 13, 24);
    ASSERT_FALSE(candidates.empty());
    for (const char* level : {"beginner", "intermediate", "expert"}) {
        // The seed and node budget are fixed for each level, so a second run must print the same
        // lines.
        const std::vector<std::string> args{"choose", record, "--level", level, "--seed", "9", "--nodes", "30000"};
        const RunResult first = RunCli(args);
        ASSERT_EQ(first.Status, 0) << level << ": " << first.Err;
        const std::vector<std::string> lines = Lines(first.Out);
        // choose prints exactly two lines: the chosen candidate in generate's format, then a
        // sentence describing it.
        ASSERT_EQ(lines.size(), 2u) << first.Out;
        EXPECT_NE(std::find(candidates.begin(), candidates.end(), lines[0]), candidates.end()) << level;
        EXPECT_TRUE(std::regex_search(lines[1], std::regex("^Black (onboarded|moved|flipped|captured|tendered)")))
            << lines[1];
        // Repeating the same arguments must reproduce the output byte for byte; a time budget
        // could not promise this, a node budget can.
        EXPECT_EQ(RunCli(args).Out, first.Out) << level;
    }
}

TEST_F(LevelContract, ChooseRefusesWhatItCannotDo) {
    const std::string record = GameInProgress();
    struct Case {
        std::vector<std::string> Args;
        int Status;
    };
    // Status 2 covers usage errors: an unknown level, both budgets given at once, no level at all,
    // or a file that does not exist.
    const std::vector<Case> cases{
        {{"choose", record, "--level", "grandmaster"}, 2},
        {{"choose", record, "--level", "expert", "--nodes", "10", "--time-ms", "10"}, 2},
        {{"choose", record}, 2},
        {{"choose", Path("missing.vor"), "--level", "expert"}, 2},
    };
    for (const Case& c : cases) {
        const RunResult r = RunCli(c.Args);
        EXPECT_FALSE(r.Signaled);
        EXPECT_EQ(r.Status, c.Status) << c.Args[2];
        EXPECT_FALSE(r.Err.empty());
    }
    // A finished game has no half-move left to choose.
    const std::string dir = Path("finished");
    // No --max-moves here, unlike GameInProgress, so the match runs without a half-move cap.
    ASSERT_EQ(RunCli({"match", "beginner", "beginner", "--games", "1", "--seed", "3", "--records", dir}).Status, 0);
    const RunResult over = RunCli({"choose", dir + "/game-1.vor", "--level", "expert", "--nodes", "1000"});
    // Status 1 means a readable record the command cannot act on, as opposed to the usage errors
    // with status 2 above.
    EXPECT_EQ(over.Status, 1);
    EXPECT_NE(over.Err.find("over"), std::string::npos) << over.Err;
}

TEST_F(LevelContract, MatchEndsWithItsSummaryWhateverTheJobsAndWritesCheckedRecords) {
    const std::string dir = Path("match");
    const std::vector<std::string> args{"match", "intermediate", "beginner", "--games",     "3", "--seed",
                                        "12",    "--nodes",      "20000",    "--max-moves", "40"};
    std::vector<std::string> one = args;
    // Only the single-job run writes records; both runs use the same seed and budgets.
    one.insert(one.end(), {"--jobs", "1", "--records", dir});
    std::vector<std::string> two = args;
    two.insert(two.end(), {"--jobs", "2"});
    const RunResult a = RunCli(one);
    const RunResult b = RunCli(two);
    ASSERT_EQ(a.Status, 0) << a.Err;
    ASSERT_EQ(b.Status, 0) << b.Err;
    const std::vector<std::string> linesA = Lines(a.Out);
    const std::vector<std::string> linesB = Lines(b.Out);
    // Three game lines, two further lines and the summary line.
    ASSERT_EQ(linesA.size(), 3u + 2u + 1u) << a.Out;
    ASSERT_EQ(linesB.size(), linesA.size());
    const std::regex summary(
        "^intermediate vs beginner: games 3, intermediate wins [0-3], beginner wins [0-3], unfinished [0-3], "
        "score [0-9.]+%, elo -?[0-9]+ \\+/- [0-9]+$");
    EXPECT_TRUE(std::regex_match(linesA.back(), summary)) << linesA.back();
    // The games and the result, not the thinking times, are the same with two jobs.
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(linesA[i], linesB[i]);
    EXPECT_EQ(linesA.back(), linesB.back());
    // Game k uses seed 12 + k and the colours alternate: seed 12 gives game 1 seed 13 with
    // intermediate as Black, and game 2 seed 14 with the colours swapped. rfind(prefix, 0) == 0 is
    // a starts-with test.
    EXPECT_EQ(linesA[0].rfind("game 1: seed 13, black intermediate, white beginner: result ", 0), 0u) << linesA[0];
    EXPECT_EQ(linesA[1].rfind("game 2: seed 14, black beginner, white intermediate: result ", 0), 0u) << linesA[1];
    for (int k = 1; k <= 3; ++k) {
        const RunResult check = RunCli({"check", dir + "/game-" + std::to_string(k) + ".vor"});
        EXPECT_EQ(check.Out, "ok\n") << k << ": " << check.Err;
    }
    // Two jobs stay well inside the tool's memory.
    EXPECT_LT(b.MaxResidentKb, 150 * 1024);
}

TEST_F(LevelContract, SelfplayPlaysAtALevel) {
    const RunResult r = RunCli(
        {"selfplay", "--level", "expert", "--games", "1", "--seed", "4", "--nodes", "10000", "--max-moves", "20"});
    ASSERT_EQ(r.Status, 0) << r.Err;
    const std::vector<std::string> lines = Lines(r.Out);
    ASSERT_EQ(lines.size(), 2u);
    // Two lines: one per game, then a summary line that includes the median thinking time.
    EXPECT_EQ(lines[1].rfind("summary: 1 games; ", 0), 0u) << lines[1];
    EXPECT_NE(lines[1].find("thinking median"), std::string::npos) << lines[1];
}

TEST_F(LevelContract, MailMoveLetsALevelPlayEitherSide) {
    const std::string files[2] = {Path("mail_a.vor"), Path("mail_b.vor")};
    // Ann as Black creates the game on square 0 with opening 5; White has not joined yet.
    const RunResult started = RunCli({"mail", "new", "--game-name", "Levels", "--name", "Ann", "--password", "ann",
                                      "--square", "0", "--opening", "5", "--out", files[0]});
    ASSERT_EQ(started.Status, 0) << started.Err;
    int current = 0;
    bool whiteJoined = false;
    std::string mover = "white";
    for (int step = 0; step < 30; ++step) {
        // White is always given "bob" and Black "ann"; White's first move also passes --name,
        // which is how Bob joins.
        std::vector<std::string> move{"mail", "move", files[current], "--password", mover == "white" ? "bob" : "ann"};
        if (mover == "white" && !whiteJoined) {
            move.insert(move.end(), {"--name", "Bob"});
            whiteJoined = true;
        }
        // The capitalised "Expert" must be accepted too. The seed changes with each step, and each
        // move reads one file and writes the other.
        move.insert(move.end(), {"--computer", mover == "white" ? "Expert" : "intermediate", "--seed",
                                 std::to_string(step), "--nodes", "8000", "--out", files[1 - current]});
        const RunResult made = RunCli(move);
        ASSERT_EQ(made.Status, 0) << made.Err;
        const json state = json::parse(made.Out);
        // After the swap, files[current] always holds the newest record, including when the loop
        // stops after 30 steps without a result.
        current = 1 - current;
        // A review game type means the game is over.
        if (state["gameType"] == "review") break;
        // After answering a tender the answerer moves again.
        if (state["turn"] != "yours") mover = mover == "white" ? "black" : "white";
    }
    const RunResult check = RunCli({"check", files[current]});
    EXPECT_EQ(check.Out, "ok\n") << check.Err;
}

TEST_F(LevelContract, HelpNamesTheLevelCommandsAndTheirBudgets) {
    const RunResult r = RunCli({"--help"});
    ASSERT_EQ(r.Status, 0);
    // The top-level help must name both level commands, and each command's own help must list both
    // budget options.
    for (const char* command : {"choose", "match"}) EXPECT_NE(r.Out.find(command), std::string::npos) << command;
    for (const char* command : {"choose", "match", "selfplay"}) {
        const RunResult help = RunCli({command, "--help"});
        ASSERT_EQ(help.Status, 0);
        EXPECT_NE(help.Out.find("--nodes"), std::string::npos) << command;
        EXPECT_NE(help.Out.find("--time-ms"), std::string::npos) << command;
    }
}

}  // namespace
