/*
 * Reads game record files and normalises their text, judges dropped file names by extension, and
 * turns a game name into a file name to offer. ReadRecordFile checks the size before reading and
 * passes the bytes to RecordTextOfBytes. Its callers therefore get every line ended by CR LF,
 * whatever ending the file used.
 */
#include "play/RecordFiles.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "engine/Errors.h"

namespace vortana {

namespace {

[[noreturn]] void CannotRead(const std::string& path, const std::string& reason) {
    // The reason goes on a new CR line after the sentence naming the file.
    throw VortanaError(ErrorNumber::UnreadableFile, "The file " + path + " could not be read.\r" + reason);
}

std::string Lowercase(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

}  // namespace

bool IsGameFileName(const std::string& path) {
    // The extension is compared ignoring ASCII case, so "Game.VOR" matches.
    const std::string extension = Lowercase(std::filesystem::path(path).extension().string());
    return extension == ".vor" || extension == ".txt";
}

std::string SuggestedFileName(const std::string& gameName) {
    std::string name;
    for (const char c : gameName) {
        const auto byte = static_cast<unsigned char>(c);
        const bool unusable = byte < 32 || byte == 127 || std::strchr("/\\:*?\"<>|", c) != nullptr;
        name += unusable ? '_' : c;
    }
    while (!name.empty() && (name.front() == '.' || name.front() == ' ')) name.front() = '_';
    while (!name.empty() && (name.back() == '.' || name.back() == ' ')) name.pop_back();
    // By here "..x. " has become "_.x". A name left empty or holding only underscores becomes
    // "game".
    if (name.find_first_not_of('_') == std::string::npos) name = "game";
    return name + ".vor";
}

std::string ReadRecordFile(const std::string& path) {
    std::error_code error;
    // The size is taken first, so an oversized file is refused before any byte is read.
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error) CannotRead(path, error.message() + ".");
    if (size > MaxRecordFileBytes)
        throw VortanaError(ErrorNumber::LimitExceeded, "The file " + path + " is too large to hold a game.");
    std::ifstream file(path, std::ios::binary);
    if (!file) CannotRead(path, std::string(std::strerror(errno)) + ".");
    std::string raw(static_cast<std::size_t>(size), '\0');
    file.read(raw.data(), static_cast<std::streamsize>(raw.size()));
    // Trimmed to the bytes actually read, in case fewer arrived than the size reported.
    raw.resize(static_cast<std::size_t>(file.gcount()));

    return RecordTextOfBytes(raw);
}

std::string RecordTextOfBytes(std::string_view raw) {
    std::string text;
    // The reserve leaves room for the extra byte each bare CR or LF ending gains.
    text.reserve(raw.size() + raw.size() / 16 + 2);
    std::size_t start = 0;
    for (std::size_t i = 0; i < raw.size(); ++i) {
        const char c = raw[i];
        if (c != '\r' && c != '\n') continue;
        text.append(raw, start, i - start);
        text += "\r\n";
        // CR LF counts as one ending, so "a\r\nb\rc\n" gives "a\r\nb\r\nc\r\n".
        if (c == '\r' && i + 1 < raw.size() && raw[i + 1] == '\n') ++i;
        start = i + 1;
    }
    // A last line without an ending still gets CR LF. An empty input gives an empty text.
    if (start < raw.size()) {
        text.append(raw, start, raw.size() - start);
        text += "\r\n";
    }
    return text;
}

}  // namespace vortana
