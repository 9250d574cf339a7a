#pragma once
// Record files as the program reads them: the text of a record file, the
// files a drop opens, the name the Save dialog offers.

#include <cstdint>
#include <string>
#include <string_view>

namespace vortana {

namespace ErrorNumber {
constexpr int UnreadableFile = 1200;  // a file that exists but cannot be read
}  // namespace ErrorNumber

// Whether `path` names a game file the program opens when it is dropped on
// the window: ".vor" or ".txt", in any case.
bool IsGameFileName(const std::string& path);

// The file name the Save dialog proposes for a game (a name that may come
// from anybody's record): the name with ".vor", every character a file name
// cannot hold or that would lead out of the folder the dialog shows (path
// separators, a leading dot) replaced by "_". A name of nothing usable gives
// "game.vor".
std::string SuggestedFileName(const std::string& gameName);

// Largest record file the program reads (far above any real game).
constexpr std::uintmax_t MaxRecordFileBytes = 8u * 1024u * 1024u;
// The text of a record file's bytes as the program reads it: every line
// (ended by CR LF, CR or LF) followed by CR LF.
std::string RecordTextOfBytes(std::string_view raw);
// Reads a text file line by line (a line ends at CR LF, CR or LF) and returns
// the lines each followed by CR LF. Throws VortanaError for an unreadable or
// oversized file.
std::string ReadRecordFile(const std::string& path);

}  // namespace vortana
