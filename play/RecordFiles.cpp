#include "play/RecordFiles.h"

#include <filesystem>
#include <fstream>
#include <system_error>

#include "engine/Errors.h"

namespace vortana {

std::string CommandLineFileName(const std::string& commandLine) {
    if (commandLine.find('"') == std::string::npos) return commandLine;
    if (commandLine.size() < 2) return std::string();
    return commandLine.substr(1, commandLine.size() - 2);
}

std::string ReadRecordFile(const std::string& path) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error) throw VortanaError(ErrorNumber::UnreadableFile, "The file could not be read: " + path);
    if (size > MaxRecordFileBytes)
        throw VortanaError(ErrorNumber::LimitExceeded, "The file is too large to hold a game: " + path);
    std::ifstream file(path, std::ios::binary);
    if (!file) throw VortanaError(ErrorNumber::UnreadableFile, "The file could not be read: " + path);
    std::string raw(static_cast<std::size_t>(size), '\0');
    file.read(raw.data(), static_cast<std::streamsize>(raw.size()));
    raw.resize(static_cast<std::size_t>(file.gcount()));

    std::string text;
    text.reserve(raw.size() + raw.size() / 16 + 2);
    std::size_t start = 0;
    for (std::size_t i = 0; i < raw.size(); ++i) {
        const char c = raw[i];
        if (c != '\r' && c != '\n') continue;
        text.append(raw, start, i - start);
        text += "\r\n";
        if (c == '\r' && i + 1 < raw.size() && raw[i + 1] == '\n') ++i;
        start = i + 1;
    }
    if (start < raw.size()) {
        text.append(raw, start, raw.size() - start);
        text += "\r\n";
    }
    return text;
}

}  // namespace vortana
