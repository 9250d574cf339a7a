#pragma once
// Runs the real vortana-cli binary for the contract tests: arguments and
// stdin given, exit status, stdout and stderr captured.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace vortana::testing {

struct RunResult {
    int Status = -1;  // exit status when the tool exited
    bool Signaled = false;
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

// Runs vortana-cli with the arguments and stdin given; stdout and stderr are
// captured through files so that large outputs cannot block.
inline RunResult RunCli(const std::vector<std::string>& args, const std::string& input = "") {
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
    std::vector<std::string> all{VORTANA_CLI};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (auto& a : all) argv.push_back(a.data());
    argv.push_back(nullptr);

    RunResult result;
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, VORTANA_CLI, &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        ADD_FAILURE() << "cannot start " << VORTANA_CLI;
        return result;
    }
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    result.Signaled = WIFSIGNALED(status);
    result.Status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    result.Out = ReadAll(outPath);
    result.Err = ReadAll(errPath);
    result.MaxResidentKb = usage.ru_maxrss;
    return result;
}

}  // namespace vortana::testing
