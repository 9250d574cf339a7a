/*
 * Replaces a file's whole contents through a temporary file. FindTarget follows symbolic links by
 * hand to the real target and records its permission bits, WriteFileSafely creates a new side file
 * in that folder, WriteAll fills it, and rename puts it over the target in one step. Every failure
 * comes back as a sentence ending in a full stop.
 */
#include "play/FileWriting.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <random>

namespace vortana {

namespace {

namespace fs = std::filesystem;

std::string Reason(int error) { return std::string(std::strerror(error)) + "."; }

// Where a write to `path` lands: the file at the end of its symbolic links.
struct WriteTarget {
    fs::path Path;
    bool Exists = false;
    mode_t Mode = 0600;
};

// A missing file is a valid target (Exists stays false, Mode 0600); any other lstat error is
// returned. A relative link is resolved from the link's own folder: a link /a/r pointing to ../b/r
// leads to /a/../b/r.
std::optional<std::string> FindTarget(const fs::path& path, WriteTarget& target) {
    fs::path at = path;
    // As many links as the system itself follows before it gives up.
    for (int links = 0; links < 40; ++links) {
        struct stat info {};
        if (lstat(at.c_str(), &info) != 0) {
            if (errno != ENOENT) return Reason(errno);
            target.Path = at;
            return std::nullopt;
        }
        if (S_ISLNK(info.st_mode)) {
            std::error_code error;
            const fs::path next = fs::read_symlink(at, error);
            if (error) return error.message() + ".";
            at = next.is_absolute() ? next : at.parent_path() / next;
            continue;
        }
        if (S_ISDIR(info.st_mode)) return std::string("It is a folder.");
        target.Path = at;
        target.Exists = true;
        target.Mode = info.st_mode & 07777;
        return std::nullopt;
    }
    return Reason(ELOOP);
}

// Retries after a signal interruption and continues after short writes; a write that returns 0
// counts as a failure, so the loop cannot spin.
bool WriteAll(int fd, std::string_view text) {
    while (!text.empty()) {
        const ssize_t written = ::write(fd, text.data(), text.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        text.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

}  // namespace

std::optional<std::string> WriteFileSafely(const std::string& path, std::string_view text) {
    if (fs::path(path).filename().empty()) return std::string("No file name was given.");
    WriteTarget target;
    if (std::optional<std::string> refused = FindTarget(path, target)) return refused;

    // A file of a name nobody else uses, beside the target: never an existing file.
    std::random_device seed;
    std::mt19937_64 names(seed());
    fs::path part;
    int fd = -1;
    // O_EXCL makes open fail instead of reusing a name that already exists; a clash tries another
    // random name, up to 16 times, and any other error ends the attempt at once.
    for (int attempt = 0; attempt < 16 && fd < 0; ++attempt) {
        part = target.Path.parent_path() /
               (target.Path.filename().string() + "." + std::to_string(names() % 1000000007u) + ".part");
        fd = ::open(part.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd < 0 && errno != EEXIST) return Reason(errno);
    }
    if (fd < 0) return std::string("No temporary file could be made beside it.");

    int error = 0;
    // The mode is set with fchmod because the mode passed to open is reduced by the umask.
    if (!WriteAll(fd, text) || ::fchmod(fd, target.Mode) != 0 || ::fsync(fd) != 0) error = errno;
    if (::close(fd) != 0 && error == 0) error = errno;
    if (error == 0 && ::rename(part.c_str(), target.Path.c_str()) != 0) error = errno;
    if (error != 0) {
        ::unlink(part.c_str());
        return Reason(error);
    }
    return std::nullopt;
}

}  // namespace vortana
