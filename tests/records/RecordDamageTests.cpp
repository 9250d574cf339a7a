// Whatever the bytes, the reader either returns a record whose history is in
// range or throws a VortanaError; it never crashes or reads out of bounds
// (the sanitizer build and the fuzz target check the latter).

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "engine/VortanaEngine.h"
#include "records/GameRecord.h"
#include "tests/records/RecordSamples.h"

namespace vortana {
namespace {

using testing::ExpectSameRecord;
using testing::ReadWith;
using testing::SampleRecord;

// Reads `text`; fails the test on any outcome other than a sound record or
// one of the reader's errors. Returns true when it read.
bool ReadsOrRefuses(std::string_view text) {
    try {
        const GameRecord r = ReadWith(text, 1, 4);
        EXPECT_GE(LastRow(r.History), 1);
        EXPECT_EQ(r.History[0], Position{});
        for (std::size_t row = 1; row < r.History.size(); ++row) {
            for (int p = 1; p <= PieceCount; ++p) {
                const PieceRecord& rec = r.History[row][p];
                EXPECT_TRUE(rec.Square >= 0 && rec.Square <= 16 && rec.Height >= 0 && rec.Height <= 24 &&
                            rec.Prisoner >= 1 && rec.Prisoner <= 25 && IsKnownFace(rec.Weapon) && rec.MoveType >= 1 &&
                            rec.MoveType <= 13 && rec.Revealed >= 0 && rec.Revealed <= 1);
            }
        }
        // What reads can be written and reads back the same (a first row whose
        // White Blue shows blue is needed to calibrate the Weapon offset).
        if (!UsesWeaponOffset(r.GameName, r.Type) || r.History[1][7].Weapon == Face::Blue) {
            const GameRecord again = ReadGameRecord(WriteGameRecord(r), r.Type, r.Phase);
            ExpectSameRecord(r, again);
        }
        return true;
    } catch (const VortanaError& e) {
        const int n = e.Number();
        EXPECT_TRUE(n == ErrorNumber::DamagedRecord || n == ErrorNumber::RecordNotDetected ||
                    n == ErrorNumber::LimitExceeded)
            << n << " " << e.what();
        return false;
    }
}

TEST(RecordDamage, EveryPrefixOfARecord) {
    const std::string text = WriteGameRecord(SampleRecord(1, 4, 2));
    int read = 0;
    for (std::size_t length = 0; length <= text.size(); ++length) {
        if (ReadsOrRefuses(std::string_view(text).substr(0, length))) ++read;
    }
    // Only prefixes that keep the whole moves block read.
    EXPECT_GT(read, 0);
    EXPECT_FALSE(ReadsOrRefuses(std::string_view(text).substr(0, text.size() / 2)));
}

TEST(RecordDamage, EverySuffixOfARecord) {
    const std::string text = WriteGameRecord(SampleRecord(1, 4, 2));
    const std::size_t begin = text.find("beginvortgm");
    ASSERT_NE(begin, std::string::npos);
    // Whatever stands before the opening marker may go; once the marker is
    // cut, nothing is a record any more.
    for (std::size_t start = 0; start <= text.size(); ++start)
        EXPECT_EQ(ReadsOrRefuses(std::string_view(text).substr(start)), start <= begin) << start;
}

TEST(RecordDamage, RandomByteFlips) {
    const std::string text = WriteGameRecord(SampleRecord(0, 6, 3));
    std::mt19937 gen(20240611u);
    std::uniform_int_distribution<std::size_t> where(0, text.size() - 1);
    std::uniform_int_distribution<int> byte(0, 255);
    std::uniform_int_distribution<int> count(1, 8);
    int read = 0;
    for (int trial = 0; trial < 3000; ++trial) {
        std::string damaged = text;
        const int flips = count(gen);
        for (int i = 0; i < flips; ++i) damaged[where(gen)] = static_cast<char>(byte(gen));
        if (ReadsOrRefuses(damaged)) ++read;
    }
    EXPECT_GT(read, 0);  // most single letter changes still read, as the record has no checksum
}

TEST(RecordDamage, GarbageAroundMarkers) {
    const std::vector<std::string> texts = {
        "beginvortgmendvortgm",
        "endvortgm beginvortgm",
        "beginvortgm,\r\n\r\n\r\nendvortgm",
        "beginvortgm,\rWvortpl,\rBvortpl,\rendvortgm",
        "beginvortgm,x\nWvortpl,a,b\nBvortpl,c,d\nendvortgm\n",
        "beginvortgm,x\r\nWvortpl,,\r\nBvortpl,,\r\n" + std::string(42, 'a') + "\r\nendvortgm",
        std::string("beginvortgm,\0\r\nWvortpl,\0,\0\r\nBvortpl,\0,\0\r\nendvortgm", 45),
        "beginvortgm,x\r\nWVORTPL,a,b\r\nBVORTPL,c,d\r\n" + std::string(100000, 'q') + "\r\nendvortgm\r\n",
        "beginvortgm,x\r\nWvortpl,a,b\r\nBvortpl,c,d\r\n" + std::string(50000, '\n') + "endvortgm",
    };
    // None of them holds a single move line: each is refused.
    for (const std::string& t : texts) EXPECT_FALSE(ReadsOrRefuses(t)) << t.substr(0, 60);
}

TEST(RecordDamage, ManyShortLinesHitTheRowLimitNotMemory) {
    std::string text = "beginvortgm,x\r\nWvortpl,a,b\r\nBvortpl,c,d\r\n";
    for (int i = 0; i < 4 * MaxHistoryRows + 10; ++i) text += "a\r\n";
    text += "endvortgm\r\n";
    try {
        ReadWith(text, 0, 0);
        FAIL() << "read";
    } catch (const VortanaError& e) {
        EXPECT_EQ(e.Number(), ErrorNumber::LimitExceeded);
    }
}

}  // namespace
}  // namespace vortana
