#pragma once
// The assertion helper of the support classes and its debug log. The log is a
// text file named after the program (e.g. "vortana.DBG") in the folder the
// program names for it, the user's data folder; never the current folder,
// which may be anything (a folder of game files, a read-only one). The first
// write of a process replaces an earlier log.

#include <functional>
#include <string>
#include <string_view>

namespace vortana {

// Base name of the running program without directory or extension.
std::string ExecutableBaseName();
// The log's file name: ExecutableBaseName() + ".DBG".
std::string DebugLogName();

// The folder the log is written to (created when needed). Until a folder is
// set, no log file is written: the lines go to the standard error stream.
void SetDebugLogFolder(const std::string& folder);
// The full path of the log, or empty when no folder is set.
std::string DebugLogPath();
// Appends one line to the debug log, opening (and emptying) it on first use.
void WriteDebugLine(std::string_view line);

// What a failed assertion tells the player before the program stops; the
// window sets one that shows a message box. It is given the whole notice.
void SetAssertionNotice(std::function<void(const std::string& notice)> notice);
// The notice of a failed assertion: what failed, where the log is and where
// to send it.
std::string AssertionNotice(std::string_view message);

// When `condition` is false: logs "BugAssert failed: " + message, tells the
// player (the notice set above) and stops the program. Reached only when a
// support class is used against its contract.
void BugAssert(bool condition, std::string_view message = {});

}  // namespace vortana
