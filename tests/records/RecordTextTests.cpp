// Texts that hold more than one record (a reply quoting the record it
// answers), a record cut short, and texts with no record at all.

#include <gtest/gtest.h>

#include "records/RecordText.h"
#include "tests/records/RecordSamples.h"

namespace vortana {
namespace {

using testing::ReadWith;
using testing::SampleRecord;
using testing::SplitRecordLines;

// The record text of the sample game cut to its first `rows` half-moves.
std::string RecordText(int rows, const std::string& gameName = "Email Player1 vs Player2") {
    GameRecord record = SampleRecord(1, 4, 8);
    record.GameName = gameName;
    record.History.resize(static_cast<std::size_t>(rows) + 1);
    return WriteGameRecord(record);
}

// As a mail program quotes it: "> " before every line.
std::string Quoted(const std::string& text) {
    std::string out;
    for (const std::string& line : SplitRecordLines(text)) out += "> " + line + "\r\n";
    return out;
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
        {"both quoted, old one first", Quoted(Quoted(older)) + Quoted(newer)},
    };
    for (const auto& c : cases) {
        const RecordReading reading = ReadNewestRecord(c.text, GameType::Computer, GamePhase::NewGame);
        EXPECT_EQ(reading.RecordsInText, 2) << c.name;
        EXPECT_EQ(LastRow(reading.Record.History), 8) << c.name;
        const GameRecord expected = ReadWith(newer, 0, 0);
        testing::ExpectSameHistory(expected.History, reading.Record.History);
        EXPECT_EQ(reading.Record.WhitePassword, expected.WhitePassword) << c.name;
        EXPECT_EQ(reading.Record.BlackPassword, expected.BlackPassword) << c.name;
    }
}

TEST(RecordText, ASingleRecordReadsAsTheReaderReadsIt) {
    const std::string text = "Hi,\r\n" + RecordText(6) + "Bye\r\n";
    const RecordReading reading = ReadNewestRecord(text, GameType::Computer, GamePhase::NewGame);
    EXPECT_EQ(reading.RecordsInText, 1);
    testing::ExpectSameRecord(ReadWith(text, 0, 0), reading.Record);
}

TEST(RecordText, ARecordInAPlayersCommentsStaysPartOfThem) {
    GameRecord record = SampleRecord(1, 4, 8);
    record.History.resize(7);
    for (const std::string& comments :
         {std::string("The word beginvortgm alone"), "Here is last week's game:\r\n" + RecordText(4, "Last week")}) {
        record.Comments = comments;
        const std::string text = WriteGameRecord(record);
        const RecordReading reading = ReadNewestRecord(text, GameType::Computer, GamePhase::NewGame);
        EXPECT_EQ(reading.RecordsInText, 1) << comments;
        testing::ExpectSameRecord(ReadWith(text, 0, 0), reading.Record);
        // Quoted below a newer record of the same game, it is still one record of it.
        const RecordReading reply =
            ReadNewestRecord(RecordText(8) + Quoted(text), GameType::Computer, GamePhase::NewGame);
        EXPECT_EQ(reply.RecordsInText, 2) << comments;
        EXPECT_EQ(LastRow(reply.Record.History), 8) << comments;
    }
}

TEST(RecordText, RecordsOfDifferentGamesAreRefused) {
    const std::string text = RecordText(6) + RecordText(7, "Another game");
    EXPECT_THROW(ReadNewestRecord(text, GameType::Computer, GamePhase::NewGame), RecordsOfSeveralGames);
}

TEST(RecordText, ARecordCutShortIsIncompleteNotMissing) {
    const std::string whole = RecordText(6);
    const std::string cut = whole.substr(0, whole.find("endvortgm"));
    EXPECT_THROW(ReadNewestRecord(cut, GameType::Computer, GamePhase::NewGame), RecordIncomplete);
    // Even when a whole quoted record stands beside it: the cut one may be the newer.
    EXPECT_THROW(ReadNewestRecord(Quoted(whole) + cut, GameType::Computer, GamePhase::NewGame), RecordIncomplete);
    EXPECT_THROW(ReadNewestRecord(cut + Quoted(whole), GameType::Computer, GamePhase::NewGame), RecordIncomplete);
    EXPECT_THROW(ReadNewestRecord("no game in here\r\n", GameType::Computer, GamePhase::NewGame), RecordNotDetected);
    EXPECT_THROW(ReadNewestRecord("", GameType::Computer, GamePhase::NewGame), RecordNotDetected);
}

TEST(RecordText, ADamagedRecordBesideASoundOneIsReportedAsDamaged) {
    std::string damaged = RecordText(6);
    damaged.erase(damaged.find("Bvortpl"), 7);  // no Black player line
    try {
        ReadNewestRecord(RecordText(6) + damaged, GameType::Computer, GamePhase::NewGame);
        FAIL() << "a damaged record was read";
    } catch (const VortanaError& e) {
        EXPECT_EQ(e.Number(), ErrorNumber::DamagedRecord) << e.what();
    }
}

}  // namespace
}  // namespace vortana
