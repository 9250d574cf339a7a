// The command-line contract of vortana-cli, checked on the real binary: what
// outside tools read must not drift, and no input may crash the tool.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <algorithm>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/Position.h"
#include "records/ExampleGame.h"
#include "records/GameRecord.h"
#include "tests/cli/CliRunner.h"

namespace {

using namespace vortana::testing;
using vortana::InitialPosition;
using vortana::PieceRecord;
using vortana::Position;

// Splits on '\n' with getline, so a final newline adds no empty trailing element: "a\nb\n" gives
// two lines, empty text gives none, and a '\r' before a newline stays in the line.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Reads whitespace-separated integers until the first token that does not parse, so "1 x 2" yields
// {1} and everything after a bad token is dropped; the tests use the size to count fields in a
// row.
std::vector<long long> Integers(const std::string& line) {
    std::vector<long long> values;
    std::istringstream in(line);
    for (long long v; in >> v;) values.push_back(v);
    return values;
}

// Writes every piece's fields, piece 1 first, each preceded by a single space except the very
// first, and ends with one newline; the bad-input cases rely on this layout when they cut the text
// at its last space to get a row one integer short.
std::string Format(const Position& position) {
    std::string text;
    for (int piece = 1; piece <= vortana::PieceCount; ++piece) {
        const PieceRecord& r = position[piece];
        for (int field = 0; field < vortana::RecordFieldCount; ++field) {
            if (!text.empty()) text += ' ';
            text += std::to_string(vortana::FieldNumber(r, field));
        }
    }
    return text + '\n';
}

// Sets only square and height, leaving MoveType, Prisoner and the rest as they were, so callers
// that need an opening mark set MoveType themselves.
void Place(Position& p, int piece, int square, int height) {
    p[piece].Square = static_cast<std::int16_t>(square);
    p[piece].Height = static_cast<std::int16_t>(height);
}

// Takes the piece off the board at height 0 and writes its own piece number into Prisoner.
void Capture(Position& p, int piece) {
    p[piece].Square = vortana::OffBoard;
    p[piece].Height = 0;
    p[piece].Prisoner = static_cast<std::int16_t>(piece);
}

// The runs ended normally: a signal (a crash) fails any test.
void ExpectSuccess(const RunResult& r) {
    // ASSERT_ inside a helper returns only from the helper, so the calling test keeps running
    // after a failure here; the failure is still recorded, and stderr is attached to the status
    // message.
    ASSERT_FALSE(r.Signaled);
    ASSERT_EQ(r.Status, 0) << r.Err;
}

TEST(CliContract, LinesListsEveryLineOfTravelInOrder) {
    const RunResult r = RunCli({"lines"});
    ExpectSuccess(r);
    const auto lines = Lines(r.Out);
    // Blank 84, blue 36, red 48, twister 48.
    ASSERT_EQ(lines.size(), 216u);
    EXPECT_EQ(lines[0], "0 0 1 0 1 2 3");
    EXPECT_EQ(lines[1], "0 0 2 0 5 10 15");
    EXPECT_EQ(lines[2], "0 0 3 0 4 8 12");
    EXPECT_EQ(lines[3], "0 1 1 1 2 3 16");
    EXPECT_EQ(lines.back(), "3 15 2 15 11 6 16");
    std::vector<long long> previous;
    for (const auto& line : lines) {
        const auto v = Integers(line);
        ASSERT_EQ(v.size(), 7u) << line;
        EXPECT_EQ(v[3], v[1]) << line;  // step 0 is the start square
        if (!previous.empty()) {
            // std::vector's operator< compares lexicographically, so {0,0,3} < {0,1,1} holds even
            // though the third value drops.
            EXPECT_LT(std::vector<long long>(previous.begin(), previous.begin() + 3),
                      std::vector<long long>(v.begin(), v.begin() + 3));
        }
        previous = v;
    }
}

TEST(CliContract, GenerateOnTheEmptyBoardOnboardsEveryBlackPiece) {
    // Asks for candidates for pieces 13 to 24 in mode 0 from the initial position; stdin carries
    // exactly one formatted row.
    const RunResult r = RunCli({"generate", "--first", "13", "--last", "24", "--mode", "0"}, Format(InitialPosition()));
    ExpectSuccess(r);
    const auto lines = Lines(r.Out);
    ASSERT_EQ(lines.size(), 256u);
    for (const auto& line : lines) ASSERT_EQ(Integers(line).size(), 168u) << line;
    // The first candidate: the Black Ace at the bottom of square 0, onboarded.
    const auto first = Integers(lines[0]);
    // Piece 13 is the thirteenth piece, and each piece has seven fields, so its fields start at 12
    // * 7 = 84 in the row.
    const std::size_t ace = 12 * 7;
    EXPECT_EQ(first[ace + 0], 0);
    EXPECT_EQ(first[ace + 1], 1);
    EXPECT_EQ(first[ace + 5], 1);
}

TEST(CliContract, BlackOpeningsCoverEveryOrderedPairAndFace) {
    // Counts ordered pairs of distinct pieces t and b from 13 to 24, with each of 13 to 16
    // counting twice: the sum of weights is 4*2 + 8*1 = 16, so the total is 16*16 minus the 24
    // same-piece terms, 232 lines.
    int expected = 0;
    for (int t = 13; t <= 24; ++t) {
        for (int b = 13; b <= 24; ++b) {
            if (t != b) expected += (1 + (t <= 16)) * (1 + (b <= 16));
        }
    }
    const RunResult r = RunCli({"openings", "--side", "black", "--square", "0"}, Format(InitialPosition()));
    ExpectSuccess(r);
    const auto lines = Lines(r.Out);
    ASSERT_EQ(static_cast<int>(lines.size()), expected);
    for (const auto& line : lines) ASSERT_EQ(Integers(line).size(), 168u);

    // A seeded random square gives the same list every time.
    const RunResult a =
        RunCli({"openings", "--side", "black", "--square", "16", "--seed", "9"}, Format(InitialPosition()));
    const RunResult b =
        RunCli({"openings", "--side", "black", "--square", "16", "--seed", "9"}, Format(InitialPosition()));
    ExpectSuccess(a);
    EXPECT_EQ(static_cast<int>(Lines(a.Out).size()), expected);
    EXPECT_EQ(a.Out, b.Out);
}

TEST(CliContract, ResultReportsTheWinner) {
    Position blackStack = InitialPosition();
    // Pieces 19 to 24 go onto square 5 at heights 1 to 6, one six-high stack, which result must
    // report as 4.
    for (int k = 0; k < 6; ++k) Place(blackStack, 19 + k, 5, k + 1);
    Position whiteCaptures = InitialPosition();
    // Takes all of pieces 13 to 18 off the board; result must print 1 for this position and 0 for
    // the untouched start.
    for (int piece = 13; piece <= 18; ++piece) Capture(whiteCaptures, piece);
    const struct {
        Position position;
        std::string code;
    } cases[] = {{InitialPosition(), "0\n"}, {blackStack, "4\n"}, {whiteCaptures, "1\n"}};
    for (const auto& c : cases) {
        const RunResult r = RunCli({"result"}, Format(c.position));
        ExpectSuccess(r);
        EXPECT_EQ(r.Out, c.code);
    }
}

TEST(CliContract, TenderResponsesListLowestAnswerThenRows) {
    // Black tenders White's Red (5); White holds Black's Red (5) and Blue (4).
    Position p = InitialPosition();
    Capture(p, 5);
    // MoveType is set after Capture, because Capture does not touch MoveType.
    p[5].MoveType = vortana::MoveTendered;
    Capture(p, 17);
    Capture(p, 19);
    const RunResult r = RunCli({"tender-responses"}, Format(p));
    ExpectSuccess(r);
    const auto lines = Lines(r.Out);
    // One answer line, then one line per response row: two rows here.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "5");
    // Picks field f of a piece from a 168-integer row: piece 17, field 5 is row[16 * 7 + 5] =
    // row[117].
    const auto field = [](const std::vector<long long>& row, int piece, int f) { return row[(piece - 1) * 7 + f]; };
    const auto first = Integers(lines[1]);
    const auto second = Integers(lines[2]);
    EXPECT_EQ(field(first, 5, 5), 6);
    EXPECT_EQ(field(first, 17, 5), 7);
    EXPECT_EQ(field(first, 17, 2), 25);
    EXPECT_EQ(field(first, 19, 5), 13);
    EXPECT_EQ(field(second, 17, 5), 7);
    EXPECT_EQ(field(second, 19, 5), 7);
}

TEST(CliContract, CombosListMembersInOrder) {
    const struct {
        std::vector<std::string> values;
        std::vector<std::string> lines;
    } cases[] = {
        {{"5", "4"}, {"1", "2", "1 2"}},
        {{"1", "1", "1"}, {"1", "1 2", "1 3", "1 2 3", "2", "2 3", "3"}},
    };
    for (const auto& c : cases) {
        std::vector<std::string> args{"combos", "--values"};
        // The values follow "--values" as separate arguments, one per element.
        args.insert(args.end(), c.values.begin(), c.values.end());
        const RunResult r = RunCli(args);
        ExpectSuccess(r);
        EXPECT_EQ(Lines(r.Out), c.lines);
    }
}

TEST(CliContract, ScrambleAndUnscrambleRoundTrip) {
    const RunResult scrambled = RunCli({"scramble", "--game-name", "Friday game", "secretword"});
    ExpectSuccess(scrambled);
    // at(0) throws if scramble printed nothing, and gtest reports the throw as a failure of this
    // test.
    const std::string text = Lines(scrambled.Out).at(0);
    // The scrambled text keeps the input's length of 10 characters but must differ from it, and
    // unscrambling under the same game name must give it back with one newline.
    EXPECT_EQ(text.size(), 10u);
    EXPECT_NE(text, "secretword");
    const RunResult back = RunCli({"unscramble", "--game-name", "Friday game", text});
    ExpectSuccess(back);
    EXPECT_EQ(back.Out, "secretword\n");
}

// Builds one seven-element array per piece in the order Square, Height, Prisoner, Army, Weapon,
// MoveType, Revealed, so json[piece - 1][k] addresses a field: [6][4] is piece 7's Weapon and
// [4][3] is piece 5's Army.
nlohmann::json RowJson(const Position& p) {
    nlohmann::json row = nlohmann::json::array();
    for (int piece = 1; piece <= vortana::PieceCount; ++piece) {
        const PieceRecord& r = p[piece];
        row.push_back({r.Square, r.Height, r.Prisoner, r.Army, r.Weapon, r.MoveType, r.Revealed});
    }
    return row;
}

nlohmann::json SampleRecord(const std::vector<Position>& rows, int phase = 4) {
    // The comments value holds a CRLF line break, so every round trip through encode and decode
    // also carries a line break inside a field.
    nlohmann::json record{
        {"gameName", "Friday game"}, {"whiteName", "Ann"}, {"blackName", "Bob"}, {"whitePassword", "qwerty"},
        {"blackPassword", "asdf"},   {"gameType", 1},      {"gamePhase", phase}, {"comments", "your move\r\nsee you"}};
    record["history"] = nlohmann::json::array();
    for (const auto& p : rows) record["history"].push_back(RowJson(p));
    return record;
}

// Black's opening: the Black Ace on the Black Twister on square 0.
std::vector<Position> OpeningGame() {
    Position start = InitialPosition();
    // The copy is made before any change, so row 0 stays the initial position and only row 1 holds
    // the opening.
    Position opened = start;
    Place(opened, 13, 0, 2);
    Place(opened, 14, 0, 1);
    opened[13].MoveType = vortana::MoveOpening;
    opened[14].MoveType = vortana::MoveOpening;
    return {start, opened};
}

// `record` as decode gives it back: the view codes of the last row's pieces
// 19 to 24 carry the header check letters in the record and read as 0.
nlohmann::json AsDecoded(nlohmann::json record) {
    // The record is taken by value, so the caller's record keeps its values; p - 1 turns a piece
    // number into its array index, and [3] is the Army field.
    nlohmann::json& last = record["history"].back();
    for (const int p : vortana::HeaderCheckPieces) last[static_cast<std::size_t>(p - 1)][3] = 0;
    return record;
}

TEST(CliContract, RecordEncodeDecodeRoundTrip) {
    const nlohmann::json record = SampleRecord(OpeningGame());
    // encode reads the JSON record on stdin and prints the text record on stdout.
    const RunResult encoded = RunCli({"record", "encode"}, record.dump());
    ExpectSuccess(encoded);
    // rfind(prefix, 0) == 0 is a starts-with test: it searches only at position 0.
    EXPECT_EQ(encoded.Out.rfind("beginvortgm,Friday game\r\n", 0), 0u);
    EXPECT_EQ(encoded.Out.substr(encoded.Out.size() - 2), "\r\n");

    // "-" makes decode read the record from stdin instead of a file.
    const RunResult decoded = RunCli({"record", "decode", "-"}, encoded.Out);
    ExpectSuccess(decoded);
    const nlohmann::json back = nlohmann::json::parse(decoded.Out);
    EXPECT_EQ(back, AsDecoded(record));
}

TEST(CliContract, CheckReportsTheFirstBreach) {
    // Black's opening in row 1, the game as it stands when White is to open.
    const std::vector<Position> opened{OpeningGame()[1]};
    const RunResult good = RunCli({"record", "encode"}, SampleRecord(opened, 2).dump());
    ExpectSuccess(good);
    // TempDir plus the process id gives each concurrent test process its own file name, so
    // parallel runs cannot overwrite each other's file.
    const std::string goodPath = testing::TempDir() + "cli_good_" + std::to_string(getpid()) + ".vor";
    std::ofstream(goodPath, std::ios::binary) << good.Out;
    const RunResult ok = RunCli({"check", goodPath});
    ExpectSuccess(ok);
    EXPECT_EQ(ok.Out, "ok\n");

    // A stack of heights 1 and 3: a gap.
    std::vector<Position> rows = OpeningGame();
    // Piece 14 stays at height 1 on square 0 while piece 13 moves to height 3, leaving height 2
    // empty; check must exit 1 with exactly this one line.
    Place(rows[1], 13, 0, 3);
    const RunResult bad = RunCli({"record", "encode"}, SampleRecord(rows).dump());
    ExpectSuccess(bad);
    const RunResult breach = RunCli({"check", "-"}, bad.Out);
    ASSERT_FALSE(breach.Signaled);
    EXPECT_EQ(breach.Status, 1);
    EXPECT_EQ(breach.Out, "Gap in stack Error\n");

    // Sound stacks, but White's opening stands on Black's stack: replay stops there.
    std::vector<Position> onTop = opened;
    // onTop holds the opened row twice, and in the second copy White's pieces 1 and 2 are stacked
    // at heights 3 and 4 over Black's 1 and 2, so no height is skipped and only move replay can
    // reject it, at half-move 2.
    onTop.push_back(opened[0]);
    Place(onTop[1], 1, 0, 3);
    Place(onTop[1], 2, 0, 4);
    onTop[1][1].MoveType = vortana::MoveOpening;
    onTop[1][2].MoveType = vortana::MoveOpening;
    const RunResult edited = RunCli({"record", "encode"}, SampleRecord(onTop).dump());
    ExpectSuccess(edited);
    const RunResult illegal = RunCli({"check", "-"}, edited.Out);
    ASSERT_FALSE(illegal.Signaled);
    EXPECT_EQ(illegal.Status, 1);
    EXPECT_EQ(illegal.Out.rfind("half-move 2: ", 0), 0u) << illegal.Out;

    // Sound stacks and legal moves, but a phase the moves rule out: the game
    // in play the record says it is would let White open twice.
    const RunResult phase = RunCli({"record", "encode"}, SampleRecord(opened, 4).dump());
    ExpectSuccess(phase);
    const RunResult contradicted = RunCli({"check", "-"}, phase.Out);
    EXPECT_EQ(contradicted.Status, 1);
    EXPECT_EQ(contradicted.Out,
              "its stored game phase (a game in play) does not fit its moves, which show Black's opening made.\n");
}

TEST(CliContract, BadInputIsRefusedWithAMessage) {
    const std::string start = Format(InitialPosition());
    Position offRange = InitialPosition();
    offRange[3].Square = 17;
    nlohmann::json shortRow = SampleRecord(OpeningGame());
    // Removes piece 1's array from row 1, leaving that row one piece short.
    shortRow["history"][1].erase(0);
    nlohmann::json outOfRange = SampleRecord(OpeningGame());
    // Sets piece 5's Weapon in row 0 to 4.
    outOfRange["history"][0][4][4] = 4;
    nlohmann::json missingKey = SampleRecord(OpeningGame());
    missingKey.erase("comments");

    const struct {
        std::vector<std::string> args;
        std::string input;
    } cases[] = {
        {{"result"}, "this is not a position"},
        {{"result"}, start.substr(0, start.rfind(' '))},  // 167 integers
        {{"result"}, start + "0"},                        // 169 integers
        {{"result"}, Format(offRange)},
        {{"result"}, "99999999999999999999999 " + start},
        {{"generate", "--first", "1", "--last", "24", "--mode", "2"}, start},
        {{"generate", "--first", "1", "--last", "24", "--mode", "0"}, start + start + start},
        {{"openings", "--side", "black", "--square", "5"}, start},
        {{"openings", "--side", "grey", "--square", "0"}, start},
        {{"combos", "--values", "x"}, ""},
        {{"record", "decode", "/nonexistent/game.vor"}, ""},
        {{"check", "/nonexistent/game.vor"}, ""},
        {{"record", "encode"}, "{\"gameName\": "},
        {{"record", "encode"}, "[1, 2, 3]"},
        {{"record", "encode"}, std::string(100000, '[')},
        {{"record", "encode"}, shortRow.dump()},
        {{"record", "encode"}, outOfRange.dump()},
        {{"record", "encode"}, missingKey.dump()},
        // Usage errors: the parser's own codes never reach the caller.
        {{}, ""},
        {{"nonsense"}, ""},
        {{"generate", "--first", "0", "--last", "24", "--mode", "0"}, start},
        {{"generate", "--first", "1"}, start},
        {{"lines", "--bogus"}, ""},
        {{"record"}, ""},
        {{"record", "decode"}, ""},
        {{"scramble", "--game-name", "x"}, ""},
        {{"selfplay", "--games", "many"}, ""},
        {{"selfplay", "--games", "010"}, ""},
        {{"scramble", "--game-name", "", "x"}, ""},
    };
    for (const auto& c : cases) {
        const RunResult r = RunCli(c.args, c.input);
        std::string what = "(no command)";
        if (!c.args.empty()) {
            what.clear();
            for (const auto& a : c.args) what += a + ' ';
        }
        // Only the first 40 bytes of the input go into the label; substr accepts shorter strings
        // as they are.
        what += "on " + c.input.substr(0, 40);
        EXPECT_FALSE(r.Signaled) << what;
        // Status 2 covers both input the command cannot use and usage errors, and stderr must
        // always start with the program name prefix.
        EXPECT_EQ(r.Status, 2) << what;
        EXPECT_EQ(r.Err.rfind("vortana-cli: ", 0), 0u) << what << ": " << r.Err;
    }
}

// A text without a sound record is refused by every command that reads one
// with status 1 and what is wrong with it, never as a program error.
TEST(CliContract, TextsWithoutASoundRecordAreRefusedWithStatusOne) {
    const struct {
        std::string input;
        std::string message;
    } cases[] = {
        {"no game in here", "A Vortana game was not detected."},
        {"beginvortgm,x\r\nendvortgm\r\n", "The game record is damaged: the White player line is missing."},
        {"beginvortgm,x\r\nWvortpl,a,b\r\n", "The game record seems to be incomplete"},
    };
    for (const auto& c : cases) {
        for (const std::vector<std::string>& args :
             {std::vector<std::string>{"record", "decode", "-"}, std::vector<std::string>{"check", "-"}}) {
            const RunResult r = RunCli(args, c.input);
            // Both decode and check must give status 1 for each damaged text, name the fault on
            // stderr and print nothing on stdout.
            EXPECT_EQ(r.Status, 1) << args[0] << " on " << c.input;
            EXPECT_NE(r.Err.find(c.message), std::string::npos) << r.Err;
            EXPECT_TRUE(r.Out.empty()) << r.Out;
        }
    }
}

// Bytes a terminal would act on: C0 controls other than the line end, DEL,
// C1 controls (UTF-8 C2 80..C2 9F) and the single-byte CSI 0x9B.
bool HoldsTerminalControls(const std::string& text) {
    // For example, "\t" and "\xC2\x85" return true, while "\n" and "\xC2\xA0" return false; the i
    // + 1 check keeps a trailing 0xC2 from reading past the end.
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if ((c < 0x20 && c != '\n') || c == 0x7F || c == 0x9B) return true;
        if (c == 0xC2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) >= 0x80 &&
            static_cast<unsigned char>(text[i + 1]) < 0xA0) {
            return true;
        }
    }
    return false;
}

TEST(CliContract, MessagesShowControlCharactersOfTheInputAsEscapes) {
    // ESC-introduced screen-clear and title sequences ending in BEL, so one input holds several
    // control bytes.
    const std::string clear = "\x1b[2J\x1b]0;owned\x07";
    const struct {
        std::vector<std::string> args;
        std::string input;
        std::string shown;  // how the escape sequence's first byte must appear
    } cases[] = {
        {{"result"}, clear + " 1 2 3", "\\x1b"},
        {{"generate", "--first", clear, "--last", "2", "--mode", "0"}, "", "\\x1b"},
        {{"record", "decode", "/nonexistent/" + clear}, "", "\\x1b"},
        {{"record", "encode"}, "{\"\\u001b[31m\": 1}", "\\x1b"},
        {{"result"},
         "\xC2\x9B"
         "31m 1",
         "\\u009b"},
        {{"result"},
         "\x9B"
         "31m \x7F",
         "\\x9b"},
        {{"lines", "--bogus\x07option"}, "", "\\x07"},
    };
    for (const auto& c : cases) {
        const RunResult r = RunCli(c.args, c.input);
        // Every case has at least one argument, so c.args[0] is always present for the failure
        // label.
        EXPECT_EQ(r.Status, 2) << c.args[0];
        EXPECT_FALSE(HoldsTerminalControls(r.Err)) << c.args[0] << ": " << r.Err;
        EXPECT_NE(r.Err.find(c.shown), std::string::npos) << c.args[0] << ": " << r.Err;
    }
}

// Whatever one command prints, the commands that read it take.
TEST(CliContract, EveryCommandTakesWhatAnotherPrints) {
    // Army is a view code; a record carries any letter there, 25 included.
    std::vector<Position> rows = OpeningGame();
    // rows[1][5] is piece 5, because a Position is indexed by piece number, so its Army shows up
    // as json index [4][3] after decode.
    rows[1][5].Army = static_cast<vortana::ViewCode>(23);
    rows[1][6].Army = static_cast<vortana::ViewCode>(25);
    const RunResult encoded = RunCli({"record", "encode"}, SampleRecord(rows).dump());
    ExpectSuccess(encoded);
    const RunResult decoded = RunCli({"record", "decode", "-"}, encoded.Out);
    ExpectSuccess(decoded);
    const nlohmann::json json = nlohmann::json::parse(decoded.Out);
    EXPECT_EQ(json["history"][1][4][3], 23);

    const RunResult again = RunCli({"record", "encode"}, decoded.Out);
    ExpectSuccess(again);
    // Re-encoding the decoded JSON must reproduce the first encoding byte for byte.
    EXPECT_EQ(again.Out, encoded.Out);

    std::string row;
    for (const auto& piece : json["history"][1]) {
        // Joins the decoded last row into one space-separated line with a trailing space and no
        // newline, which result, tender-responses and generate must all accept.
        for (const auto& value : piece) row += std::to_string(value.get<int>()) + ' ';
    }
    ExpectSuccess(RunCli({"result"}, row));
    ExpectSuccess(RunCli({"tender-responses"}, row));
    // Mode 1 reads two rows here, so the same row is passed twice.
    const RunResult generated = RunCli({"generate", "--first", "1", "--last", "12", "--mode", "1"}, row + row);
    ExpectSuccess(generated);
    const auto candidates = Lines(generated.Out);
    ASSERT_FALSE(candidates.empty());
    // The last candidate row White's generation printed must be accepted as input for Black's
    // generation.
    ExpectSuccess(RunCli({"generate", "--first", "13", "--last", "24", "--mode", "1"}, candidates.back()));
}

// What record encode writes, record decode reads back: a record it could not
// is refused, with status 2 and a reason.
TEST(CliContract, EncodeRefusesRecordsItCouldNotReadBack) {
    const struct {
        const char* label;
        void (*change)(nlohmann::json&);
        const char* reason;
    } cases[] = {
        // The White Blue of the first row is what the reader measures the Weapons against.
        {"first White Blue blank", [](nlohmann::json& r) { r["history"][0][6][4] = 0; }, "piece 7"},
        {"first White Blue twister", [](nlohmann::json& r) { r["history"][0][6][4] = 3; }, "piece 7"},
        // Twenty pieces moved in the last half-move leave no room for the game type.
        {"no room for the game type",
         [](nlohmann::json& r) {
             // MoveType 2 for pieces 1 to 20 in the last row.
             for (int p = 0; p < 20; ++p) r["history"][1][p][5] = 2;
         },
         "game type"},
        {"password not a stored form", [](nlohmann::json& r) { r["whitePassword"] = "Secret"; }, "whitePassword"},
    };
    for (const auto& c : cases) {
        nlohmann::json record = SampleRecord(OpeningGame());
        c.change(record);
        const RunResult r = RunCli({"record", "encode"}, record.dump());
        // Each refusal exits 2 with nothing on stdout, and stderr names the offending piece, field
        // or key.
        EXPECT_EQ(r.Status, 2) << c.label;
        EXPECT_TRUE(r.Out.empty()) << c.label;
        EXPECT_NE(r.Err.find(c.reason), std::string::npos) << c.label << ": " << r.Err;
    }
    // A review's Weapons are written as they are: any first face reads back.
    nlohmann::json review = SampleRecord(OpeningGame());
    // With gameType 2, a twister on piece 7's first-row Weapon is accepted and must round-trip,
    // while gameType 1 refused the same value above.
    review["gameType"] = 2;
    review["history"][0][6][4] = 3;
    const RunResult encoded = RunCli({"record", "encode"}, review.dump());
    ExpectSuccess(encoded);
    const RunResult decoded = RunCli({"record", "decode", "-"}, encoded.Out);
    ExpectSuccess(decoded);
    EXPECT_EQ(nlohmann::json::parse(decoded.Out), AsDecoded(review));
}

// The node count of the fixed benchmark is the engine's signature: it stays
// the same only while generation lists the same rows in the same order, and
// Beginner and the levels' search choose the same rows the same way.
// Generation and Beginner alone keep their figure of old.
TEST(CliContract, BenchEndsWithTheEngineSignature) {
    const RunResult r = RunCli({"bench"});
    // Only the status is asserted here; a signal would also leave it non-zero.
    ASSERT_EQ(r.Status, 0) << r.Err;
    const std::vector<std::string> lines = Lines(r.Out);
    ASSERT_GE(lines.size(), 2u);
    // time_ms varies between runs, so only the prefix up to the time value is compared.
    EXPECT_EQ(lines.back().rfind("nodes 27899000 time_ms ", 0), 0u) << lines.back();
    const auto beginner = std::find_if(lines.begin(), lines.end(),
                                       [](const std::string& line) { return line.rfind("beginner: ", 0) == 0; });
    ASSERT_NE(beginner, lines.end());
    EXPECT_EQ(beginner->rfind("beginner: nodes 19255295 time_ms ", 0), 0u) << *beginner;
}

TEST(CliContract, ExamplePrintsTheBuiltInRecordAsTheProgramReadsIt) {
    const RunResult r = RunCli({"example"});
    ExpectSuccess(r);
    EXPECT_EQ(r.Out, std::string(vortana::ExampleGameRecord()));
    EXPECT_EQ(r.Out.rfind("beginvortgm,Example Game 1\r\n", 0), 0u);
    const vortana::GameRecord record =
        vortana::ReadGameRecord(r.Out, vortana::GameType::Computer, vortana::GamePhase::NewGame);
    EXPECT_EQ(vortana::LastRow(record.History), vortana::ExampleGameRows);
    EXPECT_EQ(record.Type, vortana::GameType::Review);

    // What it prints is a record the other commands read as it is.
    const std::string path = testing::TempDir() + "cli_example_" + std::to_string(getpid()) + ".vor";
    std::ofstream(path, std::ios::binary) << r.Out;
    const RunResult checked = RunCli({"check", path});
    ExpectSuccess(checked);
    EXPECT_EQ(checked.Out, "ok\n");
    const RunResult decoded = RunCli({"record", "decode", path});
    ExpectSuccess(decoded);
    const nlohmann::json json = nlohmann::json::parse(decoded.Out);
    EXPECT_EQ(json.at("gameName"), "Example Game 1");
    // The decoded JSON must show phase 9 and 15 history rows for the built-in record.
    EXPECT_EQ(json.at("gamePhase"), 9);
    EXPECT_EQ(json.at("history").size(), 15u);
}

TEST(CliContract, HelpNamesEveryCommand) {
    const RunResult r = RunCli({"--help"});
    ExpectSuccess(r);
    // Each name must appear somewhere in the help text; a plain substring search is enough.
    for (const char* command : {"lines", "generate", "openings", "result", "tender-responses", "combos", "scramble",
                                "unscramble", "record", "check", "bench", "selfplay", "example", "mail"}) {
        EXPECT_NE(r.Out.find(command), std::string::npos) << command;
    }
}

}  // namespace
