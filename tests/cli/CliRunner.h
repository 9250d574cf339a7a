#pragma once
// Runs the real vortana-cli binary for the contract tests: arguments and
// stdin given, exit status, stdout and stderr captured.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace vortana::testing {

struct RunResult {
    int Status = -1;  // exit status when the tool exited
    bool Signaled = false;
    bool TimedOut = false;  // killed after the time allowed
    std::string Out;
    std::string Err;
    long MaxResidentKb = 0;  // the tool's peak memory
};

inline std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The tool under test: the one built beside the tests, or the one
// VORTANA_CLI_UNDER_TEST names (to run the contract against another build).
inline const char* CliUnderTest() {
    const char* other = std::getenv("VORTANA_CLI_UNDER_TEST");
    return other != nullptr && *other != '\0' ? other : VORTANA_CLI;
}

// Runs vortana-cli with the arguments and stdin given; stdout and stderr are
// captured through files so that large outputs cannot block. A run that
// takes longer than `seconds` is killed (a tool that hangs fails its test
// instead of stopping the suite). With `shellSetup`, a shell runs those
// commands (limits, signal dispositions) and then becomes the tool.
inline RunResult RunCliAfter(const std::string& shellSetup, const std::vector<std::string>& args,
                             const std::string& input = "", int seconds = 120) {
    // CTest runs the tests of this program in parallel processes: the files
    // carry the process id so that no two runs share them.
    const std::string dir = ::testing::TempDir() + "cli_" + std::to_string(getpid());
    const std::string inPath = dir + "_in.txt";
    const std::string outPath = dir + "_out.txt";
    const std::string errPath = dir + "_err.txt";
    std::ofstream(inPath, std::ios::binary) << input;

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, inPath.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    std::vector<std::string> all{CliUnderTest()};
    all.insert(all.end(), args.begin(), args.end());
    if (!shellSetup.empty()) all.insert(all.begin(), {"/bin/sh", "-c", shellSetup + " && exec \"$0\" \"$@\""});
    std::vector<char*> argv;
    for (auto& a : all) argv.push_back(a.data());
    argv.push_back(nullptr);

    RunResult result;
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, all.front().c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        ADD_FAILURE() << "cannot start " << CliUnderTest();
        return result;
    }
    int status = 0;
    rusage usage{};
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (wait4(pid, &status, WNOHANG, &usage) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            kill(pid, SIGKILL);
            wait4(pid, &status, 0, &usage);
            result.TimedOut = true;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    result.Signaled = WIFSIGNALED(status);
    result.Status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    result.Out = ReadAll(outPath);
    result.Err = ReadAll(errPath);
    result.MaxResidentKb = usage.ru_maxrss;
    return result;
}

// RunCliAfter without a shell; with a memory limit, a shell sets it (the
// data segment: every heap and private mapping of the tool).
inline RunResult RunCli(const std::vector<std::string>& args, const std::string& input = "", int seconds = 120,
                        long dataKilobytes = 0) {
    return RunCliAfter(dataKilobytes > 0 ? "ulimit -d " + std::to_string(dataKilobytes) : std::string(), args, input,
                       seconds);
}

}  // namespace vortana::testing
