#pragma once
// What the fuzz targets hold every input to. A broken promise ends the run
// with abort(), which libFuzzer reports together with the input.

#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <string_view>

#include "cli/Commands.h"
#include "cli/PositionIO.h"
#include "cli/RecordJson.h"
#include "engine/VortanaEngine.h"
#include "records/GameRecord.h"

namespace vortana::fuzz {

[[noreturn]] inline void Broken(const std::string& what) {
    std::fprintf(stderr, "broken promise: %s\n", what.c_str());
    std::abort();
}

inline void Expect(bool holds, const std::string& what) {
    if (!holds) Broken(what);
}

inline bool SameRecord(const GameRecord& a, const GameRecord& b) {
    return a.GameName == b.GameName && a.WhiteName == b.WhiteName && a.BlackName == b.BlackName &&
           a.WhitePassword == b.WhitePassword && a.BlackPassword == b.BlackPassword && a.Type == b.Type &&
           a.Phase == b.Phase && a.Comments == b.Comments && a.History == b.History;
}

// Pieces of the last row a half-move left alone: the room the writer has for
// the game type (the fifth) and phase (the seventh).
inline int UnchangedInLastRow(const GameRecord& record) {
    int unchanged = 0;
    for (int p = 1; p <= PieceCount; ++p) unchanged += record.History.back()[p].MoveType >= MoveUnchanged ? 1 : 0;
    return unchanged;
}

// The game a reader that knows nothing of it (a computer game not yet
// begun, as `record decode` reads) gets back from the text written for
// `record`.
inline GameRecord AsReadBackByDecode(GameRecord record) {
    for (int p = 1; p <= PieceCount; ++p) {
        if (record.History.back()[p].MoveType > MoveUnchanged) record.History.back()[p].MoveType = MoveUnchanged;
    }
    if (record.GameName == ExampleGameName) {
        record.Type = GameType::Review;
        record.Phase = GamePhase::GameOver;
        return record;
    }
    // The header check letters stand in these view codes, and read back as none.
    for (const int p : HeaderCheckPieces) record.History.back()[p].Army = ViewCode::None;
    if (UnchangedInLastRow(record) < 7) {
        record.Phase = GamePhase::NewGame;  // not carried: the reader keeps its own
    }
    return record;
}

inline std::string DecodeJson(const GameRecord& record) {
    std::ostringstream json;
    cli::WriteRecordJson(json, record);
    return json.str();
}

// `record encode` then `record decode`: whatever the writer writes, the
// reader reads back as the same game; what decode prints, encode takes again
// as the same game and writes; every row decode prints, the position
// commands take.
inline void CheckEncodeDecode(const GameRecord& record) {
    std::string text;
    try {
        text = WriteGameRecord(record);
    } catch (const VortanaError& e) {
        Expect(e.Number() == ErrorNumber::InvalidArgument || e.Number() == ErrorNumber::LimitExceeded,
               "the writer fails with an unexpected error");
        return;  // refused, as it must be for what it could not read back
    }
    GameRecord decoded;
    try {
        decoded = ReadGameRecord(text, GameType::Computer, GamePhase::NewGame);
    } catch (const VortanaError& e) {
        Broken(std::string("the reader refuses what the writer wrote: ") + e.what());
    }
    Expect(SameRecord(decoded, AsReadBackByDecode(record)), "the game read back differs from the one written");

    const std::string json = DecodeJson(decoded);
    std::istringstream in(json);
    GameRecord again;
    try {
        again = cli::ParseRecordJson(in);
    } catch (const VortanaError& e) {
        Broken(std::string("record encode refuses what record decode printed: ") + e.what());
    }
    Expect(DecodeJson(again) == json, "record encode reads decode's output as another game");
    try {
        WriteGameRecord(again);
    } catch (const VortanaError& e) {
        Broken(std::string("the writer refuses what record decode printed: ") + e.what());
    }
    // The engine may find a made-up position impossible to move in (a stack
    // that would grow past 24 pieces), but its input must read.
    const std::string lastRow = cli::FormatPosition(decoded.History.back());
    try {
        cli::ParsePositions(lastRow, 1, 1);
    } catch (const VortanaError& e) {
        Broken(std::string("the position commands refuse a row record decode printed: ") + e.what());
    }
    try {
        std::ostringstream out;
        cli::RunResult(lastRow, out);
        cli::RunTenderResponses(lastRow, out);
        cli::RunGenerate(lastRow + "\n" + lastRow, 1, 24, 1, out);
    } catch (const VortanaError&) {}
}

}  // namespace vortana::fuzz
