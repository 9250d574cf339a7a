#pragma once
// Games the computer played against itself, written as record files that
// the program and `vortana-cli check` can open.

#include <string>

#include "ai/SelfPlay.h"
#include "engine/Errors.h"

namespace vortana::cli {

// A game file that could not be written; no part of it was left behind.
class RecordNotWritten : public VortanaError {
public:
    explicit RecordNotWritten(const std::string& why) : VortanaError(ErrorNumber::InvalidArgument, why) {}
};

// Writes `game` to `base` + ".vor" (or, when a row is too broken for a
// record, its raw fields to `base` + ".txt"), with `names` as the players'
// names and `comments` as the comments, as WriteFileSafely writes a file;
// returns the full file name. Throws RecordNotWritten when it cannot.
std::string WriteGameFile(const SelfPlayGame& game, const std::string& base, const std::string& gameName,
                          const std::string& whiteName, const std::string& blackName, const std::string& comments);

// A failed self-play game, where it can be replayed.
std::string WriteFailedGame(const SelfPlayGame& game, const std::string& base);
// WriteFailedGame's words for a report: "the game is in FILE", or why it
// could not be written.
std::string KeepFailedGame(const SelfPlayGame& game, const std::string& base);

}  // namespace vortana::cli
