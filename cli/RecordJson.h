#pragma once
// A game record as JSON: gameName, whiteName, blackName, whitePassword,
// blackPassword (stored forms), gameType, gamePhase, comments and history
// (rows 1..n, each an array of 24 arrays of 7 integers).

#include <istream>
#include <ostream>

#include "records/GameRecord.h"

namespace vortana::cli {

// Writes the record as one JSON object and a line end. The history is written
// row by row, so a long game never sits in memory as a JSON tree. Bytes of
// the texts that are not UTF-8 (names from single-byte records) are read as
// Latin-1, so they keep their character codes.
void WriteRecordJson(std::ostream& out, const GameRecord& record);

// Reads a record from JSON as the stream delivers it, checking its shape and
// every value; throws VortanaError with a plain description of the first
// problem, and never holds more than one history row as a JSON tree.
GameRecord ParseRecordJson(std::istream& in);

}  // namespace vortana::cli
