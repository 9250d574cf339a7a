#pragma once
// Every text the tool reads passes through here, so that no input, however
// large, can make it hold more than a few megabytes.

#include <cstddef>
#include <istream>
#include <streambuf>
#include <string>
#include <string_view>
#include <utility>

namespace vortana::cli {

// Largest text accepted on stdin or from a file for positions and records.
// A record of the longest history the engine keeps is well below this.
constexpr std::size_t MaxInputBytes = 8u * 1024u * 1024u;
// JSON spells a history out at about three times the size of its record, and
// a text at up to six times (a control character as "\u00XX"): what record
// decode writes for the largest record, record encode takes. It is read as
// it comes, never held whole.
constexpr std::size_t MaxJsonBytes = 6u * 8u * 1024u * 1024u + 1024u * 1024u;

// `text` with every byte a terminal could take as a command written out as an
// escape instead: C0 and C1 control characters and DEL as \xNN or \u00NN,
// bytes that are not UTF-8 as \xNN. Everything a message quotes from the
// input passes through here before it is printed.
std::string PrintableText(std::string_view text);

// Reads the whole stream; throws VortanaError when it holds more than `limit`
// bytes or cannot be read. `what` names the input in messages.
std::string ReadCapped(std::istream& in, const std::string& what, std::size_t limit = MaxInputBytes);

// Reads a file, or stdin when `path` is "-".
std::string ReadFileOrStdin(const std::string& path, std::size_t limit = MaxInputBytes);

// A record file, or stdin when `path` is "-", as the program reads a record
// file (every line ended by CR LF). Throws VortanaError(UnreadableFile) for a
// file that cannot be read, and LimitExceeded above the program's limit.
std::string ReadRecordInput(const std::string& path);

// The error thrown for an input above its limit.
[[noreturn]] void ThrowTooLarge(const std::string& what, std::size_t limit);

// A stream buffer that passes on the bytes of another one, for parsers that
// read as they go, and throws VortanaError (from the read, so the parser
// stops at once) when the source holds more than `limit` bytes.
class CappedStreamBuf : public std::streambuf {
public:
    CappedStreamBuf(std::streambuf* source, std::size_t limit, std::string what)
        : source_(source), left_(limit), limit_(limit), what_(std::move(what)) {}

protected:
    int_type underflow() override;

private:
    std::streambuf* source_;
    std::size_t left_;
    std::size_t limit_;
    std::string what_;
    char buffer_[65536];
};

}  // namespace vortana::cli
