// Texts that hold more than one record (a reply quoting the record it
// answers, as mail programs quote, trim, re-flow and re-wrap it), a record
// cut short, and texts with no record at all.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "records/RecordText.h"
#include "tests/records/RecordSamples.h"

namespace vortana {
namespace {

using testing::JoinRecordLines;
using testing::ReadWith;
using testing::SampleRecord;
using testing::SplitRecordLines;

std::string CorpusFile(const std::string& name) {
    std::ifstream in(std::filesystem::path(VORTANA_RECORD_CORPUS) / name, std::ios::binary);
    EXPECT_TRUE(in.good()) << name;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The record text of the sample game cut to its first `rows` half-moves.
std::string RecordText(int rows, const std::string& gameName = "Email Player1 vs Player2") {
    GameRecord record = SampleRecord(1, 4, 8);
    record.GameName = gameName;
    record.History.resize(static_cast<std::size_t>(rows) + 1);
    return WriteGameRecord(record);
}

// As a mail program quotes it: `mark` before every line.
std::string Quoted(const std::string& text, const std::string& mark = "> ") {
    std::string out;
    for (const std::string& line : SplitRecordLines(text)) out += mark + line + "\r\n";
    return out;
}

// The message ReadNewestRecord refuses `text` with; empty when it reads.
std::string RefusalOf(std::string_view text) {
    try {
        ReadNewestRecord(text);
    } catch (const VortanaError& e) {
        return e.what();
    }
    return std::string();
}

// Every reply of the corpus (tests/records/corpus, built by make_corpus.py
// from a real e-mail game) opens the newest complete record, or is refused
// with a message that says why; none opens an older record in silence.
TEST(RecordText, EveryMailQuotedReplyOfTheCorpusOpensTheNewestRecordOrSaysWhyNot) {
    std::istringstream manifest(CorpusFile("expected.txt"));
    const GameRecord newest = ReadNewestRecord(CorpusFile("game-40.vor")).Record;
    int replies = 0;
    for (std::string line; std::getline(manifest, line);) {
        std::istringstream fields(line);
        std::string file, outcome, words;
        fields >> file >> outcome;
        std::getline(fields >> std::ws, words);
        SCOPED_TRACE(file);
        ++replies;
        const std::string text = CorpusFile(file);
        if (outcome == "opens") {
            try {
                const RecordReading reading = ReadNewestRecord(text);
                EXPECT_EQ(std::to_string(LastRow(reading.Record.History)), words);
                EXPECT_EQ(reading.Fault, std::nullopt);
                EXPECT_EQ(reading.Record.GameName, newest.GameName);
                if (words == "40") {
                    EXPECT_TRUE(reading.Record.History == newest.History);
                    EXPECT_EQ(reading.Record.Comments, newest.Comments);
                    EXPECT_EQ(reading.Record.WhitePassword, newest.WhitePassword);
                }
            } catch (const VortanaError& e) {
                ADD_FAILURE() << e.what();
            }
        } else {
            ASSERT_EQ(outcome, "refused");
            const std::string refusal = RefusalOf(text);
            EXPECT_NE(refusal, "") << "opened";
            EXPECT_NE(refusal.find(words), std::string::npos) << refusal;
        }
    }
    EXPECT_GE(replies, 20);
}

TEST(RecordText, AReplyQuotingTheOldRecordOpensTheNewOneWhereverTheQuoteStands) {
    const std::string older = RecordText(5);
    const std::string newer = RecordText(8);
    const struct {
        const char* name;
        std::string text;
    } cases[] = {
        {"new record above the quoted one", "Your move!\r\n" + newer + "\r\nOn Friday you wrote:\r\n" + Quoted(older)},
        {"quoted record above the new one", "On Friday you wrote:\r\n" + Quoted(older) + "\r\nMine:\r\n" + newer},
        {"both quoted, old one deeper", Quoted(Quoted(older)) + Quoted(newer)},
        {"the old one trimmed after its end line, above",
         Quoted(older.substr(0, older.find("endvortgm") + 9)) + "\r\n" + newer},
        {"the old one trimmed after its end line, below", newer + Quoted(older.substr(0, older.find("endvortgm") + 9))},
    };
    const GameRecord expected = ReadWith(newer, 0, 0);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const RecordReading reading = ReadNewestRecord(c.text);
        EXPECT_EQ(reading.RecordsInText, 2);
        EXPECT_EQ(LastRow(reading.Record.History), 8);
        testing::ExpectSameHistory(expected.History, reading.Record.History);
        EXPECT_EQ(reading.Record.Comments, expected.Comments);
        EXPECT_EQ(reading.Record.BlackPassword, expected.BlackPassword);
    }
}

TEST(RecordText, ASingleRecordReadsAsTheReaderReadsIt) {
    const std::string text = "Hi,\r\n" + RecordText(6) + "Bye\r\n";
    const RecordReading reading = ReadNewestRecord(text);
    EXPECT_EQ(reading.RecordsInText, 1);
    EXPECT_EQ(reading.FirstLine, 2);
    testing::ExpectSameRecord(ReadWith(text, 1, 4), reading.Record);
}

TEST(RecordText, ARecordInAPlayersCommentsStaysPartOfThem) {
    GameRecord record = SampleRecord(1, 4, 8);
    record.History.resize(7);
    for (const std::string& comments : std::vector<std::string>{
             "The word beginvortgm alone", "Here is last week's game:\r\n" + RecordText(4, "Last week"),
             "beginvortgm,at the start of a line\r\nand no end line"}) {
        SCOPED_TRACE(comments);
        record.Comments = comments;
        const std::string text = WriteGameRecord(record);
        const RecordReading reading = ReadNewestRecord(text);
        EXPECT_EQ(reading.RecordsInText, 1);
        testing::ExpectSameRecord(record, reading.Record);
        // Quoted below a newer record of the same game, it is still one record of it.
        const RecordReading reply = ReadNewestRecord(RecordText(8) + Quoted(text));
        EXPECT_EQ(reply.RecordsInText, 2);
        EXPECT_EQ(LastRow(reply.Record.History), 8);
    }
}

TEST(RecordText, AnOlderWritersRecordHoldingARecordInItsCommentsStillReads) {
    // Older writers wrote comments as they were: a whole record of another
    // game, with its own "endvortcomments", inside them.
    std::string text = RecordText(6);
    const std::string nested = RecordText(4, "Last week");
    text.replace(text.rfind("Your move."), 10, "Last week's:\r\n" + nested);
    const RecordReading reading = ReadNewestRecord(text);
    EXPECT_EQ(LastRow(reading.Record.History), 6);
    EXPECT_EQ(reading.Record.GameName, "Email Player1 vs Player2");
}

TEST(RecordText, RecordsOfDifferentGamesAreRefused) {
    EXPECT_THROW(ReadNewestRecord(RecordText(6) + RecordText(7, "Another game")), RecordsOfSeveralGames);
    EXPECT_THROW(ReadNewestRecord(RecordText(6) + Quoted(RecordText(7, "Another game"))), RecordsOfSeveralGames);
}

TEST(RecordText, TwoDifferentRecordsWithTheMostHalfMovesAreRefused) {
    GameRecord other = SampleRecord(1, 4, 8);
    other.History[8][3].Revealed = static_cast<std::int16_t>(1 - other.History[8][3].Revealed);
    const std::string refusal = RefusalOf(RecordText(8) + Quoted(WriteGameRecord(other)));
    EXPECT_NE(refusal.find("two different records of this game with 8 half-moves each"), std::string::npos) << refusal;
    EXPECT_NE(refusal.find(SendAgainAdvice), std::string::npos) << refusal;
    // The same record twice is one record: the one quoted less deeply is taken.
    const RecordReading twice = ReadNewestRecord(Quoted(RecordText(8)) + RecordText(8));
    EXPECT_EQ(twice.RecordsInText, 2);
    EXPECT_GT(twice.FirstLine, 1);
}

TEST(RecordText, ARecordCutShortIsIncompleteAndMayBeTheNewer) {
    const std::string whole = RecordText(6);
    const std::string cut = whole.substr(0, whole.find("endvortgm"));
    EXPECT_THROW(ReadNewestRecord(cut), RecordIncomplete);
    // Quoted less deeply than the whole one, the cut one may be the newer.
    for (const std::string& text : {Quoted(whole) + cut, cut + Quoted(whole), whole + cut}) {
        EXPECT_NE(RefusalOf(text).find("its end line \"endvortgm\" is missing) that may be newer"), std::string::npos)
            << RefusalOf(text);
    }
    // Quoted more deeply, it is an older quote cut short by the mail program.
    const RecordReading reading = ReadNewestRecord(whole + Quoted(cut));
    EXPECT_EQ(LastRow(reading.Record.History), 6);
    EXPECT_EQ(reading.PassedOver, 1);
    EXPECT_THROW(ReadNewestRecord("no game in here\r\n"), RecordNotDetected);
    EXPECT_THROW(ReadNewestRecord(""), RecordNotDetected);
}

TEST(RecordText, TheRestOfARecordWhoseHeadWasCutIsNeverTakenForNothing) {
    const std::string old = RecordText(5);
    const std::string headless = old.substr(old.find("Bvortpl"));
    // Quoted more deeply than the complete record: an older quote.
    EXPECT_EQ(LastRow(ReadNewestRecord(Quoted(headless) + RecordText(8)).Record.History), 8);
    // As deep: it may be the newer record.
    EXPECT_NE(RefusalOf(headless + RecordText(5)).find("whose beginning is missing"), std::string::npos);
}

TEST(RecordText, ADamagedRecordAloneIsReportedAsDamagedWithTheAdvice) {
    std::string damaged = RecordText(6);
    damaged.erase(damaged.find("Bvortpl"), 7);  // no Black player line
    try {
        ReadNewestRecord(damaged);
        FAIL() << "a damaged record was read";
    } catch (const VortanaError& e) {
        EXPECT_EQ(e.Number(), ErrorNumber::DamagedRecord) << e.what();
        EXPECT_NE(std::string(e.what()).find(SendAgainAdvice), std::string::npos) << e.what();
    }
    // Beside a sound record and quoted no deeper, it may be the newer one.
    EXPECT_NE(RefusalOf(RecordText(6) + damaged).find("the Black player line is missing"), std::string::npos);
}

TEST(RecordText, ARecordThatLacksItsPhaseGetsThePhaseItsHistoryShows) {
    // An older writer's record whose last row left fewer than seven pieces
    // unchanged: no phase in it; neither the game on the board nor the
    // reader's guess decides, its history does.
    GameRecord record = SampleRecord(1, 6, 3);
    record.History = testing::SampleHistory(3, 99u, 6);
    for (int p = 7; p <= PieceCount; ++p) record.History[3][p].MoveType = MoveMoved;
    const RecordReading reading = ReadNewestRecord(WriteGameRecord(record));
    EXPECT_EQ(reading.Record.Phase, GamePhase::Playing);
    EXPECT_EQ(reading.Record.Type, GameType::Email);
}

TEST(RecordText, ABeginMarkerInsideALineStillReadsAsOlderReadersReadIt) {
    const std::string text = "Here it is: " + RecordText(6);
    EXPECT_EQ(LastRow(ReadNewestRecord(text).Record.History), 6);
}

TEST(RecordText, ATextOfCountlessBeginMarkersIsRefusedQuickly) {
    std::string text;
    for (int i = 0; i < 100; ++i) text += "beginvortgm,x\r\n";
    text += "endvortgm\r\n";
    try {
        ReadNewestRecord(text);
        FAIL() << "read";
    } catch (const VortanaError& e) {
        EXPECT_EQ(e.Number(), ErrorNumber::LimitExceeded) << e.what();
    }
}

}  // namespace
}  // namespace vortana
