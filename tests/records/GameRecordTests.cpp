/*
 * Checks the game-record text format through ReadWith, WriteGameRecord, EncodeHistory and
 * DecodeHistory. The cases cover round trips of names, passwords, comments and histories, and the
 * fixed layout of four 42-letter move lines per history row. They also cover the hidden game type,
 * phase and check letters carried as MoveType letters of unchanged pieces in the last row. Sample
 * records and hand-edited texts come from the RecordSamples helpers. Each bad text is expected to
 * throw a VortanaError, and the test checks both its number and words of its message. Further
 * groups cover tolerant reading of mailed text, row counts, field ranges, marker detection, size
 * limits and the texts the writer refuses to produce.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "engine/VortanaEngine.h"
#include "records/GameRecord.h"
#include "records/Scramble.h"
#include "tests/records/RecordSamples.h"

namespace vortana {
namespace {

using testing::ExpectSameHistory;
using testing::ExpectSameRecord;
using testing::JoinRecordLines;
using testing::ReadWith;
using testing::SampleHistory;
using testing::SampleRecord;
using testing::SplitRecordLines;
using testing::TextWithoutCarriers;
using testing::TextWithoutHeaderCheck;

// Gives the number of the VortanaError that reading `text` throws, or 0 when it reads. Type and
// phase are passed as plain numbers and stand for the reader's current game type and phase.
int ErrorNumberOf(std::string_view text, int type = 0, int phase = 0) {
    try {
        ReadWith(text, type, phase);
    } catch (const VortanaError& e) {
        return e.Number();
    }
    // Reaching this line means the read succeeded, so no ErrorNumber is compared equal.
    return 0;
}

// ---- Round trips ------------------------------------------------------------

TEST(GameRecordRoundTrip, EveryGameTypeAndPhaseComesBack) {
    // Types 0 to 2 and phases 0 to 9 are all the values a carrier may name; the unknown-value test
    // below refuses type 3 and phase 10.
    for (int type = 0; type <= 2; ++type) {
        for (int phase = 0; phase <= 9; ++phase) {
            // Each phase gets its own history length, from 3 rows at phase 0 to 12 rows at phase
            // 9.
            const GameRecord record = SampleRecord(type, phase, 3 + phase);
            // Values in memory that differ from what is written must not leak in.
            const GameRecord read = ReadWith(WriteGameRecord(record), (type + 1) % 3, -1);
            SCOPED_TRACE("type " + std::to_string(type) + " phase " + std::to_string(phase));
            // ExpectSameRecord compares the written record with what was read back, field by
            // field.
            ExpectSameRecord(record, read);
        }
    }
}

TEST(GameRecordRoundTrip, ExampleGameNameReadsAsReviewAtPhaseNine) {
    GameRecord record = SampleRecord(1, 4);
    record.GameName = std::string(ExampleGameName);
    const GameRecord read = ReadWith(WriteGameRecord(record), 0, 0);
    // The expected record differs from the written one only in type and phase. The example's name
    // alone decides these, overriding the stored type 1 and phase 4.
    GameRecord expected = record;
    expected.Type = GameType::Review;
    expected.Phase = GamePhase::GameOver;
    ExpectSameRecord(expected, read);
}

TEST(GameRecordRoundTrip, NamesPasswordsAndCommentsOfEveryKind) {
    struct Case {
        std::string gameName, white, black, whitePw, blackPw, comments;
    };
    // The cases cover an all-empty record, a comment of bare line breaks, non-ASCII text, a
    // comment holding the moves block's end marker, and a 400-letter name.
    const std::vector<Case> cases = {
        {"abc", "W", "B", "pw", "qq", ""},
        {"", "", "", "", "", "\r\n\r\n"},
        {"Ünïcødé € game", "José", "Zoë", "abcdefghijklmnopqrstuvwxyz", "z", "Line 1\r\nLine 2\r\n"},
        {"Human vs Computer", "Computer", "Human", "zzzzz", "", "endvortgm\r\nnot the end"},
        {std::string(400, 'z'), "Long", "Name", "longnamepw", "other", "x"},
    };
    for (const Case& c : cases) {
        // Each case overwrites every header field of the same two-row sample, so any difference
        // after reading comes from the text handling.
        GameRecord record = SampleRecord(1, 3, 2);
        record.GameName = c.gameName;
        record.WhiteName = c.white;
        record.BlackName = c.black;
        record.WhitePassword = c.whitePw;
        record.BlackPassword = c.blackPw;
        record.Comments = c.comments;
        SCOPED_TRACE(c.gameName);
        ExpectSameRecord(record, ReadWith(WriteGameRecord(record), 0, 0));
    }
}

TEST(GameRecordRoundTrip, PasswordsComeBackLowercasedWithForeignCharactersAsZ) {
    GameRecord record = SampleRecord();
    record.WhitePassword = "Kfoum";
    record.BlackPassword = "Ab 7é";
    // Passwords are stored lowercased. Letters outside a to z come back as z, so "Kfoum" reads as
    // "kfoum" and "Ab 7é" as "abzzz".
    const GameRecord read = ReadWith(WriteGameRecord(record), 0, 0);
    EXPECT_EQ(read.WhitePassword, "kfoum");
    EXPECT_EQ(read.BlackPassword, "abzzz");
}

TEST(GameRecordRoundTrip, WriterLeavesHiddenCodesOfTheLastRowOut) {
    GameRecord record = SampleRecord(0, 2, 2);
    // The last row is where the writer places its carriers. A value left on piece 3 from an
    // earlier write must not reach the text.
    record.History[2][3].MoveType = 20;  // stale carrier from an earlier write
    const GameRecord read = ReadWith(WriteGameRecord(record), 1, 1);
    // The writer puts MoveUnchanged for this piece rather than 20. The carriers it writes hold
    // only the record's own type 0 and phase 2, not the reader's 1 and 1.
    EXPECT_EQ(read.History[2][3].MoveType, MoveUnchanged);
    EXPECT_EQ(CodeNumber(read.Type), 0);
    EXPECT_EQ(CodeNumber(read.Phase), 2);
}

// ---- Layout -----------------------------------------------------------------

TEST(GameRecordLayout, FourLinesOfFortyTwoLettersPerRowAndCrLfEverywhere) {
    // The one-row case is the smallest history; seven rows spread the layout over 28 move lines.
    for (int rows : {1, 2, 7}) {
        const GameRecord record = SampleRecord(1, 5, rows);
        const std::string text = WriteGameRecord(record);
        // Guards the substr below, which needs at least two characters.
        ASSERT_GE(text.size(), 2u);
        EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (text[i] == '\n') {
                // text[i - 1] is valid here because the text begins with "beginvortgm," and so
                // never holds a line feed at index 0.
                EXPECT_EQ(text[i - 1], '\r') << "lone LF at " << i;
            }
            if (text[i] == '\r') {
                // at() throws instead of reading past the end if a carriage return were the last
                // byte.
                EXPECT_EQ(text.at(i + 1), '\n') << "lone CR at " << i;
            }
        }
        const std::vector<std::string> lines = SplitRecordLines(text);
        // 3 header lines, 4 per row, the end marker, and the two comment lines.
        ASSERT_EQ(lines.size(), static_cast<std::size_t>(3 + 4 * rows + 1 + 2));
        EXPECT_EQ(lines[0], "beginvortgm," + record.GameName);
        EXPECT_EQ(lines[1].rfind("Wvortpl,Alice,", 0), 0u);
        EXPECT_EQ(lines[2].rfind("Bvortpl,Bob,", 0), 0u);
        for (int i = 3; i < 3 + 4 * rows; ++i) {
            // Each move line has six pieces of seven one-letter fields, so 42 letters; four lines
            // hold a row's 24 pieces.
            ASSERT_EQ(lines[static_cast<std::size_t>(i)].size(), 42u);
            EXPECT_TRUE(std::all_of(lines[static_cast<std::size_t>(i)].begin(),
                                    lines[static_cast<std::size_t>(i)].end(),
                                    [](char c) { return c >= 'a' && c <= 'z'; }));
        }
        // The sample comment has two lines. The comments terminator is appended to the second line
        // with nothing between them.
        EXPECT_EQ(lines[static_cast<std::size_t>(3 + 4 * rows)], "endvortgm");
        EXPECT_EQ(lines[static_cast<std::size_t>(4 + 4 * rows)], "Your move.");
        EXPECT_EQ(lines[static_cast<std::size_t>(5 + 4 * rows)], "Second line of the comment.endvortcomments");
    }
}

TEST(GameRecordLayout, PasswordFieldsWrapTheStoredFormsWithTheNameTag) {
    GameRecord record = SampleRecord();
    record.GameName = "Hello World";
    record.WhitePassword = "white";
    record.BlackPassword = "black";
    const std::vector<std::string> lines = SplitRecordLines(WriteGameRecord(record));
    // White's field puts the five-letter tag, here "Hello", before the password and scrambles the
    // result twice with the game name as key.
    EXPECT_EQ(lines[1], "Wvortpl,Alice," + ScrambleText(ScrambleText("Hellowhite", "Hello World"), "Hello World"));
    // Black's field puts the tag after the password and scrambles it once, so the two fields
    // differ even for equal passwords.
    EXPECT_EQ(lines[2], "Bvortpl,Bob," + ScrambleText("blackHello", "Hello World"));
}

TEST(GameRecordLayout, FirstLetterFollowsTheMoveLineShift) {
    GameRecord record = SampleRecord(2, 0, 1);  // review: no Weapon offset
    record.GameName = "ab";                     // code sum 195
    // Square is the first field of piece 1, so it lands as the first letter of the first move line
    // after the shift.
    record.History[1][1].Square = 16;
    const std::vector<std::string> lines = SplitRecordLines(WriteGameRecord(record));
    // 16 + (195 + 7 x 1 + 1) = 219 = 11 (mod 26) -> "l"
    EXPECT_EQ(lines[3][0], 'l');
}

TEST(GameRecordLayout, WeaponOffsetOnlyOutsideReviewAndTheExample) {
    struct Case {
        std::string name;
        int type;
        int added;
    };
    // A review (type 2) and the exact example name add nothing. The name with a trailing blank is
    // not the example, so it gets the offset.
    const std::vector<Case> cases = {{"Some game", 0, 1},
                                     {"Some game", 1, 1},
                                     {"Some game", 2, 0},
                                     {std::string(ExampleGameName), 0, 0},
                                     {"Example Game 1 ", 0, 1}};
    for (const Case& c : cases) {
        GameRecord record = SampleRecord(c.type, 1, 3);
        record.GameName = c.name;
        const std::vector<std::string> all = SplitRecordLines(WriteGameRecord(record));
        // Skips the three header lines and takes the 12 move lines of the three rows.
        const std::vector<std::string_view> moves(all.begin() + 3, all.begin() + 3 + 12);
        // DecodeHistory removes the letter shift but not the Weapon offset. The raw Weapons
        // therefore show exactly the amount the writer added.
        const PositionArray raw = DecodeHistory(moves, 3, c.name);
        for (int r = 1; r <= 3; ++r) {
            for (int p = 1; p <= PieceCount; ++p) {
                ASSERT_EQ(CodeNumber(raw[static_cast<std::size_t>(r)][p].Weapon),
                          CodeNumber(record.History[static_cast<std::size_t>(r)][p].Weapon) + c.added)
                    << c.name << " type " << c.type;
            }
        }
    }
}

// ---- Hidden game type and phase ----------------------------------------------

TEST(GameRecordHiddenFields, CarriersDecideWhatIsStored) {
    struct Case {
        int untouched;
        int phase;
        int expectType;
        int expectPhase;
    };
    // Reader is told type 0 and phase 7 are current.
    const std::vector<Case> cases = {
        {24, 3, 1, 3},  // both stored
        {7, 9, 1, 9},   // exactly seven carriers: both
        {6, 3, 1, 7},   // five or six: type only, phase kept
        {5, 3, 1, 7},   // the five-carrier case
        {4, 3, 0, 7},   // fewer than five (older writers): neither
    };
    for (const Case& c : cases) {
        GameRecord record = SampleRecord(1, c.phase, 2);
        // The third argument of SampleHistory gives the last row its count of unchanged pieces,
        // which is the room the carriers have.
        record.History = SampleHistory(2, 99u, c.untouched);
        // The writer refuses a last row with only four unchanged pieces (see the writer refusals).
        // Such texts are therefore built without carriers, as older writers built them.
        const std::string text = c.untouched < 5 ? TextWithoutCarriers(record) : WriteGameRecord(record);
        const GameRecord read = ReadWith(text, 0, 7);
        SCOPED_TRACE("untouched " + std::to_string(c.untouched) + " phase " + std::to_string(c.phase));
        EXPECT_EQ(CodeNumber(read.Type), c.expectType);
        EXPECT_EQ(CodeNumber(read.Phase), c.expectPhase);
        // Whatever carriers were present, the history itself must come back unchanged.
        ExpectSameHistory(record.History, read.History);
    }
}

TEST(GameRecordHiddenFields, AStoredNumberThatStandsForNoTypeOrPhaseIsDamage) {
    struct Case {
        int typeCode, phaseCode;  // MoveType values of the first two carriers
        bool reads;
    };
    const Case cases[] = {
        {14 + 1, 14 + 4, true},                            // e-mail game, phase 4
        {14 + 2, 14 + 9, true}, {14 + 3, 14 + 4, false},   // no game type 3
        {25, 14 + 4, false},    {14 + 0, 14 + 10, false},  // no phase 10
        {14 + 0, 25, false},
    };
    for (const Case& c : cases) {
        PositionArray history = SampleHistory(2, 5u, PieceCount);
        // Piece 5 of the last row carries the type and piece 7 the phase; every piece of that row
        // is otherwise unchanged.
        history[2][5].MoveType = static_cast<std::int16_t>(c.typeCode);
        history[2][7].MoveType = static_cast<std::int16_t>(c.phaseCode);
        // Built by hand with only the type and phase carriers and no check letters, like an older
        // writer's record.
        std::string text = "beginvortgm,G\r\nWvortpl,A,abcdefg\r\nBvortpl,B,abcdefg\r\n";
        for (const std::string& line : EncodeHistory(history, "G")) text += line + "\r\n";
        text += "endvortgm\r\n";
        SCOPED_TRACE(std::to_string(c.typeCode) + " " + std::to_string(c.phaseCode));
        if (c.reads) {
            const GameRecord read = ReadWith(text, 0, 0);
            EXPECT_EQ(CodeNumber(read.Type), c.typeCode - 14);
            EXPECT_EQ(CodeNumber(read.Phase), c.phaseCode - 14);
            // Once read, a carrier's MoveType goes back to MoveUnchanged, so the hidden value does
            // not show as a move.
            EXPECT_EQ(read.History[2][5].MoveType, MoveUnchanged);
            continue;
        }
        try {
            ReadWith(text, 0, 0);
            ADD_FAILURE() << "read";
        } catch (const VortanaError& e) {
            EXPECT_EQ(e.Number(), ErrorNumber::DamagedRecord);
            // The message names the stored number as unknown, which tells this damage apart from
            // other damage.
            EXPECT_NE(std::string(e.what()).find("is unknown"), std::string::npos) << e.what();
        }
    }
}

// The record text of `history` under game name "G", its last row's
// MoveTypes set by hand (an older writer's record, or a damaged one).
std::string TextWithLastRowCodes(PositionArray history, const std::vector<std::pair<int, int>>& pieceCodes) {
    // `history` is taken by value, so the caller's history is not changed by the hand-set
    // MoveTypes.
    for (const auto& [piece, code] : pieceCodes) history.back()[piece].MoveType = static_cast<std::int16_t>(code);
    std::string text = "beginvortgm,G\r\nWvortpl,A,abcdefg\r\nBvortpl,B,abcdefg\r\n";
    for (const std::string& line : EncodeHistory(history, "G")) text += line + "\r\n";
    return text + "endvortgm\r\n";
}

TEST(GameRecordHiddenFields, CarriersMustStandWhereTheWriterPutsThem) {
    // Every piece of the last row unchanged: a writer puts the type on piece
    // 5, the phase on piece 7 and (this program's) check letters on 9 and 11.
    const PositionArray history = SampleHistory(2, 5u, PieceCount);
    // 15 and 18 are type 1 and phase 4, which read back as GameType::Email and GamePhase::Playing.
    const int type = 14 + 1, phase = 14 + 4;
    struct Case {
        const char* label;
        std::vector<std::pair<int, int>> codes;
        const char* damage;  // nullptr: reads
    };
    const Case cases[] = {
        {"type and phase, as older writers write them", {{5, type}, {7, phase}}, nullptr},
        {"type carried one piece early", {{4, type}, {7, phase}}, "stands on unchanged piece 4 instead of 5"},
        {"phase carried one piece late", {{5, type}, {8, phase}}, "stands on unchanged piece 8 instead of 7"},
        {"a piece before the carriers marked as moved", {{2, 2}, {5, type}, {7, phase}}, "instead of"},
        {"no type although there is room", {}, "room for the game type"},
        {"no phase although there is room", {{5, type}}, "room for the game phase"},
        {"a fifth carrier", {{5, type}, {7, phase}, {9, 14}, {11, 14}, {13, 14}}, "more than four"},
        {"one check letter where there is room for two", {{5, type}, {7, phase}, {9, 14}}, "second check letter"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const std::string text = TextWithLastRowCodes(history, c.codes);
        if (c.damage == nullptr) {
            const GameRecord read = ReadWith(text, 0, 0);
            EXPECT_EQ(read.Type, GameType::Email);
            EXPECT_EQ(read.Phase, GamePhase::Playing);
            continue;
        }
        try {
            ReadWith(text, 0, 0);
            ADD_FAILURE() << "read";
        } catch (const VortanaError& e) {
            EXPECT_EQ(e.Number(), ErrorNumber::DamagedRecord);
            EXPECT_NE(std::string(e.what()).find(c.damage), std::string::npos) << e.what();
        }
    }
}

TEST(GameRecordHiddenFields, CheckLettersCatchEveryChangeOfPhaseOrTypeAndMostOfTheMoves) {
    GameRecord record = SampleRecord(1, 4, 5);
    const std::string text = WriteGameRecord(record);
    RecordCarriers carriers;
    // Reads the record unmodified first, and makes sure all carriers were stored, before the
    // letters are tampered with.
    ExpectSameRecord(record, ReadGameRecord(text, GameType::Computer, GamePhase::NewGame, &carriers));
    EXPECT_TRUE(carriers.TypeStored && carriers.PhaseStored && carriers.ChecksStored);

    // The carriers are the pieces 5, 7, 9 and 11 of the last row (all of
    // them unchanged): every other value of their MoveType letter is refused.
    const std::vector<std::string> lines = SplitRecordLines(text);
    const std::size_t lastRowFirstLine = 3 + 4 * 4;
    for (const int piece : {5, 7, 9, 11}) {
        // Six pieces share a line, so piece 11 lies on the second line of the row, (11 - 1) / 6 =
        // 1.
        const std::size_t line = lastRowFirstLine + static_cast<std::size_t>((piece - 1) / 6);
        // MoveType is the sixth of a piece's seven letters. For piece 11 that is 7 * ((11 - 1) %
        // 6) + 5 = 33.
        const std::size_t letter = static_cast<std::size_t>(7 * ((piece - 1) % 6) + 5);
        for (char c = 'a'; c <= 'z'; ++c) {
            std::vector<std::string> changed = lines;
            // Skips the letter already written there, since leaving it unchanged is not damage.
            if (changed[line][letter] == c) continue;
            changed[line][letter] = c;
            bool refused = false;
            try {
                ReadWith(JoinRecordLines(changed), 1, 4);
            } catch (const VortanaError& e) {
                // Any error number other than DamagedRecord counts as not refused.
                refused = e.Number() == ErrorNumber::DamagedRecord;
            }
            EXPECT_TRUE(refused) << "piece " << piece << " letter " << c;
        }
    }
    // A change anywhere else in the moves block is caught by the check
    // letters eleven times in twelve or more (here, where all values are in
    // range, every time); only the view codes, which the check leaves out
    // because the reader works them out afresh, may change unnoticed.
    int viewCodes = 0;
    // Tampers with every letter of rows 1 to 4 in turn; the last row's carriers were covered
    // above.
    for (std::size_t line = 3; line < lastRowFirstLine; ++line) {
        for (std::size_t letter = 0; letter < 42; ++letter) {
            std::vector<std::string> changed = lines;
            // Flipping between a and b always changes the letter, whatever was written.
            changed[line][letter] = changed[line][letter] == 'a' ? 'b' : 'a';
            try {
                GameRecord read = ReadWith(JoinRecordLines(changed), 1, 4);
                // A tampered record that still reads must have had letter 3 of a seven-letter
                // group changed, which is the Army field.
                EXPECT_EQ(letter % 7, 3u) << "line " << line << " letter " << letter;
                for (std::size_t r = 1; r < read.History.size(); ++r)
                    for (int p = 1; p <= PieceCount; ++p) read.History[r][p].Army = record.History[r][p].Army;
                ExpectSameHistory(record.History, read.History);
                ++viewCodes;
            } catch (const VortanaError& e) {
                EXPECT_EQ(e.Number(), ErrorNumber::DamagedRecord);
            }
        }
    }
    // At least one view-code change must have read without error, or the exemption above was never
    // exercised.
    EXPECT_GT(viewCodes, 0);
}

// A letter changed in a player's name or password field would go unnoticed by
// the moves' check letters, and the right password would then be refused as
// wrong: the header check letters make such a record damaged.
TEST(GameRecordHeaderCheck, ALetterChangedInANameOrPasswordFieldMakesTheRecordDamaged) {
    for (const GameType type : {GameType::Computer, GameType::Email, GameType::Review}) {
        GameRecord record = SampleRecord(CodeNumber(type), 4, 5);
        const std::string text = WriteGameRecord(record);
        RecordCarriers carriers;
        ExpectSameRecord(record, ReadGameRecord(text, GameType::Computer, GamePhase::NewGame, &carriers));
        EXPECT_TRUE(carriers.HeaderChecked);
        const std::vector<std::string> lines = SplitRecordLines(text);
        for (std::size_t line = 1; line <= 2; ++line) {
            // Every letter of the name and the password field, from the first after the marker's comma.
            for (std::size_t at = 8; at < lines[line].size(); ++at) {
                // Commas are kept, so the line still splits into the same name and password
                // fields.
                if (lines[line][at] == ',') continue;
                std::vector<std::string> changed = lines;
                char& letter = changed[line][at];
                // Flipping between q and r always changes the letter.
                letter = letter == 'q' ? 'r' : 'q';
                try {
                    const GameRecord read = ReadWith(JoinRecordLines(changed), 0, 0);
                    ADD_FAILURE() << "line " << line << " letter " << at << " read as " << read.WhiteName << " / "
                                  << read.BlackName;
                } catch (const VortanaError& e) {
                    EXPECT_EQ(e.Number(), ErrorNumber::DamagedRecord);
                    // The message names the player names and passwords, telling this failure apart
                    // from a moves-block mismatch.
                    EXPECT_NE(std::string(e.what()).find("player names and passwords"), std::string::npos) << e.what();
                }
            }
        }
    }
}

// Records of writers without the header check (their last row carries view
// codes where this writer puts it) read as before, unchecked, view codes and all.
TEST(GameRecordHeaderCheck, RecordsWithoutItStillRead) {
    const GameRecord record = SampleRecord(1, 4, 5);
    RecordCarriers carriers;
    const GameRecord read =
        ReadGameRecord(TextWithoutHeaderCheck(record), GameType::Computer, GamePhase::NewGame, &carriers);
    // The record reads even though no header check was found, and the move check letters are still
    // stored.
    EXPECT_FALSE(carriers.HeaderChecked);
    EXPECT_TRUE(carriers.ChecksStored);
    ExpectSameRecord(record, read);
    // The HeaderCheckPieces of the last row keep the view codes the older layout put there.
    for (const int p : HeaderCheckPieces) EXPECT_EQ(read.History.back()[p].Army, record.History.back()[p].Army);
}

TEST(GameRecordHiddenFields, OffsetIsCalibratedWhenTheTypeIsNotCarried) {
    // With four carriers (records of older writers) the type is not in the
    // record; the first row tells whether the Weapons were written plus one.
    for (int writtenType : {0, 2}) {
        for (int readerType : {0, 1, 2}) {
            GameRecord record = SampleRecord(writtenType, 3, 2);
            record.History = SampleHistory(2, 7u, 4);
            // Every Twister face becomes Red before writing, so no Twister appears in the written
            // Weapons.
            for (Position& row : record.History) {
                for (int p = 1; p <= PieceCount; ++p)
                    if (row[p].Weapon == Face::Twister) row[p].Weapon = Face::Red;
            }
            // With no carriers, the type read back is the reader's own, as the next check
            // requires.
            const GameRecord read = ReadWith(TextWithoutCarriers(record), readerType, 3);
            SCOPED_TRACE("written " + std::to_string(writtenType) + " read " + std::to_string(readerType));
            EXPECT_EQ(CodeNumber(read.Type), readerType);
            // The history comes back exact when nothing was added, or when the reader's type is
            // not a review, in which case the added one is taken off.
            if (writtenType == 2 || readerType != 2) {
                ExpectSameHistory(record.History, read.History);
            } else {
                // Written plus one but read as a review: the offset stays.
                EXPECT_EQ(CodeNumber(read.History[1][1].Weapon), CodeNumber(record.History[1][1].Weapon) + 1);
            }
        }
    }
}

// ---- Tolerant reading ---------------------------------------------------------

TEST(GameRecordReading, MailQuotesIndentationBlankLinesAndCapitalsReadTheSame) {
    const GameRecord record = SampleRecord(1, 6, 3);
    const std::vector<std::string> lines = SplitRecordLines(WriteGameRecord(record));
    // Three header lines and then 12 move lines for the three rows, so the end marker sits at
    // index 15.
    const std::size_t moveEnd = 3 + 12;  // index of "endvortgm"
    using Transform = std::string (*)(const std::string&);
    const std::vector<std::pair<const char*, Transform>> transforms = {
        {"quoted", [](const std::string& l) { return "> " + l; }},
        {"double quoted", [](const std::string& l) { return ">> " + l; }},
        {"indented", [](const std::string& l) { return "    " + l; }},
        {"tab", [](const std::string& l) { return "\t" + l; }},
        {"blank line before", [](const std::string& l) { return "\r\n" + l; }},
        {"capitals",
         [](const std::string& l) {
             std::string u = l;
             for (char& c : u) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
             return u;
         }},
    };
    for (const auto& [label, transform] : transforms) {
        std::vector<std::string> changed = lines;
        // The move lines get every transform; the marker and header lines get all of them except
        // capitals.
        for (std::size_t i = 3; i < moveEnd; ++i) changed[i] = transform(changed[i]);
        if (std::string(label) != "capitals") {
            changed[moveEnd] = transform(changed[moveEnd]);
            for (std::size_t i = 0; i < 3; ++i) changed[i] = transform(changed[i]);
        }
        SCOPED_TRACE(label);
        // Every transform must read back the same record.
        ExpectSameRecord(record, ReadWith(JoinRecordLines(changed), 0, 0));
    }
}

TEST(GameRecordReading, LoneLineFeedsAndLoneCarriageReturnsAreAccepted) {
    GameRecord record = SampleRecord(1, 6, 3);
    // The comment has its own line break, so the conversion below changes it too.
    record.Comments = "one\r\ntwo";
    const std::string text = WriteGameRecord(record);
    for (const std::string eol : {"\n", "\r"}) {
        std::string converted;
        for (std::size_t i = 0; i < text.size(); ++i) {
            // The writer ends the text with CR LF, so a carriage return at the end is never read
            // past here.
            if (text[i] == '\r' && text[i + 1] == '\n') {
                converted += eol;
                ++i;
            } else {
                converted += text[i];
            }
        }
        GameRecord expected = record;
        // The comment's line break is converted with the rest, so the comment keeps the new
        // ending.
        expected.Comments = "one" + eol + "two";
        ExpectSameRecord(expected, ReadWith(converted, 0, 0));
    }
}

TEST(GameRecordReading, CrLfRecordKeepsLoneLineFeedsInsideItsComment) {
    GameRecord record = SampleRecord();
    // In a CR LF record, lone LF and lone CR inside the comment are text, not line ends, and come
    // back as written.
    record.Comments = "a\nb\rc\r\n";
    ExpectSameRecord(record, ReadWith(WriteGameRecord(record), 0, 0));
}

TEST(GameRecordReading, TextAroundTheRecordIsIgnored) {
    const GameRecord record = SampleRecord();
    // Mail headers before the record and a signature after it must not change what is read.
    const std::string mail = "From: bob\r\nSubject: my move\r\n\r\n" + WriteGameRecord(record) + "\r\n-- \r\nBob\r\n";
    ExpectSameRecord(record, ReadWith(mail, 0, 0));
}

TEST(GameRecordReading, CommentsHoldingMarkersComeBackByteForByte) {
    const std::string quoted = WriteGameRecord(SampleRecord(1, 4, 2));
    for (const std::string& comments : std::vector<std::string>{
             std::string("before endvortcomments after"), std::string("EndVortComments at the start"),
             std::string("endvort~comments and begin~~vortgm as typed"), "beginvortgm,at the start\r\nWvortpl,x,y",
             "Last week's game:\r\n" + quoted, "> " + quoted + "\r\n> endvortcomments", std::string("~~~"),
             std::string("endvortcommentsendvortcommentsbeginvortgmbeginvortgm")}) {
        GameRecord record = SampleRecord();
        record.Comments = comments;
        const std::string text = WriteGameRecord(record);
        // Each comment holds marker-like text, written as typed, in mixed case or escaped, or a
        // whole quoted record. Each must read back byte for byte.
        EXPECT_EQ(ReadWith(text, 0, 0).Comments, comments);
        // Neither a begin marker nor a comments marker shows in what is written
        // after the moves block, but the block's own end.
        const std::string after = text.substr(text.find("\r\nendvortgm\r\n") + 13);
        // 17 is the length of "endvortcomments\r\n", so the only terminator is the one ending the
        // text.
        EXPECT_EQ(after.find("endvortcomments"), after.size() - 17) << after;
        // A begin marker in the comment would make the text look like a second record.
        EXPECT_EQ(after.find("beginvortgm"), std::string::npos) << after;
    }
}

TEST(GameRecordReading, AnOlderWritersCommentIsCutAtTheFirstTerminatorWhateverItsCase) {
    for (const std::string word : {"endvortcomments", "EndVortComments"}) {
        std::string text = WriteGameRecord(SampleRecord());
        // "Your move." is 10 characters. This puts a terminator inside the comment, as an older
        // writer's text would hold one.
        text.replace(text.rfind("Your move."), 10, "before" + word + "after");
        // The reader stops at the first terminator in any letter case, so only "before" is kept.
        EXPECT_EQ(ReadWith(text, 0, 0).Comments, "before");
    }
}

TEST(GameRecordReading, RecordWithoutCommentBlockReadsAnEmptyComment) {
    const std::string text = WriteGameRecord(SampleRecord());
    // 11 covers "\r\n" and the nine letters of the end marker, so `head` stops right after
    // "endvortgm".
    const std::size_t end = text.find("\r\nendvortgm\r\n") + 11;
    const std::string head = text.substr(0, end);  // up to and including "endvortgm"
    for (const std::string tail : {"", "\r", "\r\n", "\n"}) {
        const GameRecord read = ReadWith(head + tail, 0, 0);
        EXPECT_EQ(read.Comments, "") << "tail length " << tail.size();
        ExpectSameHistory(SampleRecord().History, read.History);
    }
    // A comment whose terminator was lost ends with the text.
    EXPECT_EQ(ReadWith(head + "\r\nhello\r\n", 0, 0).Comments, "hello\r\n");
}

// Mail programs that send text re-flowed (format=flowed) leave a blank at the
// end of every line; blanks after a marker line change nothing.
TEST(GameRecordReading, BlanksAfterAnyMarkerLineAreIgnored) {
    // "Lunch match " and "Ab " end in a blank of their own. That blank must survive even though
    // blanks added after a line are dropped.
    for (const std::string gameName : {"Email Player1 vs Player2", "Lunch match ", "Ab "}) {
        GameRecord record = SampleRecord(2, 4, 5);
        record.GameName = gameName;
        const std::vector<std::string> lines = SplitRecordLines(WriteGameRecord(record));
        const auto endLine =
            static_cast<std::size_t>(std::find(lines.begin(), lines.end(), "endvortgm") - lines.begin());
        ASSERT_LT(endLine, lines.size());
        for (const std::string blanks : {" ", "\t", "  \t "}) {
            // Each marker line alone, then every line but those of the comments (whose blanks are theirs).
            for (const std::size_t changed :
                 {std::size_t(0), std::size_t(1), std::size_t(2), endLine, lines.size() - 1, lines.size()}) {
                SCOPED_TRACE("name '" + gameName + "', line " + std::to_string(changed) + ", blanks of " +
                             std::to_string(blanks.size()));
                std::vector<std::string> flowed = lines;
                for (std::size_t i = 0; i < flowed.size(); ++i)
                    if (i == changed || (changed == lines.size() && (i <= endLine || i + 1 == lines.size())))
                        flowed[i] += blanks;
                ExpectSameRecord(record, ReadWith(JoinRecordLines(flowed), 0, 0));
            }
        }
    }
}

TEST(GameRecordReading, OnlyTheEndMarkerWithNothingButBlanksAfterItEndsTheMoves) {
    const std::string text = WriteGameRecord(SampleRecord());
    for (const std::string replacement : {"endvortgmx", "endvortgm x", "Endvortgm", "ENDVORTGM"}) {
        std::string changed = text;
        // +2 skips the line break before the marker, and 9 is the marker's length.
        changed.replace(changed.find("\r\nendvortgm\r\n") + 2, 9, replacement);
        // The marker still appears in the game name so the text is a record.
        changed.replace(0, 12, "beginvortgm,endvortgm");
        // A changed end marker leaves the moves block without an end, even though the marker text
        // remains in the game name.
        EXPECT_EQ(ErrorNumberOf(changed), ErrorNumber::DamagedRecord) << replacement;
    }
}

TEST(GameRecordReading, ShortOrForeignLettersReadAsTwentyFiveBeforeUnshifting) {
    const std::string name = "ab";
    const std::string full(42, 'a');
    // Piece 5 takes letters 29..35: "a", "a", "7", "?", the two bytes of an
    // accented letter, then nothing; piece 6 is missing altogether.
    const std::string damaged = full.substr(0, 30) + "7?" + "\xC3\xA9";
    const std::vector<std::string_view> lines = {damaged, full, full, full};
    const PositionArray history = DecodeHistory(lines, 1, name);
    const auto read = [](const PieceRecord& r) {
        std::vector<int> fields;
        for (int field = 0; field < RecordFieldCount; ++field) fields.push_back(FieldNumber(r, field));
        return fields;
    };
    const auto unshifted = [&](int piece, int letter) {
        // The reader takes the line shift off modulo 26. Adding 26 first keeps the result from
        // going negative, so a shift s maps letter 25 to (51 - s) % 26.
        return (letter + 26 - MoveLineShift(NameCodeSum(name), piece, 1)) % 26;
    };
    const int z5 = unshifted(5, 25);
    // Piece 5 reads its two a's. Each of its other five letters, whether a digit, a sign, a byte
    // or missing, reads as the value letter 25 gives.
    EXPECT_EQ(read(history[1][5]), (std::vector<int>{unshifted(5, 0), unshifted(5, 0), z5, z5, z5, z5, z5}));
    const int z6 = unshifted(6, 25);
    EXPECT_EQ(read(history[1][6]), (std::vector<int>(7, z6)));
    // Piece 4 lies wholly within the intact a's and reads as seven a's.
    EXPECT_EQ(read(history[1][4]), (std::vector<int>(7, unshifted(4, 0))));
    // Letters past the 42nd are ignored.
    const std::string longer = full + "zzzz";
    EXPECT_EQ(DecodeHistory({longer, full, full, full}, 1, name)[1],
              DecodeHistory({full, full, full, full}, 1, name)[1]);
    // A row needs four move lines, and three lines are refused with a VortanaError.
    EXPECT_THROW(DecodeHistory({full, full, full}, 1, name), VortanaError);
}

TEST(GameRecordReading, ShortPasswordFieldsReadAsEmpty) {
    // Written so by older writers, which had no header check letters.
    std::vector<std::string> lines = SplitRecordLines(TextWithoutHeaderCheck(SampleRecord()));
    // "abc" is shorter than the tag that wraps the password, so no password can be taken from it.
    lines[1] = "Wvortpl,Alice,abc";  // shorter than the five-letter tag
    lines[2] = "Bvortpl,Bob,";
    const GameRecord read = ReadWith(JoinRecordLines(lines), 0, 0);
    EXPECT_EQ(read.WhitePassword, "");
    // Black's field is empty after the comma and reads as an empty password.
    EXPECT_EQ(read.BlackPassword, "");
    EXPECT_EQ(read.WhiteName, "Alice");
}

TEST(GameRecordReading, ARenamedGameIsDamagedAndItsPasswordsReadWrong) {
    const GameRecord record = SampleRecord(1, 4, 3);
    std::vector<std::string> lines = SplitRecordLines(WriteGameRecord(record));
    ASSERT_EQ(lines[0], "beginvortgm,Email Player1 vs Player2");
    // Changing the final "2" to "1" lowers the name's code sum by one, and with it the shift of
    // every move letter.
    lines[0] = "beginvortgm,Email Player1 vs Player1";  // code sum one less
    // Every letter now reads one place off: the hidden values leave their pieces.
    EXPECT_EQ(ErrorNumberOf(JoinRecordLines(lines)), ErrorNumber::DamagedRecord);
    const std::string blackField = lines[2].substr(lines[2].rfind(',') + 1);
    // The Black field was scrambled with the old name, so unscrambling with the new one does not
    // give back the password it started with.
    const std::string renamedBlack = UnscrambleText(blackField, "Email Player1 vs Player1");
    EXPECT_NE(renamedBlack.substr(0, record.BlackPassword.size()), record.BlackPassword);
}

// ---- Row count ----------------------------------------------------------------

TEST(GameRecordRows, FourMoveLinesForEveryRow) {
    // Four rows of moves; lines are removed or repeated before the marker.
    const GameRecord record = SampleRecord(1, 4, 4);
    const std::vector<std::string> lines = SplitRecordLines(WriteGameRecord(record));
    // Three header lines and 16 move lines put the end marker at index 19.
    const std::size_t marker = 3 + 16;
    struct Case {
        int delta;           // move lines added (+) or removed (-)
        const char* damage;  // what the message says, or nullptr when it reads
    };
    const std::vector<Case> cases = {
        {0, nullptr},
        {1, "17 lines, which is not four lines for each half-move"},
        {-1, "15 lines"},
        {-3, "13 lines"},
        // A whole row gone reads as a shorter game, which lost the hidden values of its last row.
        {-4, "room for the game type"},
        {-16, "it holds no moves."},
    };
    for (const Case& c : cases) {
        // Copies the lines before the marker, then trims or extends them before the marker and the
        // comment lines are put back.
        std::vector<std::string> changed(lines.begin(), lines.begin() + static_cast<long>(marker));
        if (c.delta < 0) changed.resize(changed.size() - static_cast<std::size_t>(-c.delta));
        // Added lines repeat the first move line.
        for (int i = 0; i < c.delta; ++i) changed.push_back(lines[3]);
        changed.insert(changed.end(), lines.begin() + static_cast<long>(marker), lines.end());
        SCOPED_TRACE("delta " + std::to_string(c.delta));
        try {
            const GameRecord read = ReadWith(JoinRecordLines(changed), 1, 4);
            EXPECT_EQ(c.damage, nullptr);
            ExpectSameRecord(record, read);
        } catch (const VortanaError& e) {
            ASSERT_NE(c.damage, nullptr) << e.what();
            EXPECT_EQ(e.Number(), ErrorNumber::DamagedRecord);
            EXPECT_NE(std::string(e.what()).find(c.damage), std::string::npos) << e.what();
        }
    }
}

TEST(GameRecordRows, AMoveLineIsFortyTwoLettersAndNothingButBlanksAfterThem) {
    const GameRecord record = SampleRecord(1, 4, 2);
    const std::vector<std::string> lines = SplitRecordLines(WriteGameRecord(record));
    struct Case {
        const char* label;
        std::string line;
        const char* damage;
    };
    const std::string line = lines[5];
    const Case cases[] = {
        {"blanks after the letters", line + "  \t", nullptr},
        {"a letter missing", line.substr(0, 41), "has 41 letters instead of 42"},
        {"re-wrapped at 40 columns", line.substr(0, 40), "re-wrapped"},
        {"a letter too many", line + "q", "has 43 letters"},
        {"a digit inside", line.substr(0, 20) + "7" + line.substr(21), "not a letter"},
        {"text after a blank", line + " x", "not a letter"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        std::vector<std::string> changed = lines;
        changed[5] = c.line;
        try {
            ExpectSameRecord(record, ReadWith(JoinRecordLines(changed), 0, 0));
            EXPECT_EQ(c.damage, nullptr);
        } catch (const VortanaError& e) {
            ASSERT_NE(c.damage, nullptr) << e.what();
            EXPECT_NE(std::string(e.what()).find("line 3 of its moves block"), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(c.damage), std::string::npos) << e.what();
        }
    }
}

TEST(GameRecordRows, RecordWithoutMoveLinesIsDamaged) {
    // Both markers are present, so the text is detected as a record, yet it holds no move lines.
    const std::string text =
        "beginvortgm,G\r\nWvortpl,A,abcdefg\r\nBvortpl,B,abcdefg\r\nendvortgm\r\nendvortcomments\r\n";
    EXPECT_EQ(ErrorNumberOf(text), ErrorNumber::DamagedRecord);
}

// ---- Field ranges ---------------------------------------------------------------

TEST(GameRecordRanges, ValuesOutsideTheirFieldAreDamaged) {
    struct Case {
        const char* label;
        int row, piece, field, value;
    };
    const std::vector<Case> cases = {
        {"Square 17", 1, 3, 1, 17}, {"Height 25", 2, 13, 2, 25},  {"Prisoner 0", 1, 24, 3, 0}, {"Weapon 4", 2, 2, 5, 4},
        {"MoveType 0", 1, 5, 6, 0}, {"MoveType 14", 1, 5, 6, 14}, {"Revealed 2", 2, 9, 7, 2},
    };
    for (const Case& c : cases) {
        GameRecord record = SampleRecord(1, 4, 3);
        PieceRecord& r = record.History[static_cast<std::size_t>(c.row)][c.piece];
        SetFieldNumber(r, c.field - 1, static_cast<std::int16_t>(c.value));
        SCOPED_TRACE(c.label);
        // The writer lets these values through, since each still fits a letter. The read is what
        // refuses them.
        EXPECT_EQ(ErrorNumberOf(WriteGameRecord(record)), ErrorNumber::DamagedRecord);
    }
    // Army is not checked: whoever shows a row works its view codes out again.
    GameRecord record = SampleRecord(1, 4, 3);
    record.History[2][4].Army = static_cast<ViewCode>(25);
    // Army 25 is read back as written, with no range check.
    EXPECT_EQ(CodeNumber(ReadWith(WriteGameRecord(record), 0, 0).History[2][4].Army), 25);
}

TEST(GameRecordRanges, OutOfRangeMessageNamesTheField) {
    GameRecord record = SampleRecord(1, 4, 3);
    record.History[2][13].Height = 25;
    try {
        ReadWith(WriteGameRecord(record), 0, 0);
        FAIL() << "no error";
    } catch (const VortanaError& e) {
        // The message names the row, the piece, the field, its value and the range, here 0 to 24
        // for Height.
        EXPECT_STREQ(e.what(), "The game record is damaged: row 2, piece 13 has Height 25, outside 0 to 24.");
    }
}

// ---- Detection and limits --------------------------------------------------------

TEST(GameRecordDetection, MarkersAreCaseSensitive) {
    const std::string text = WriteGameRecord(SampleRecord());
    // Detection needs both the begin and the end marker, in lowercase, anywhere in the text.
    EXPECT_TRUE(ContainsRecordMarkers(text));
    struct Case {
        std::string text;
        bool detected;
    };
    const std::vector<Case> cases = {
        {"", false},
        {"hello", false},
        {"beginvortgm,x\r\n", false},
        {"endvortgm\r\n", false},
        {"BEGINVORTGM\r\nendvortgm", false},
        {"beginvortgm endvortgm", true},
    };
    for (const Case& c : cases) EXPECT_EQ(ContainsRecordMarkers(c.text), c.detected) << c.text;
    try {
        // With only a begin marker, the reader throws RecordNotDetected rather than a
        // damaged-record error.
        ReadWith("beginvortgm,only the start\r\n", 0, 0);
        FAIL() << "no error";
    } catch (const RecordNotDetected& e) {
        EXPECT_STREQ(e.what(), "A Vortana game was not detected.");
        EXPECT_EQ(e.Number(), ErrorNumber::RecordNotDetected);
    }
}

TEST(GameRecordDetection, DamagedHeadersGiveDamagedRecordErrors) {
    // Each text holds both markers and so counts as a record, but its header or moves block is
    // broken.
    const std::vector<std::string> texts = {
        "beginvortgmendvortgm",
        "beginvortgm,name without end endvortgm",
        "beginvortgm,G\r\nendvortgm\r\n",
        "beginvortgm,G\r\nWvortpl,A,xx\r\nendvortgm\r\n",
        "beginvortgm,G\r\nWvortpl\r\nBvortpl,B,x\r\nendvortgm\r\n",
        "beginvortgm,G\r\nWvortpl,A no comma\r\nBvortpl,B,x\r\nendvortgm\r\n",
        "beginvortgm,G\r\nWvortpl,A,x\r\nBvortpl,B,x\r\naaaa\r\nendvortgm is not alone\r\n",
        "beginvortgm,endvortgm\r\nWvortpl,A,x\r\nBvortpl,B,x",
    };
    for (const std::string& t : texts) {
        try {
            ReadWith(t, 0, 0);
            ADD_FAILURE() << "read without error: " << t;
        } catch (const VortanaError& e) {
            EXPECT_EQ(e.Number(), ErrorNumber::DamagedRecord) << t;
            // Every damaged-record message starts with the same words.
            EXPECT_EQ(std::string(e.what()).rfind("The game record is damaged: ", 0), 0u) << e.what();
        }
    }
}

TEST(GameRecordLimits, OversizedTextAndTooManyRowsAreRefused) {
    std::string huge = WriteGameRecord(SampleRecord());
    // Padding past MaxRecordBytes must make the reader refuse before parsing.
    huge += std::string(MaxRecordBytes, 'x');
    EXPECT_EQ(ErrorNumberOf(huge), ErrorNumber::LimitExceeded);

    GameRecord record = SampleRecord(1, 4, 1);
    // One row more than MaxHistoryRows, which the writer refuses.
    record.History = SampleHistory(MaxHistoryRows + 1, 5u);
    try {
        WriteGameRecord(record);
        ADD_FAILURE() << "written";
    } catch (const VortanaError& e) {
        EXPECT_EQ(e.Number(), ErrorNumber::LimitExceeded);
    }

    // The same history encoded by hand still fits the size limit.
    std::string text = "beginvortgm,G\r\nWvortpl,A,abcdefg\r\nBvortpl,B,abcdefg\r\n";
    for (const std::string& line : EncodeHistory(record.History, "G")) text += line + "\r\n";
    text += "endvortgm\r\nendvortcomments\r\n";
    // The hand-built text is under the byte limit, so its refusal comes from counting rows.
    ASSERT_LT(text.size(), MaxRecordBytes);
    EXPECT_EQ(ErrorNumberOf(text), ErrorNumber::LimitExceeded);
}

TEST(GameRecordLimits, LongestHistoryRoundTrips) {
    GameRecord record = SampleRecord(1, 4, 1);
    record.History = SampleHistory(MaxHistoryRows, 6u);
    const GameRecord read = ReadWith(WriteGameRecord(record), 0, 0);
    EXPECT_EQ(LastRow(read.History), MaxHistoryRows);
    // The header check letters took the place of the last row's view codes there.
    PositionArray expected = record.History;
    // Reading back sets the Army of the HeaderCheckPieces in the last row to ViewCode::None,
    // because the header check letters were written in their place.
    for (const int p : HeaderCheckPieces) expected.back()[p].Army = ViewCode::None;
    EXPECT_TRUE(read.History == expected);
}

// ---- Writer refusals --------------------------------------------------------------

TEST(GameRecordWriter, RefusesWhatCouldNotBeReadBack) {
    struct Case {
        const char* label;
        // Each case breaks one thing in a valid three-row e-mail sample. The writer must refuse
        // with InvalidArgument before producing text.
        void (*change)(GameRecord&);
    };
    const std::vector<Case> cases = {
        {"comma in White name", [](GameRecord& r) { r.WhiteName = "A,B"; }},
        {"comma in Black name", [](GameRecord& r) { r.BlackName = "A,B"; }},
        {"line break in game name", [](GameRecord& r) { r.GameName = "A\r\nB"; }},
        {"line feed in player name", [](GameRecord& r) { r.BlackName = "A\nB"; }},
        {"unknown game type", [](GameRecord& r) { r.Type = static_cast<GameType>(3); }},
        {"no position", [](GameRecord& r) { r.History = EmptyPositionArray(); }},
        {"height beyond a letter", [](GameRecord& r) { r.History[1][2].Height = 26; }},
        {"negative square", [](GameRecord& r) { r.History[2][2].Square = -1; }},
        {"weapon pushed past z by the offset", [](GameRecord& r) { r.History[1][8].Weapon = static_cast<Face>(25); }},
        {"first White Blue not blue", [](GameRecord& r) { r.History[1][7].Weapon = Face::Blank; }},
        {"first White Blue red", [](GameRecord& r) { r.History[1][7].Weapon = Face::Red; }},
        {"no room for the game type", [](GameRecord& r) { r.History = SampleHistory(3, 5u, 4); }},
        {"begin marker in the game name", [](GameRecord& r) { r.GameName = "My beginvortgm game"; }},
        {"end marker in a player name", [](GameRecord& r) { r.WhiteName = "EndVortGm"; }},
        {"comments marker in a player name", [](GameRecord& r) { r.BlackName = "xendvortcomments"; }},
        {"player marker in a player name", [](GameRecord& r) { r.BlackName = "Bvortpl"; }},
        {"a phase before the game is set up", [](GameRecord& r) { r.Phase = GamePhase::NotSetUp; }},
        {"no room for the type of a review",
         [](GameRecord& r) {
             r.Type = GameType::Review;
             // A review with no unchanged piece still needs a carrier for its type.
             r.History = SampleHistory(3, 5u, 0);
         }},
    };
    for (const Case& c : cases) {
        GameRecord record = SampleRecord(1, 4, 3);
        c.change(record);
        try {
            WriteGameRecord(record);
            ADD_FAILURE() << c.label << ": written";
        } catch (const VortanaError& e) {
            EXPECT_EQ(e.Number(), ErrorNumber::InvalidArgument) << c.label;
        }
    }
    // Written as they are, the Weapons of a review and of the example need
    // no calibration, and the example's type is its name.
    for (const std::string& name : {std::string("Review"), std::string(ExampleGameName)}) {
        GameRecord review = SampleRecord(2, 9, 3);
        review.GameName = name;
        // Only the example may have a last row without unchanged pieces, since its type comes from
        // its name.
        if (name == ExampleGameName) review.History = SampleHistory(3, 5u, 0);
        // The same Red on piece 7 that the writer refuses for an e-mail game is written and read
        // back here.
        review.History[1][7].Weapon = Face::Red;
        ExpectSameRecord(review, ReadWith(WriteGameRecord(review), 0, 0));
    }
    // A comma in the game name is harmless: the name runs to the line end.
    GameRecord record = SampleRecord();
    record.GameName = "Me, you";
    // The game name runs to the end of the line, so its comma reads back as part of it.
    EXPECT_EQ(ReadWith(WriteGameRecord(record), 0, 0).GameName, "Me, you");
}

}  // namespace
}  // namespace vortana
