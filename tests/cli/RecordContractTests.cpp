// Records through the real tool: replies as mail programs quote them, letters
// changed on the way, names that could break a record, the tool's arguments,
// its exit statuses and its memory on the largest record it reads.
//
// Set VORTANA_CLI_UNDER_TEST to run these against another build of the tool.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/VortanaEngine.h"
#include "records/GameRecord.h"
#include "tests/cli/CliRunner.h"

namespace {

using namespace vortana::testing;
using nlohmann::json;
namespace fs = std::filesystem;

const std::string AnnPassword = "ann pw";  // Black's password in the corpus games

std::string CorpusPath(const std::string& name) { return (fs::path(VORTANA_RECORD_CORPUS) / name).string(); }

std::string Contents(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class RecordContract : public ::testing::Test {
protected:
    std::string File(const std::string& name) const {
        return ::testing::TempDir() + "records_" + std::to_string(getpid()) + "_" + name;
    }
    std::string Write(const std::string& name, const std::string& text) const {
        const std::string path = File(name);
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }
};

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(text.substr(start, end - start));
    return lines;
}

std::string Join(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    return text;
}

// The record text with the letter of `field` (0..6) of piece `piece` in row
// `row` moved `delta` letters on: the stored value moves by as much.
std::string WithLetterMoved(const std::string& text, int row, int piece, int field, int delta) {
    std::vector<std::string> lines = Lines(text);
    std::string& line = lines[static_cast<std::size_t>(3 + 4 * (row - 1) + (piece - 1) / 6)];
    char& letter = line[static_cast<std::size_t>(7 * ((piece - 1) % 6) + field)];
    letter = static_cast<char>('a' + ((letter - 'a') + delta % 26 + 26) % 26);
    return Join(lines);
}

json Decoded(const std::string& path) {
    const RunResult r = RunCli({"record", "decode", path});
    EXPECT_EQ(r.Status, 0) << r.Err;
    return r.Status == 0 ? json::parse(r.Out) : json();
}

// Every reply of the corpus opens, through `mail show`, `check` and `record
// decode` alike, the newest complete record; or all three refuse it with the
// same status and a message that says why.
TEST_F(RecordContract, EveryCommandReadsTheNewestRecordOfAMailQuotedReply) {
    std::istringstream manifest(Contents(CorpusPath("expected.txt")));
    for (std::string line; std::getline(manifest, line);) {
        std::istringstream fields(line);
        std::string file, outcome, words;
        fields >> file >> outcome;
        std::getline(fields >> std::ws, words);
        SCOPED_TRACE(file);
        const std::string path = CorpusPath(file);
        const RunResult shown = RunCli({"mail", "show", path, "--password", AnnPassword});
        const RunResult checked = RunCli({"check", path});
        const RunResult decoded = RunCli({"record", "decode", path});
        if (outcome == "opens") {
            ASSERT_EQ(shown.Status, 0) << shown.Err;
            EXPECT_EQ(std::to_string(json::parse(shown.Out)["halfMoves"].get<int>()), words);
            EXPECT_EQ(checked.Out, "ok\n") << checked.Err;
            ASSERT_EQ(decoded.Status, 0) << decoded.Err;
            EXPECT_EQ(std::to_string(json::parse(decoded.Out)["history"].size()), words);
        } else {
            for (const RunResult* r : {&shown, &checked, &decoded}) {
                EXPECT_EQ(r->Status, 1) << r->Out << r->Err;
                EXPECT_NE(r->Err.find(words), std::string::npos) << r->Err;
                EXPECT_EQ(r->Err.find("An error was encountered"), std::string::npos) << r->Err;
            }
        }
    }
}

// The values a record's history decides, changed by one letter: the phase
// (even to one the history cannot tell, a refused tender or a resignation),
// a prisoner's face, a Revealed flag. Each is refused by every command.
TEST_F(RecordContract, ALetterChangingThePhaseAPrisonersFaceOrARevealedFlagIsCaught) {
    const std::string text = Contents(CorpusPath("game-40.vor"));
    const json game = Decoded(CorpusPath("game-40.vor"));
    ASSERT_EQ(game["gamePhase"], 4);
    // The phase rides on the seventh piece of the last row the half-move left unchanged.
    int unchanged = 0, phaseCarrier = 0;
    for (int p = 1; p <= 24 && phaseCarrier == 0; ++p) {
        if (game["history"][39][p - 1][5] == 13 && ++unchanged == 7) phaseCarrier = p;
    }
    ASSERT_GT(phaseCarrier, 0);
    int prisonerRow = 0, prisoner = 0, delta = 0;
    for (int r = 1; r <= 40 && prisoner == 0; ++r) {
        for (int p = 1; p <= 24 && prisoner == 0; ++p) {
            const json& piece = game["history"][r - 1][p - 1];
            if (piece[2] < 25 && (p - 1) % 12 < 4) {
                prisonerRow = r;
                prisoner = p;
                delta = piece[4] == 0 ? 2 : -1;  // blank to red, or one face down
            }
        }
    }
    ASSERT_GT(prisoner, 0);
    const struct {
        const char* label;
        std::string text;
    } cases[] = {
        {"phase 4 to 6, a refused tender", WithLetterMoved(text, 40, phaseCarrier, 5, 2)},
        {"phase 4 to 8, a resignation", WithLetterMoved(text, 40, phaseCarrier, 5, 4)},
        {"phase 4 to 5, a tender", WithLetterMoved(text, 40, phaseCarrier, 5, 1)},
        {"a prisoner's face", WithLetterMoved(text, prisonerRow, prisoner, 4, delta)},
        {"a prisoner's Revealed flag", WithLetterMoved(text, prisonerRow, prisoner, 6, -1)},
        {"a Revealed flag on the board", WithLetterMoved(text, 20, 13, 6, 1)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        const std::string path = Write("changed.vor", c.text);
        const RunResult checked = RunCli({"check", path});
        EXPECT_EQ(checked.Status, 1) << checked.Out << checked.Err;
        EXPECT_NE(checked.Out + checked.Err, "ok\n");
        const RunResult shown = RunCli({"mail", "show", path, "--password", AnnPassword});
        EXPECT_EQ(shown.Status, 1) << shown.Out;
        EXPECT_NE(shown.Err.find("damaged"), std::string::npos) << shown.Err;
    }
}

// An illegal new record under a valid quoted one: check reads the newest,
// as the program and mail do, and reports it.
TEST_F(RecordContract, CheckReadsTheNewestRecordAsTheProgramDoes) {
    json game = Decoded(CorpusPath("game-40.vor"));
    // Half-move 40 made a pass: the position of half-move 39 again, nothing moved.
    json pass = game["history"][38];
    for (json& piece : pass) piece[5] = 13;
    game["history"][39] = pass;
    const RunResult encoded = RunCli({"record", "encode"}, game.dump());
    ASSERT_EQ(encoded.Status, 0) << encoded.Err;
    std::string quoted;
    for (const std::string& line : Lines(Contents(CorpusPath("game-39.vor")))) quoted += "> " + line + "\r\n";
    const std::string path = Write("illegal-reply.txt", "On Monday you wrote:\r\n" + quoted + "\r\n" + encoded.Out);
    const RunResult checked = RunCli({"check", path});
    EXPECT_EQ(checked.Status, 1);
    EXPECT_EQ(checked.Out.rfind("half-move 40: ", 0), 0u) << checked.Out;
    EXPECT_NE(checked.Err.find("the newest, with 40 half-moves"), std::string::npos) << checked.Err;
    const RunResult decoded = RunCli({"record", "decode", path});
    ASSERT_EQ(decoded.Status, 0) << decoded.Err;
    EXPECT_EQ(json::parse(decoded.Out)["history"].size(), 40u);
}

TEST_F(RecordContract, ADamagedRecordIsSaidToBeDamagedWithTheSameStatusEverywhere) {
    // One move line gone: a damaged record, never a program error.
    std::vector<std::string> lines = Lines(Contents(CorpusPath("game-40.vor")));
    lines.erase(lines.begin() + 50);
    const std::string path = Write("line-missing.vor", Join(lines));
    const RunResult shown = RunCli({"mail", "show", path, "--password", AnnPassword});
    const RunResult moved =
        RunCli({"mail", "move", path, "--password", AnnPassword, "--row", "1", "--out", File("never.vor")});
    const RunResult checked = RunCli({"check", path});
    const RunResult decoded = RunCli({"record", "decode", path});
    for (const RunResult* r : {&shown, &moved, &checked, &decoded}) {
        EXPECT_EQ(r->Status, 1) << r->Err;
        EXPECT_NE(r->Err.find("The game record is damaged: its moves block holds 159 lines"), std::string::npos)
            << r->Err;
        EXPECT_NE(r->Err.find("Ask your opponent to send the game again."), std::string::npos) << r->Err;
        EXPECT_EQ(r->Err.find("An error was encountered"), std::string::npos) << r->Err;
    }
    EXPECT_FALSE(fs::exists(File("never.vor")));
    // A file that is not there is a usage error for every command alike.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"mail", "show", File("missing.vor"), "--password", "x"},
          std::vector<std::string>{"check", File("missing.vor")},
          std::vector<std::string>{"record", "decode", File("missing.vor")}}) {
        EXPECT_EQ(RunCli(args).Status, 2) << args[0];
    }
}

TEST_F(RecordContract, OutOfTurnMailMoveSaysWhoseTurnItIs) {
    // In game-40 White (Bob) has made the last half-move: it is Black's turn.
    const RunResult r = RunCli({"mail", "move", CorpusPath("game-39.vor"), "--password", AnnPassword, "--row", "1",
                                "--out", File("out-of-turn.vor")});
    EXPECT_EQ(r.Status, 1);
    EXPECT_NE(r.Err.find("It is not your turn: White (Bob) is to move."), std::string::npos) << r.Err;
    EXPECT_EQ(r.Err.find("Review"), std::string::npos) << r.Err;
}

TEST_F(RecordContract, EmptyArgumentsAndNumbersThatAreNotDecimalAreUsageErrors) {
    const std::string game = CorpusPath("game-40.vor");
    const std::vector<std::string> cases[] = {
        {"mail", "move", game, "", "--password", AnnPassword, "--row", "1", "--out", File("x.vor")},
        {"mail", "move", game, "--password", AnnPassword, "--row", "1", "--out", ""},
        {"mail", "move", game, "--password", AnnPassword, "--row", "", "--out", File("x.vor")},
        {"mail", "show", "", "--password", AnnPassword},
        {"mail", "new", "--game-name", "G", "--name", "A", "--password", "p", "--square", "013", "--opening", "1",
         "--out", File("x.vor")},
        {"mail", "new", "--game-name", "G", "--name", "A", "--password", "p", "--square", "0x3", "--opening", "1",
         "--out", File("x.vor")},
        {"generate", "--first", "01", "--last", "12", "--mode", "0"},
        {"check", ""},
        {"record", "decode", "--", ""},
    };
    for (const std::vector<std::string>& args : cases) {
        std::string what;
        for (const std::string& a : args) what += "'" + a + "' ";
        const RunResult r = RunCli(args, "", 20);
        EXPECT_FALSE(r.TimedOut) << what;
        EXPECT_EQ(r.Status, 2) << what << r.Err;
    }
    EXPECT_FALSE(fs::exists(File("x.vor")));
    // Decimal numbers with a sign or without leading zeros are fine.
    const RunResult square = RunCli({"mail", "new", "--game-name", "G", "--name", "A", "--password", "p", "--square",
                                     "+3", "--opening", "1", "--out", File("y.vor")});
    EXPECT_EQ(square.Status, 0) << square.Err;
}

TEST_F(RecordContract, NamesThatCouldBreakARecordAreRefusedWhereTheyAreTyped) {
    for (const std::string name : {"My beginvortgm game", "EndVortGm", "x Wvortpl"}) {
        SCOPED_TRACE(name);
        const RunResult asGame = RunCli({"mail", "new", "--game-name", name, "--name", "Ann", "--password", "p",
                                         "--square", "0", "--opening", "1", "--out", File("marker.vor")});
        EXPECT_EQ(asGame.Status, 1);
        EXPECT_NE(asGame.Err.find("Game names may not contain"), std::string::npos) << asGame.Err;
        const RunResult asPlayer = RunCli({"mail", "new", "--game-name", "G", "--name", name, "--password", "p",
                                           "--square", "0", "--opening", "1", "--out", File("marker.vor")});
        EXPECT_EQ(asPlayer.Status, 1);
        EXPECT_NE(asPlayer.Err.find("Player names may not contain"), std::string::npos) << asPlayer.Err;
    }
    EXPECT_FALSE(fs::exists(File("marker.vor")));
    // White joining under such a name is refused too.
    const std::string game = File("join.vor");
    ASSERT_EQ(RunCli({"mail", "new", "--game-name", "Join", "--name", "Ann", "--password", "annpw", "--square", "0",
                      "--opening", "1", "--out", game})
                  .Status,
              0);
    const RunResult joined = RunCli({"mail", "show", game, "--password", "bobpw", "--name", "beginvortgm Bob"});
    EXPECT_EQ(joined.Status, 1);
    EXPECT_NE(joined.Err.find("Player names may not contain"), std::string::npos) << joined.Err;
}

TEST_F(RecordContract, ARecordWhoseNameHoldsAMarkerOpensAgain) {
    // Written by the previous version of the program, which let such names through.
    const std::string path = CorpusPath("marker-in-name-previous-version.vor");
    const RunResult shown = RunCli({"mail", "show", path, "--password", "ann pw"});
    ASSERT_EQ(shown.Status, 0) << shown.Err;
    EXPECT_EQ(json::parse(shown.Out)["gameName"], "The beginvortgm match");
    EXPECT_EQ(RunCli({"check", path}).Out, "ok\n");
}

TEST_F(RecordContract, WhiteCannotJoinWithBlacksPassword) {
    const std::string game = File("same-password.vor");
    ASSERT_EQ(RunCli({"mail", "new", "--game-name", "Same", "--name", "Ann", "--password", "secret", "--square", "0",
                      "--opening", "1", "--out", game})
                  .Status,
              0);
    const RunResult joined = RunCli({"mail", "show", game, "--password", "SECRET", "--name", "Bob"});
    EXPECT_EQ(joined.Status, 1);
    EXPECT_NE(joined.Err.find("White's password must differ from Black's."), std::string::npos) << joined.Err;
    // Black still opens his game with his password.
    const RunResult black = RunCli({"mail", "show", game, "--password", "secret"});
    ASSERT_EQ(black.Status, 0) << black.Err;
    EXPECT_EQ(json::parse(black.Out)["you"], "black");
}

TEST_F(RecordContract, ASaveNeverTouchesAnotherFile) {
    const std::string out = File("saved.vor");
    const std::string bystander = out + ".part";
    std::ofstream(bystander, std::ios::binary) << "a file of the player's";
    const RunResult made = RunCli({"mail", "new", "--game-name", "G", "--name", "A", "--password", "p", "--square", "0",
                                   "--opening", "1", "--out", out});
    ASSERT_EQ(made.Status, 0) << made.Err;
    EXPECT_EQ(Contents(bystander), "a file of the player's");
    EXPECT_EQ(Contents(out).rfind("beginvortgm,G\r\n", 0), 0u);
    for (const auto& entry : fs::directory_iterator(fs::path(out).parent_path())) {
        const std::string name = entry.path().filename().string();
        EXPECT_FALSE(name.rfind(fs::path(out).filename().string() + ".", 0) == 0 &&
                     name != fs::path(bystander).filename())
            << "left behind: " << name;
    }
}

// The largest record the reader takes: the longest history the program keeps
// and comments up to the size limit, all of them characters JSON writes
// out six bytes each. Decode and encode run within the tool's 50 MB (every
// heap and private mapping counted), and encode takes what decode wrote.
TEST_F(RecordContract, TheLargestRecordDecodesAndEncodesInFiftyMegabytes) {
    constexpr long Limit = 50 * 1024;  // kilobytes
    std::string history = "[";
    const std::string start =
        "[16,0,25,12,2,13,0],[16,0,25,12,3,13,0],[16,0,25,12,2,13,0],[16,0,25,12,1,13,0],[16,0,25,12,2,13,0],"
        "[16,0,25,12,2,13,0],[16,0,25,12,1,13,0],[16,0,25,12,1,13,0],[16,0,25,12,0,13,0],[16,0,25,12,0,13,0],"
        "[16,0,25,12,0,13,0],[16,0,25,12,0,13,0]";
    const std::string row = "[" + start + "," + start + "]";
    for (int r = 0; r < vortana::MaxHistoryRows; ++r) history += (r > 0 ? "," : "") + row;
    history += "]";
    // What is left of the size limit after the moves block, in comments.
    const std::size_t moves = static_cast<std::size_t>(vortana::MaxHistoryRows) * 4 * 44 + 200;
    const std::size_t comments = vortana::MaxRecordBytes - moves;
    std::string input = R"({"gameName":"Long","whiteName":"W","blackName":"B","whitePassword":"a",)"
                        R"("blackPassword":"b","gameType":1,"gamePhase":4,"comments":")";
    for (std::size_t i = 0; i < comments; ++i) input += "\\u0001";
    input += "\",\"history\":" + history + "}";

    const RunResult encoded = RunCli({"record", "encode"}, input, 120, Limit);
    ASSERT_EQ(encoded.Status, 0) << encoded.Err;
    ASSERT_LE(encoded.Out.size(), vortana::MaxRecordBytes);
    EXPECT_GT(encoded.Out.size(), vortana::MaxRecordBytes - 1024);
    const std::string path = Write("largest.vor", encoded.Out);
    const RunResult decoded = RunCli({"record", "decode", path}, "", 120, Limit);
    ASSERT_EQ(decoded.Status, 0) << decoded.Err;
    EXPECT_GT(decoded.Out.size(), 6 * comments);
    const RunResult again = RunCli({"record", "encode"}, decoded.Out, 120, Limit);
    ASSERT_EQ(again.Status, 0) << again.Err;
    EXPECT_TRUE(again.Out == encoded.Out);
    const RunResult checked = RunCli({"check", path}, "", 120, Limit);
    EXPECT_EQ(checked.Status, 1) << checked.Err;  // a made-up game: the replay finds the missing opening
    EXPECT_EQ(checked.Out.rfind("half-move 1: ", 0), 0u) << checked.Out;
}

}  // namespace
