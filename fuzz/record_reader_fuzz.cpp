// The record reader on any bytes. Whatever it reads is a sound record: one the
// writer writes and the reader reads back unchanged, or one the writer
// refuses for a reason it documents (records of older writers).

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/FuzzChecks.h"

namespace {

using namespace vortana;

// What a record read from elsewhere may hold that the writer refuses: a last
// row without room for the game type, Weapons written as they are (by an
// older writer), a name holding a record marker (never typed since), a phase
// the reader was told because the record carries none.
bool WriterRefuses(const GameRecord& record) {
    const bool noRoomForType = record.GameName != ExampleGameName && fuzz::UnchangedInLastRow(record) < 5;
    const bool uncalibrated =
        UsesWeaponOffset(record.GameName, record.Type) && record.History[1][7].Weapon != Face::Blue;
    const bool marker =
        RecordMarkerIn(record.GameName) || RecordMarkerIn(record.WhiteName) || RecordMarkerIn(record.BlackName);
    return noRoomForType || uncalibrated || marker || record.Phase < GamePhase::NewGame;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The first byte picks the game type and phase the reader is told are current.
    if (size == 0) return 0;
    const GameType currentType = *GameTypeFromNumber(data[0] % 3);
    const GamePhase currentPhase = *GamePhaseFromNumber(static_cast<int>(data[0] / 3 % 12) - 2);
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);

    GameRecord record;
    try {
        record = ReadGameRecord(text, currentType, currentPhase);
    } catch (const VortanaError& e) {
        fuzz::Expect(e.Number() == ErrorNumber::DamagedRecord || e.Number() == ErrorNumber::RecordNotDetected ||
                         e.Number() == ErrorNumber::LimitExceeded,
                     "the reader fails with an unexpected error");
        return 0;
    }
    fuzz::Expect(LastRow(record.History) >= 1, "a record read without a position");

    std::string again;
    try {
        again = WriteGameRecord(record);
    } catch (const VortanaError& e) {
        if (e.Number() == ErrorNumber::LimitExceeded) return 0;
        fuzz::Expect(WriterRefuses(record), std::string("the writer refuses a sound record: ") + e.what());
        return 0;
    }
    fuzz::Expect(!WriterRefuses(record), "the writer wrote a record it cannot read back");
    const GameRecord reread = ReadGameRecord(again, record.Type, record.Phase);
    GameRecord expected = record;
    if (record.GameName != ExampleGameName) {
        // The header check letters the writer put in these view codes read back as none.
        for (const int p : HeaderCheckPieces) expected.History.back()[p].Army = ViewCode::None;
    }
    fuzz::Expect(fuzz::SameRecord(expected, reread), "a record read, written and read again changed");
    return 0;
}
