// vortana-cli mail on the real binary: a whole e-mail game played by the tool
// against itself, two passwords and two record files taking turns, to a
// result; and the refusals a bot meets, each with the window's message and a
// non-zero status.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <random>
#include <sstream>

#include "engine/Replay.h"
#include "engine/VortanaEngine.h"
#include "records/GameRecord.h"
#include "tests/cli/CliRunner.h"

namespace {

using namespace vortana::testing;
using nlohmann::json;

struct Player {
    std::string Password;
    std::string Name;
};

class MailContract : public ::testing::Test {
protected:
    std::string File(const std::string& name) const {
        return ::testing::TempDir() + "mail_" + std::to_string(getpid()) + "_" + name;
    }
    // Any non-zero or signalled run fails the test and returns a null json instead of parsing
    // error text. Comparisons on that null then fail rather than throwing.
    json Run(const std::vector<std::string>& args, const std::string& input = "") {
        const RunResult r = RunCli(args, input);
        EXPECT_FALSE(r.Signaled);
        EXPECT_EQ(r.Status, 0) << r.Err;
        if (r.Status != 0) return json();
        return json::parse(r.Out);
    }
};

// The fields of piece p (1..24) in a row as 'generate' prints it.
std::vector<int> Integers(const std::string& line) {
    std::vector<int> values;
    std::istringstream in(line);
    // Reading stops at the first token that is not an integer.
    for (int v; in >> v;) values.push_back(v);
    return values;
}
// Each piece takes seven values and its move type is the sixth, so piece 13 reads index 12 * 7 + 5
// = 89. The row must hold at least 7 * piece values.
int MoveTypeOf(const std::vector<int>& row, int piece) { return row[std::size_t((piece - 1) * 7 + 5)]; }

TEST_F(MailContract, TheToolPlaysAWholeGameAgainstItselfToAResult) {
    const std::string files[2] = {File("a.vor"), File("b.vor")};
    const Player black{"black pw", "Ann"};
    const Player white{"White Pw", "Bob"};
    // mail new makes Black's opening as half-move 1, so the game starts with White to move and at
    // phase 2.
    json state = Run({"mail", "new", "--game-name", "Tool match", "--name", black.Name, "--password", black.Password,
                      "--square", "0", "--opening", "3", "--out", files[0]});
    ASSERT_EQ(state["turn"], "opponent");
    ASSERT_EQ(state["gamePhase"], 2);

    // A fixed seed makes the sequence of tenders and moves the same on every run.
    std::mt19937 chance(5);
    int current = 0;  // the file holding the newest record
    bool whiteJoined = false;
    // Counts from 1 because mail new has already made Black's opening.
    int halfMoves = 1, captures = 0, tenders = 0, answers = 0, refusals = 0;
    std::string mover = "white";
    // The loop is capped at 400 steps and stops at the first failed expectation, so a broken game
    // cannot run on.
    for (int step = 0; step < 400 && !HasFailure(); ++step) {
        const Player& me = mover == "white" ? white : black;
        std::vector<std::string> open{files[current], "--password", me.Password};
        if (mover == "white" && !whiteJoined) open.insert(open.end(), {"--name", me.Name});
        std::vector<std::string> show{"mail", "show"};
        show.insert(show.end(), open.begin(), open.end());
        state = Run(show);
        ASSERT_EQ(state["you"], mover);
        if (state["gameType"] == "review") break;  // the loser has the finished game
        ASSERT_EQ(state["turn"], "yours") << state.dump();

        std::vector<std::string> move{"mail", "move"};
        move.insert(move.end(), open.begin(), open.end());
        // A halfMoves value of 1 means White's opening: the move takes square 3 and row 1, and the
        // openings listing only has to succeed.
        if (state["halfMoves"] == 1) {
            // White's opening: the first stack the openings command lists on square 3.
            const RunResult openings =
                RunCli({"openings", "--side", "white", "--square", "3"}, state["position"].get<std::string>() + "\n");
            ASSERT_EQ(openings.Status, 0) << openings.Err;
            move.insert(move.end(), {"--square", "3", "--row", "1"});
            whiteJoined = true;
        } else if (state.contains("tender")) {
            if (state["tender"]["canRefuse"].get<bool>()) {
                move.push_back("--refuse");
                ++refusals;
            } else {
                move.push_back("--answer");
                for (int piece : state["tender"]["answers"][0]) move.push_back(std::to_string(piece));
                ++answers;
            }
        } else if (!state["tenders"].empty() && chance() % 4 == 0) {
            move.push_back("--tender");
            for (int piece : state["tenders"][0]) move.push_back(std::to_string(piece));
            ++tenders;
        } else {
            const auto& candidates = state["candidates"];
            ASSERT_FALSE(candidates.empty());
            // The random pick is replaced by any candidate with a capture-top move, the last such
            // row winning, so captures are taken whenever they are offered.
            std::size_t pick = chance() % candidates.size();
            for (std::size_t r = 0; r < candidates.size(); ++r) {
                const std::vector<int> row = Integers(candidates[r].get<std::string>());
                for (int p = 1; p <= 24; ++p)
                    if (MoveTypeOf(row, p) == vortana::MoveCaptureTop) pick = r;
            }
            const std::vector<int> chosen = Integers(candidates[pick].get<std::string>());
            for (int p = 1; p <= 24; ++p)
                if (MoveTypeOf(chosen, p) == vortana::MoveCaptureTop) {
                    ++captures;
                    break;
                }
            // Rows are counted from 1, so index 0 is passed as "--row 1".
            move.insert(move.end(), {"--row", std::to_string(pick + 1)});
        }
        const int next = 1 - current;
        move.insert(move.end(), {"--out", files[next]});
        const RunResult made = RunCli(move);
        ASSERT_EQ(made.Status, 0) << made.Err << "\n" << state.dump();
        state = json::parse(made.Out);
        current = next;
        ++halfMoves;
        // After answering a tender the answerer moves again.
        if (state["turn"] != "yours") mover = mover == "white" ? "black" : "white";
    }
    ASSERT_EQ(state["gameType"], "review") << "no result after " << halfMoves << " half-moves";
    // A finished game reaches phase 9, and the loop must have forced at least one capture and one
    // tender.
    EXPECT_EQ(state["gamePhase"], 9);
    EXPECT_GT(captures, 0);
    EXPECT_GT(tenders, 0);
    // Every tender made must have been met by exactly one answer or refusal.
    EXPECT_EQ(answers + refusals, tenders);

    // The record the tool wrote is one the rules allow, half-move by half-move.
    const RunResult check = RunCli({"check", files[current]});
    EXPECT_EQ(check.Out, "ok\n") << check.Out;
    const RunResult decoded = RunCli({"record", "decode", files[current]});
    ASSERT_EQ(decoded.Status, 0);
    const json record = json::parse(decoded.Out);
    EXPECT_EQ(record["whiteName"], "Bob");
    EXPECT_EQ(record["blackName"], "Ann");
    EXPECT_EQ(record["gameType"], 2);
}

TEST_F(MailContract, RefusalsEndWithTheWindowsMessage) {
    const std::string game = File("refusals.vor");
    Run({"mail", "new", "--game-name", "Refusals", "--name", "Ann", "--password", "annpw", "--square", "0", "--opening",
         "1", "--out", game});
    struct Case {
        const char* name;
        std::vector<std::string> args;
        int status;
        std::string message;
    };
    const Case cases[] = {
        {"a wrong password",
         {"mail", "show", game, "--password", "nope"},
         1,
         "The password you have entered is not correct for that player."},
        {"a move on the other side's turn",
         {"mail", "move", game, "--password", "annpw", "--row", "1", "--out", File("x.vor")},
         1,
         "It is not your turn: White is to move."},
        {"White's opening on Black's square",
         {"mail", "move", game, "--password", "bobpw", "--name", "Bob", "--square", "0", "--row", "1", "--out",
          File("x.vor")},
         1,
         "The opening sequence for White is an Onboard to a Perimeter square not occupied by Black."},
        {"a refusal without a tender",
         {"mail", "move", game, "--password", "annpw", "--refuse", "--out", File("x.vor")},
         1,
         "There is no tender of your opponent's to refuse."},
        {"a comma in a name",
         {"mail", "new", "--game-name", "A", "--name", "Ann,B", "--password", "p", "--square", "0", "--opening", "1",
          "--out", File("y.vor")},
         1,
         "Commas (,) are not allowed in player names."},
        {"an opening that is not in the list",
         {"mail", "new", "--game-name", "A", "--name", "Ann", "--password", "p", "--square", "0", "--opening", "999",
          "--out", File("y.vor")},
         2,
         "--opening 999"},
        {"a file that is not there", {"mail", "show", File("missing.vor"), "--password", "p"}, 2, "could not be read"},
    };
    // Each case must fail without a signal, with its own status and message on stderr and nothing
    // on stdout. Rule refusals give 1; an unknown opening number and an unreadable file give 2.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const RunResult r = RunCli(c.args);
        EXPECT_FALSE(r.Signaled);
        EXPECT_EQ(r.Status, c.status);
        EXPECT_NE(r.Err.find(c.message), std::string::npos) << r.Err;
        EXPECT_TRUE(r.Out.empty()) << r.Out;
    }
    // No refused command may have written its --out file.
    EXPECT_FALSE(std::ifstream(File("x.vor")).good());
    EXPECT_FALSE(std::ifstream(File("y.vor")).good());

    // A message that quotes the input never sends its control characters to the terminal.
    const RunResult quoted = RunCli({"mail", "show", File("missing\x1b[2J.vor"), "--password", "p"});
    EXPECT_EQ(quoted.Status, 2);
    EXPECT_NE(quoted.Err.find("could not be read"), std::string::npos) << quoted.Err;
    EXPECT_EQ(quoted.Err.find('\x1b'), std::string::npos) << quoted.Err;
}

}  // namespace
