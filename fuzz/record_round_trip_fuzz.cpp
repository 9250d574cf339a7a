// A round trip through the tool: a game built from the fuzzer's bytes (names,
// stored passwords, type, phase, comments and up to eight rows of values in
// their record ranges) is printed as record JSON, read back by record encode's
// parser, written as a record and read by record decode; it must come back as
// the same game, or be refused by the writer.

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "fuzz/FuzzChecks.h"

namespace {

using namespace vortana;

std::string Text(FuzzedDataProvider& in, std::size_t most, bool playerName) {
    std::string text = in.ConsumeRandomLengthString(most);
    std::erase_if(text, [playerName](char c) { return c == '\r' || c == '\n' || (playerName && c == ','); });
    return text;
}

std::string StoredPassword(FuzzedDataProvider& in) {
    std::string text = in.ConsumeRandomLengthString(16);
    for (char& c : text) c = static_cast<char>('a' + static_cast<unsigned char>(c) % 26);
    return text;
}

GameRecord MakeRecord(FuzzedDataProvider& in) {
    GameRecord record;
    record.GameName = in.ConsumeIntegralInRange(0, 15) == 0 ? std::string(ExampleGameName) : Text(in, 40, false);
    record.WhiteName = Text(in, 20, true);
    record.BlackName = Text(in, 20, true);
    record.WhitePassword = StoredPassword(in);
    record.BlackPassword = StoredPassword(in);
    record.Type = *GameTypeFromNumber(in.ConsumeIntegralInRange(0, 2));
    record.Phase = *GamePhaseFromNumber(in.ConsumeIntegralInRange(-2, 9));
    record.Comments = in.ConsumeRandomLengthString(80);
    const int rows = in.ConsumeIntegralInRange(1, 8);
    for (int r = 1; r <= rows; ++r) {
        Position row;
        for (int p = 1; p <= PieceCount; ++p) {
            for (int f = 0; f < cli::FieldsPerPiece; ++f) {
                const cli::FieldRange range = cli::RecordLimits[static_cast<std::size_t>(f)];
                SetFieldNumber(row[p], f, static_cast<std::int16_t>(in.ConsumeIntegralInRange(range.Min, range.Max)));
            }
        }
        record.History.push_back(row);
    }
    return record;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider in(data, size);
    const GameRecord made = MakeRecord(in);
    const std::string json = fuzz::DecodeJson(made);
    std::istringstream jsonIn(json);
    GameRecord record;
    try {
        record = cli::ParseRecordJson(jsonIn);
    } catch (const VortanaError& e) {
        // The one thing made here that JSON input may not hold: a phase
        // before the game is set up, which no record carries.
        const std::string message = e.what();
        fuzz::Expect(made.Phase < GamePhase::NewGame && message.find("gamePhase") != std::string::npos,
                     "record encode refuses a sound game: " + message);
        return 0;
    }
    fuzz::Expect(fuzz::DecodeJson(record) == json, "record JSON read back as another game");
    fuzz::CheckEncodeDecode(record);
    return 0;
}
