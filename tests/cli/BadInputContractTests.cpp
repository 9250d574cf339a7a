// What a tester of bad input found in the tool: commands and numbers it
// mistook, refusals with the wrong status, files written carelessly, records
// at the edge of what the program holds. Each case runs the real binary.
//
// Set VORTANA_CLI_UNDER_TEST to run these against another build of the tool.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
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

std::string What(const std::vector<std::string>& args) {
    std::string what;
    for (const std::string& a : args) what.append("'").append(a, 0, 60).append("' ");
    return what;
}

class BadInputContract : public ::testing::Test {
protected:
    void SetUp() override {
        folder = fs::path(::testing::TempDir()) / ("bad_input_" + std::to_string(getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override {
        std::error_code ignored;
        fs::permissions(folder, fs::perms::owner_all, fs::perm_options::add, ignored);
        fs::remove_all(folder, ignored);
    }
    std::string File(const std::string& name) const { return (folder / name).string(); }
    std::string Write(const std::string& name, const std::string& text) const {
        std::ofstream(File(name), std::ios::binary) << text;
        return File(name);
    }
    // The names in `dir`, sorted.
    static std::vector<std::string> Names(const fs::path& dir) {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(dir)) names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    fs::path folder;
};

const char* const Commands[] = {"lines",    "generate",   "openings", "result", "tender-responses", "combos",
                                "scramble", "unscramble", "record",   "check",  "example",          "bench",
                                "selfplay", "choose",     "match",    "mail"};

TEST_F(BadInputContract, AnUnknownCommandIsSaidSoWithTheCommandsThereAre) {
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"nonsense"}, std::vector<std::string>{"nonsense", "--games", "3"}}) {
        SCOPED_TRACE(What(args));
        const RunResult r = RunCli(args);
        EXPECT_EQ(r.Status, 2);
        EXPECT_NE(r.Err.find("unknown command 'nonsense'"), std::string::npos) << r.Err;
        EXPECT_EQ(r.Err.find("subcommand"), std::string::npos) << r.Err;
        for (const char* command : Commands) EXPECT_NE(r.Err.find(command), std::string::npos) << command;
    }
    // Within a group its own commands are listed.
    const RunResult inMail = RunCli({"mail", "post"});
    EXPECT_EQ(inMail.Status, 2);
    EXPECT_NE(inMail.Err.find("unknown command 'mail post'"), std::string::npos) << inMail.Err;
    for (const char* command : {"new", "show", "move"}) EXPECT_NE(inMail.Err.find(command), std::string::npos);
    // No command at all lists them too.
    const RunResult none = RunCli({});
    EXPECT_EQ(none.Status, 2);
    EXPECT_EQ(none.Err.find("subcommand"), std::string::npos) << none.Err;
    EXPECT_NE(none.Err.find("selfplay"), std::string::npos) << none.Err;
}

// A seed is a number from 0 to 2^64 - 1: a negative one or a larger one is a
// usage error, never taken modulo 2^64 or as the largest.
TEST_F(BadInputContract, SeedsOutsideTheirRangeAreUsageErrors) {
    const std::string game = CorpusPath("game-40.vor");
    const std::vector<std::string> refused[] = {
        {"selfplay", "--games", "1", "--max-moves", "3", "--seed", "-5"},
        {"selfplay", "--games", "1", "--max-moves", "3", "--seed", "18446744073709551616"},
        {"selfplay", "--games", "1", "--max-moves", "3", "--seed", "99999999999999999999999"},
        {"match", "beginner", "beginner", "--games", "1", "--max-moves", "3", "--seed", "-1"},
        {"openings", "--side", "black", "--square", "16", "--seed", "-2"},
        {"choose", game, "--level", "beginner", "--seed", "18446744073709551616"},
        {"mail", "move", game, "--password", AnnPassword, "--computer", "beginner", "--seed", "-3", "--out",
         File("never.vor")},
        {"selfplay", "--games", "1", "--max-moves", "3", "--nodes", "-1"},
    };
    for (const std::vector<std::string>& args : refused) {
        SCOPED_TRACE(What(args));
        const RunResult r = RunCli(args);
        EXPECT_EQ(r.Status, 2) << r.Out << r.Err;
        EXPECT_NE(r.Err.find("--"), std::string::npos) << r.Err;
        EXPECT_TRUE(r.Out.empty()) << r.Out;
    }
    EXPECT_FALSE(fs::exists(File("never.vor")));
    // The ends of the range are seeds like any other.
    for (const char* seed : {"0", "18446744073709551615", "+7"}) {
        const RunResult r = RunCli({"selfplay", "--games", "1", "--max-moves", "3", "--seed", seed});
        EXPECT_EQ(r.Status, 0) << seed << ": " << r.Err;
    }
}

// Input refused for its size or its count is game input refused: status 1,
// like any other text the program will not take.
TEST_F(BadInputContract, RefusalsForSizeOrCountEndWithStatusOne) {
    const std::string game = Contents(CorpusPath("game-40.vor"));
    std::string manyRecords;
    for (int k = 0; k < 65; ++k) manyRecords.append("> ").append(game);
    std::string tooLong;
    {
        // 20,001 half-moves of letters: more rows than a game holds.
        const std::string head = game.substr(0, game.find("\r\n", game.find("Bvortpl")) + 2);
        const std::string line = std::string(vortana::MoveLineLength, 'a') + "\r\n";
        tooLong = head;
        for (int i = 0; i < 4 * (vortana::MaxHistoryRows + 1); ++i) tooLong += line;
        tooLong += "endvortgm\r\nendvortcomments\r\n";
    }
    const std::string manyPath = Write("many.txt", manyRecords);
    const std::string longPath = Write("long.vor", tooLong);
    const std::string hugePath = Write("huge.vor", std::string(9u * 1024u * 1024u, 'x'));
    const struct {
        std::vector<std::string> args;
        std::string input;
        std::string message;
    } cases[] = {
        {{"result"}, std::string(9u * 1024u * 1024u, ' '), "larger than"},
        {{"record", "decode", "-"}, std::string(9u * 1024u * 1024u, ' '), "larger than"},
        {{"check", hugePath}, "", "too large"},
        {{"mail", "show", hugePath, "--password", AnnPassword}, "", "too large"},
        {{"record", "decode", manyPath}, "", "more than 64 game records"},
        {{"check", manyPath}, "", "more than 64 game records"},
        {{"mail", "show", manyPath, "--password", AnnPassword}, "", "more than 64 game records"},
        {{"record", "decode", longPath}, "", "more than 20000 half-moves"},
        {{"mail", "show", longPath, "--password", AnnPassword}, "", "more than 20000 half-moves"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(What(c.args));
        const RunResult r = RunCli(c.args, c.input);
        EXPECT_FALSE(r.Signaled);
        EXPECT_EQ(r.Status, 1) << r.Err;
        EXPECT_NE(r.Err.find(c.message), std::string::npos) << r.Err;
        EXPECT_EQ(r.Err.find("An error was encountered"), std::string::npos) << r.Err;
    }
}

// A record that cannot be written (a folder in its place, a full disk, a
// folder the tool may not write in) stops the match with the reason and
// status 1, and leaves no cut-off record behind.
TEST_F(BadInputContract, MatchRecordsThatCannotBeWrittenStopTheMatchAndLeaveNoPartOfThem) {
    const auto match = [](const fs::path& dir, int moves) {
        return std::vector<std::string>{
            "match",     "beginner",  "beginner", "--games", "3", "--seed", "1", "--max-moves", std::to_string(moves),
            "--records", dir.string()};
    };
    const auto expectStopped = [](const RunResult& r) {
        EXPECT_FALSE(r.Signaled) << r.Err;
        EXPECT_EQ(r.Status, 1) << r.Err;
        EXPECT_NE(r.Err.find("could not be written"), std::string::npos) << r.Err;
        EXPECT_EQ(r.Err.find("terminate"), std::string::npos) << r.Err;
    };

    // A folder where the first record should go.
    const fs::path taken = folder / "taken";
    fs::create_directories(taken / "game-1.vor");
    expectStopped(RunCli(match(taken, 20)));
    EXPECT_EQ(Names(taken), std::vector<std::string>{"game-1.vor"});
    EXPECT_TRUE(fs::is_directory(taken / "game-1.vor"));

    // A disk that fills after 2048 bytes of a file: the record of 60
    // half-moves does not fit.
    const fs::path full = folder / "full";
    expectStopped(RunCliAfter("trap '' XFSZ; ulimit -f 4", match(full, 60)));
    EXPECT_EQ(Names(full), std::vector<std::string>{});

    // A folder that may not be written in (the superuser writes anywhere).
    if (geteuid() != 0) {
        const fs::path locked = folder / "locked";
        fs::create_directories(locked);
        fs::permissions(locked, fs::perms::owner_read | fs::perms::owner_exec);
        expectStopped(RunCli(match(locked, 20)));
        EXPECT_EQ(Names(locked), std::vector<std::string>{});
    }
}

mode_t ModeOf(const fs::path& path) {
    struct stat info {};
    EXPECT_EQ(stat(path.c_str(), &info), 0) << path;
    return info.st_mode & 07777;
}

// A record holds both passwords in a form either player can undo: a new one
// is its owner's alone, a file replaced keeps the mode its owner gave it, and
// a symbolic link is written through, never replaced by a file.
TEST_F(BadInputContract, MailOutKeepsModesAndLinksAndMakesNewRecordsPrivate) {
    const auto newGame = [](const fs::path& out) {
        return RunCliAfter("umask 022", {"mail", "new", "--game-name", "Modes", "--name", "Ann", "--password", "annpw",
                                         "--square", "0", "--opening", "1", "--out", out.string()});
    };
    const fs::path fresh = folder / "fresh.vor";
    ASSERT_EQ(newGame(fresh).Status, 0);
    EXPECT_EQ(ModeOf(fresh), mode_t(0600));

    const fs::path shared = folder / "shared.vor";
    std::ofstream(shared) << "an older record";
    fs::permissions(shared, fs::perms(0640));
    ASSERT_EQ(newGame(shared).Status, 0);
    EXPECT_EQ(ModeOf(shared), mode_t(0640));
    EXPECT_EQ(Contents(shared.string()).rfind("beginvortgm,Modes", 0), 0u);

    const fs::path target = folder / "games" / "target.vor";
    fs::create_directories(target.parent_path());
    std::ofstream(target) << "an older record";
    fs::permissions(target, fs::perms(0600));
    const fs::path link = folder / "link.vor";
    fs::create_symlink(fs::path("games") / "target.vor", link);
    const RunResult written = newGame(link);
    ASSERT_EQ(written.Status, 0) << written.Err;
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(Contents(target.string()).rfind("beginvortgm,Modes", 0), 0u);
    EXPECT_EQ(ModeOf(target), mode_t(0600));
    EXPECT_EQ(Names(target.parent_path()), std::vector<std::string>{"target.vor"});

    // mail move writes its record the same way.
    const fs::path answer = folder / "answer.vor";
    const RunResult moved = RunCliAfter("umask 022", {"mail", "move", fresh.string(), "--password", "bobpw", "--name",
                                                      "Bob", "--square", "3", "--row", "1", "--out", answer.string()});
    ASSERT_EQ(moved.Status, 0) << moved.Err;
    EXPECT_EQ(ModeOf(answer), mode_t(0600));
}

// A letter changed in a player line: the record is damaged, said so by
// check and by mail, never a right password refused as wrong.
TEST_F(BadInputContract, AChangedNameOrPasswordFieldIsADamagedRecord) {
    const std::string game = File("header.vor");
    ASSERT_EQ(RunCli({"mail", "new", "--game-name", "Header", "--name", "Ann", "--password", "annpw", "--square", "0",
                      "--opening", "1", "--out", game})
                  .Status,
              0);
    const std::string text = Contents(game);
    ASSERT_EQ(RunCli({"check", game}).Out, "ok\n");
    const std::size_t black = text.find("Bvortpl,Ann,");
    ASSERT_NE(black, std::string::npos);
    const struct {
        const char* label;
        std::size_t at;
    } cases[] = {{"Black's name", black + 8}, {"Black's password field", black + 13}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        std::string changed = text;
        changed[c.at] = changed[c.at] == 'q' ? 'r' : 'q';
        const std::string path = Write("changed.vor", changed);
        const RunResult checked = RunCli({"check", path});
        EXPECT_EQ(checked.Status, 1) << checked.Out << checked.Err;
        EXPECT_NE((checked.Out + checked.Err).find("damaged"), std::string::npos) << checked.Out << checked.Err;
        const RunResult shown = RunCli({"mail", "show", path, "--password", "annpw"});
        EXPECT_EQ(shown.Status, 1);
        EXPECT_NE(shown.Err.find("The game record is damaged"), std::string::npos) << shown.Err;
        EXPECT_EQ(shown.Err.find("not a valid password"), std::string::npos) << shown.Err;
    }
}

// A record just under the size limit, nearly all of it comments: what the
// reader takes can be answered and saved, so such a record is refused when
// it is opened, with its size, and in well under the tool's 50 MB.
TEST_F(BadInputContract, ARecordTooLargeToBeAnsweredIsRefusedOnOpen) {
    const std::string game = File("small.vor");
    ASSERT_EQ(RunCli({"mail", "new", "--game-name", "Big", "--name", "Ann", "--password", "annpw", "--square", "0",
                      "--opening", "1", "--out", game})
                  .Status,
              0);
    const std::string text = Contents(game);
    const std::size_t from = text.find("endvortgm\r\n") + 11;
    const std::size_t to = text.find("endvortcomments");
    const std::size_t room = vortana::MaxRecordBytes - (text.size() - (to - from)) - 16;
    const std::string huge = Write("huge.vor", text.substr(0, from) + std::string(room, 'x') + text.substr(to));
    const RunResult moved = RunCli({"mail", "move", huge, "--password", "bobpw", "--name", "Bob", "--square", "3",
                                    "--row", "1", "--out", File("answer.vor")},
                                   "", 120, 50 * 1024);
    EXPECT_EQ(moved.Status, 1) << moved.Err;
    EXPECT_NE(moved.Err.find("too large"), std::string::npos) << moved.Err;
    EXPECT_EQ(moved.Err.find("An error was encountered"), std::string::npos) << moved.Err;
    EXPECT_FALSE(fs::exists(File("answer.vor")));
    EXPECT_LT(moved.MaxResidentKb, 50 * 1024);
}

}  // namespace
