#include "support/DebugLog.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <system_error>

namespace vortana {

namespace {

struct DebugLogFile {
    std::mutex lock;
    std::ofstream file;
    bool opened = false;
};

DebugLogFile& LogFile() {
    static DebugLogFile log;
    return log;
}

}  // namespace

std::string ExecutableBaseName() {
    std::error_code error;
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error || exe.stem().empty()) return "vortana";
    return exe.stem().string();
}

std::string DebugLogName() { return ExecutableBaseName() + ".DBG"; }

void WriteDebugLine(std::string_view line) {
    DebugLogFile& log = LogFile();
    std::lock_guard<std::mutex> guard(log.lock);
    if (!log.opened) {
        log.opened = true;
        log.file.open(DebugLogName(), std::ios::out | std::ios::trunc | std::ios::binary);
    }
    if (!log.file.is_open()) return;  // nowhere to write: the assertion still stops the program
    log.file << line << '\n';
    log.file.flush();
}

void BugAssert(bool condition, std::string_view message) {
    if (condition) return;
    std::string line = "BugAssert failed: ";
    line += message;
    WriteDebugLine(line);
    std::exit(EXIT_FAILURE);
}

}  // namespace vortana
