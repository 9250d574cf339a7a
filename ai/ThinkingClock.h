#pragma once
// The time the calling thread has spent on a core, in milliseconds: what a
// choice costs, whatever else the machine is busy with. Where the system
// has no such clock, the process's processor time stands in.

#include <ctime>

namespace vortana {

inline double ThreadCpuMilliseconds() {
#if defined(CLOCK_THREAD_CPUTIME_ID)
    timespec now{};
    if (clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now) == 0)
        return static_cast<double>(now.tv_sec) * 1000.0 + static_cast<double>(now.tv_nsec) / 1.0e6;
#endif
    return static_cast<double>(std::clock()) * 1000.0 / CLOCKS_PER_SEC;
}

}  // namespace vortana
