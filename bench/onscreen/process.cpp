/*
 * Starts children with posix_spawn, polls them without blocking and reads their memory figures
 * from /proc. A child has to be reaped once, by waitForExit or end; running only looks, so it can
 * be asked repeatedly before that.
 */
#include "process.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <spawn.h>
#include <sstream>
#include <stdexcept>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace onscreen {

namespace {

// Names in either list are dropped from the inherited variables before the new values are added,
// so an old value can't stand beside its replacement: with LANG=C inherited and LANG=ru set, only
// LANG=ru is passed on.
std::vector<std::string> environmentWith(const Environment& changes) {
    std::vector<std::string> result;
    for (char** entry = environ; *entry; ++entry) {
        const std::string line = *entry;
        const std::string name = line.substr(0, line.find('='));
        bool dropped = false;
        for (const auto& drop : changes.unset)
            dropped = dropped || drop == name;
        for (const auto& [setName, value] : changes.set)
            dropped = dropped || setName == name;
        if (!dropped)
            result.push_back(line);
    }
    for (const auto& [name, value] : changes.set)
        result.push_back(name + "=" + value);
    return result;
}

// The pointers reach into the argument's strings, which must outlive the result and stay
// unchanged; the closing null is the end mark posix_spawn needs.
std::vector<char*> pointers(std::vector<std::string>& words) {
    std::vector<char*> result;
    for (std::string& word : words)
        result.push_back(word.data());
    result.push_back(nullptr);
    return result;
}

} // namespace

pid_t spawn(const std::vector<std::string>& command, const Environment& environment,
            const std::string& outputFile) {
    std::vector<std::string> args = command;
    std::vector<std::string> variables = environmentWith(environment);
    std::vector<char*> argv = pointers(args);
    std::vector<char*> envp = pointers(variables);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, outputFile.c_str(), O_WRONLY | O_CREAT | O_APPEND,
                                     0644);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    pid_t pid = -1;
    const int error = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0)
        throw std::runtime_error("cannot start " + command.at(0) + ": " + std::strerror(error));
    return pid;
}

bool running(pid_t pid) {
    // Zeroed because waitid with WNOHANG succeeds whether or not the child has ended; si_pid still
    // at 0 means it has not.
    siginfo_t info{};
    // WNOWAIT leaves an ended process to be reaped by waitForExit, with its status.
    return pid > 0 && waitid(P_PID, id_t(pid), &info, WEXITED | WNOHANG | WNOWAIT) == 0 &&
           info.si_pid == 0;
}

int waitForExit(pid_t pid, int timeoutMs) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        int status = 0;
        const pid_t ended = waitpid(pid, &status, WNOHANG);
        // A child ended by a signal gives 128 plus the signal's number, as in shells: SIGKILL, 9,
        // gives 137.
        if (ended == pid)
            return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        if (ended < 0 || std::chrono::steady_clock::now() > deadline)
            return -1;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

void end(pid_t pid) {
    // Signal 0 only tests that the pid exists; a child that has ended but is not yet reaped
    // passes, and is reaped below.
    if (pid <= 0 || kill(pid, 0) != 0)
        return;
    kill(pid, SIGTERM);
    if (waitForExit(pid, 1000) < 0) {
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
    }
}

// The field is matched as a prefix, so it is given with its colon; strtol skips the blanks and
// stops at the unit, so "VmHWM:  51200 kB" gives 51200.
long statusFieldKb(pid_t pid, const char* field) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(field, 0) == 0)
            return std::strtol(line.c_str() + std::strlen(field), nullptr, 10);
    return -1;
}

} // namespace onscreen
