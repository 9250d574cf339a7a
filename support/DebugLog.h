#pragma once
// The assertion helper of the support classes and its debug log. The log is a
// text file in the current directory named after the program (e.g.
// "vortana.DBG"); the first write of a process replaces an earlier log.

#include <string>
#include <string_view>

namespace vortana {

// Base name of the running program without directory or extension.
std::string ExecutableBaseName();
// The log's file name: ExecutableBaseName() + ".DBG".
std::string DebugLogName();
// Appends one line to the debug log, opening (and emptying) it on first use.
void WriteDebugLine(std::string_view line);

// When `condition` is false: logs "BugAssert failed: " + message and stops
// the program. Reached only when a support class is used against its contract.
void BugAssert(bool condition, std::string_view message = {});

}  // namespace vortana
