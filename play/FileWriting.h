#pragma once
// Files the program writes (records, a computer's games) replace what was
// there all at once, keep what the owner of a file chose for it, and make a
// new record its owner's alone: a record holds both passwords in a form
// either player can undo.

#include <optional>
#include <string>
#include <string_view>

namespace vortana {

// Replaces the file `path` with `text`, byte for byte: written beside it,
// flushed to the disk, then renamed over it, so that a failure or a crash
// half-way (a full disk, a folder that may not be written in) never destroys
// the file that was there and leaves no part of the new one behind. A
// symbolic link is written through: the file it leads to is replaced, and the
// link stays. A file replaced keeps its permission bits; a new file gets
// 0600, whatever the umask. Nothing on success; the system's reason on failure.
std::optional<std::string> WriteFileSafely(const std::string& path, std::string_view text);

}  // namespace vortana
