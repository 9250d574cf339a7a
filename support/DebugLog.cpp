/*
 * Keeps one process-wide log record behind a mutex: the folder, the open file, whether opening was
 * tried, and the assertion notice. WriteDebugLine opens the file on the first write after a folder
 * is set. Until then, or when opening fails, lines go to standard error. BugAssert logs the
 * failure, shows the notice and ends the process.
 */
#include "support/DebugLog.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <mutex>
#include <system_error>

#include "support/ApplicationTitle.h"
#include "support/ErrorReport.h"

namespace vortana {

namespace {

struct DebugLogFile {
    std::mutex lock;
    std::string folder;
    std::ofstream file;
    bool opened = false;
    std::function<void(const std::string&)> notice;
};

DebugLogFile& LogFile() {
    static DebugLogFile log;
    return log;
}

}  // namespace

std::string ExecutableBaseName() {
    std::error_code error;
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
    // The running process's link resolves on Linux; when it cannot be read, or the name is empty,
    // the fallback base name is used.
    if (error || exe.stem().empty()) return "vortana";
    return exe.stem().string();
}

std::string DebugLogName() { return ExecutableBaseName() + ".DBG"; }

void SetDebugLogFolder(const std::string& folder) {
    DebugLogFile& log = LogFile();
    std::lock_guard<std::mutex> guard(log.lock);
    log.folder = folder;
}

std::string DebugLogPath() {
    DebugLogFile& log = LogFile();
    std::lock_guard<std::mutex> guard(log.lock);
    if (log.folder.empty()) return std::string();
    return (std::filesystem::path(log.folder) / DebugLogName()).string();
}

void WriteDebugLine(std::string_view line) {
    // The path is fetched before the lock is taken, because DebugLogPath locks the same
    // non-recursive mutex.
    const std::string path = DebugLogPath();
    DebugLogFile& log = LogFile();
    std::lock_guard<std::mutex> guard(log.lock);
    if (!log.opened && !path.empty()) {
        // The open is marked as tried before it happens, so a failed open is never retried and
        // every later line goes to standard error.
        log.opened = true;
        std::error_code ignored;
        std::filesystem::create_directories(log.folder, ignored);
        log.file.open(path, std::ios::out | std::ios::trunc | std::ios::binary);
    }
    if (!log.file.is_open()) {
        std::cerr << line << '\n';  // no folder, or none that takes a file: the line is not lost
        return;
    }
    log.file << line << '\n';
    log.file.flush();
}

void SetAssertionNotice(std::function<void(const std::string& notice)> notice) {
    DebugLogFile& log = LogFile();
    std::lock_guard<std::mutex> guard(log.lock);
    log.notice = std::move(notice);
}

std::string AssertionNotice(std::string_view message) {
    std::string text =
        std::string(ApplicationTitle) + " found an internal fault and must close:\r" + std::string(message) + "\r";
    const std::string path = DebugLogPath();
    if (!path.empty()) text += "The details are in " + path + ".\r";
    text += std::string("Please report the fault to: ") + ErrorReportAddress;
    return text;
}

void BugAssert(bool condition, std::string_view message) {
    if (condition) return;
    std::string line = "BugAssert failed: ";
    line += message;
    WriteDebugLine(line);
    std::function<void(const std::string&)> notice;
    {
        DebugLogFile& log = LogFile();
        std::lock_guard<std::mutex> guard(log.lock);
        // The notice is copied under the lock and called outside it, so the notice can itself log
        // or set a notice without deadlocking on the mutex.
        notice = log.notice;
    }
    if (notice) notice(AssertionNotice(line));
    std::exit(EXIT_FAILURE);
}

}  // namespace vortana
