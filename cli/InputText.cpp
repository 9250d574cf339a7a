/*
 * Reads inputs into bounded strings and prints messages so a terminal cannot act on them.
 * ReadCapped reads a whole stream and refuses it once it passes a byte limit; ReadFileOrStdin and
 * ReadRecordInput pick the source from a path, with "-" meaning standard input. CappedStreamBuf
 * applies the same kind of limit to parsers that pull bytes as they go. Failures are VortanaError
 * values, and StatusOf maps their numbers onto two exit statuses. PrintableText escapes control
 * characters, and PrintRefusal writes each line of a message to standard error behind the tool's
 * prefix.
 */
#include "cli/InputText.h"

#include <algorithm>
#include <fstream>
#include <iostream>

#include "cli/Commands.h"
#include "engine/Errors.h"
#include "play/RecordFiles.h"
#include "records/RecordText.h"
#include "records/Utf8.h"

namespace vortana::cli {

std::string PrintableText(std::string_view text) {
    static constexpr char digits[] = "0123456789abcdef";
    const auto escape = [](std::string& out, const char* prefix, unsigned value) {
        out += prefix;
        out += digits[(value >> 4) & 0xFu];
        out += digits[value & 0xFu];
    };
    std::string out;
    out.reserve(text.size());
    // Advances by each character's Length, so a multi-byte UTF-8 character is copied whole.
    for (std::size_t pos = 0; pos < text.size();) {
        const utf8::Character c = utf8::CharacterAt(text, pos);
        if (!c.Valid || c.CodePoint < 0x20 || c.CodePoint == 0x7F) {
            escape(out, "\\x", static_cast<unsigned>(c.CodePoint));
        } else if (c.CodePoint >= 0x80 && c.CodePoint < 0xA0) {
            escape(out, "\\u00", static_cast<unsigned>(c.CodePoint));
        } else {
            out.append(text.substr(pos, c.Length));
        }
        pos += c.Length;
    }
    return out;
}

int StatusOf(const VortanaError& failure) {
    switch (failure.Number()) {
    case ErrorNumber::DamagedRecord:
    case ErrorNumber::LimitExceeded:
    case ErrorNumber::RecordNotDetected:
    case ErrorNumber::RecordIncomplete:
    case ErrorNumber::RecordsOfSeveralGames:
    case ErrorNumber::NewestRecordUnclear: return FailureStatus;
    default: return InputErrorStatus;
    }
}

void PrintRefusal(std::string_view message) {
    // Flushing standard output first keeps what was already printed ahead of the refusal when both
    // streams go to one terminal.
    std::cout.flush();
    // The program's own line breaks (CR, CR LF) become line ends; every other
    // control character of the message is written out.
    std::string lines;
    for (std::size_t i = 0; i < message.size(); ++i) {
        if (message[i] == '\r' || message[i] == '\n') {
            std::cerr << "vortana-cli: " << PrintableText(lines) << '\n';
            lines.clear();
            // CR LF counts as one break, and a lone CR or LF is one too; an empty message still
            // prints one prefixed empty line.
            if (message[i] == '\r' && i + 1 < message.size() && message[i + 1] == '\n') ++i;
        } else {
            lines += message[i];
        }
    }
    std::cerr << "vortana-cli: " << PrintableText(lines) << '\n';
}

std::string ReadRecordInput(const std::string& path) {
    if (path == "-") return RecordTextOfBytes(ReadCapped(std::cin, "standard input", MaxRecordFileBytes));
    return ReadRecordFile(path);
}

void ThrowTooLarge(const std::string& what, std::size_t limit) {
    throw VortanaError(ErrorNumber::LimitExceeded,
                       what + " is larger than " + std::to_string(limit) + " bytes; refused");
}

std::string ReadCapped(std::istream& in, const std::string& what, std::size_t limit) {
    std::string text;
    char buffer[65536];
    while (in) {
        in.read(buffer, sizeof buffer);
        const auto got = static_cast<std::size_t>(in.gcount());
        if (got == 0) break;
        // Checked before appending, so the string never grows past limit; an input of exactly
        // limit bytes is accepted.
        if (text.size() + got > limit) ThrowTooLarge(what, limit);
        text.append(buffer, got);
    }
    // Only bad() counts as a read failure: the eof and fail bits set by the last short read are
    // the normal end of input.
    if (in.bad()) throw VortanaError(ErrorNumber::InvalidArgument, "cannot read " + what);
    return text;
}

std::string ReadFileOrStdin(const std::string& path, std::size_t limit) {
    if (path == "-") return ReadCapped(std::cin, "standard input", limit);
    std::ifstream file(path, std::ios::binary);
    if (!file) throw VortanaError(ErrorNumber::InvalidArgument, "cannot open file '" + path + "'");
    return ReadCapped(file, "file '" + path + "'", limit);
}

CappedStreamBuf::int_type CappedStreamBuf::underflow() {
    if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
    // With the budget spent, one more byte is peeked without being consumed; if it exists, the
    // source is over the limit and VortanaError is thrown, so an input of exactly limit bytes ends
    // normally.
    if (left_ == 0) {
        if (!traits_type::eq_int_type(source_->sgetc(), traits_type::eof())) ThrowTooLarge(what_, limit_);
        return traits_type::eof();
    }
    // Each read is capped by what the limit still allows and by the buffer: with a limit of 100000
    // the reads are 65536 and then 34464 bytes, and then comes the peek.
    const std::streamsize got = source_->sgetn(buffer_, static_cast<std::streamsize>(std::min(left_, sizeof buffer_)));
    if (got <= 0) return traits_type::eof();
    left_ -= static_cast<std::size_t>(got);
    setg(buffer_, buffer_, buffer_ + got);
    return traits_type::to_int_type(buffer_[0]);
}

}  // namespace vortana::cli
