#pragma once
// Record files as the program reads them: the file named on the command
// line, and the text of a record file.

#include <cstdint>
#include <string>

namespace vortana {

namespace ErrorNumber {
constexpr int UnreadableFile = 1200;  // a file that exists but cannot be read
}  // namespace ErrorNumber

// The record file named on the command line: the whole line is one name; a
// line holding a double quote anywhere loses its first and last characters.
std::string CommandLineFileName(const std::string& commandLine);

// Largest record file the program reads (far above any real game).
constexpr std::uintmax_t MaxRecordFileBytes = 8u * 1024u * 1024u;
// Reads a text file line by line (a line ends at CR LF, CR or LF) and returns
// the lines each followed by CR LF. Throws VortanaError for an unreadable or
// oversized file.
std::string ReadRecordFile(const std::string& path);

}  // namespace vortana
