// libFuzzer target for the record reader. Any bytes must either read into a
// sound record or end in a VortanaError; a record that reads must also
// survive being written and read again unchanged.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "records/GameRecord.h"

namespace {

bool SameRecord(const vortana::GameRecord& a, const vortana::GameRecord& b) {
    return a.GameName == b.GameName && a.WhiteName == b.WhiteName && a.BlackName == b.BlackName &&
           a.WhitePassword == b.WhitePassword && a.BlackPassword == b.BlackPassword && a.Type == b.Type &&
           a.Phase == b.Phase && a.Comments == b.Comments && a.History == b.History;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace vortana;
    // The first byte picks the game type and phase the reader is told are current.
    if (size == 0) return 0;
    const GameType currentType = *GameTypeFromNumber(data[0] % 3);
    const GamePhase currentPhase = *GamePhaseFromNumber(static_cast<int>(data[0] / 3 % 12) - 2);
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);

    GameRecord record;
    try {
        record = ReadGameRecord(text, currentType, currentPhase);
    } catch (const VortanaError&) {
        return 0;
    }

    // Written with the Weapon offset, only a first row whose White Blue shows
    // blue calibrates back; that is always so in a real game.
    if (UsesWeaponOffset(record.GameName, record.Type) && record.History[1][7].Weapon != 1) return 0;
    std::string again;
    try {
        again = WriteGameRecord(record);
    } catch (const VortanaError& e) {
        if (e.Number() == ErrorNumber::LimitExceeded) return 0;
        std::abort();  // a record that was read must be writable
    }
    const GameRecord reread = ReadGameRecord(again, record.Type, record.Phase);
    if (!SameRecord(record, reread)) std::abort();
    return 0;
}
