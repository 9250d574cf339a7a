#pragma once
// Games the computer played against itself, written as record files that
// the program and `vortana-cli check` can open.

#include <string>

#include "ai/SelfPlay.h"

namespace vortana::cli {

// Writes `game` to `base` + ".vor" (or, when a row is too broken for a
// record, its raw fields to `base` + ".txt"), with `names` as the players'
// names and `comments` as the comments; returns the full file name.
std::string WriteGameFile(const SelfPlayGame& game, const std::string& base, const std::string& gameName,
                          const std::string& whiteName, const std::string& blackName, const std::string& comments);

// A failed self-play game, where it can be replayed.
std::string WriteFailedGame(const SelfPlayGame& game, const std::string& base);

}  // namespace vortana::cli
