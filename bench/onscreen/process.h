#pragma once

// Child processes of the benchmark: started with an environment of their own, watched
// from outside, and ended by the benchmark when it has seen what it came for.
#include <string>
#include <sys/types.h>
#include <vector>

namespace onscreen {

struct Environment {
    std::vector<std::pair<std::string, std::string>> set;
    std::vector<std::string> unset;
};

// Starts the command with its standard output and error sent to the file (or /dev/null).
pid_t spawn(const std::vector<std::string>& command, const Environment& environment,
            const std::string& outputFile = "/dev/null");
// Whether the process still runs (it has not been reaped).
bool running(pid_t pid);
// Waits up to the given time for it to end; its exit status, or -1 when it did not end.
int waitForExit(pid_t pid, int timeoutMs);
// Asks it to end, then kills it if it does not within a second; reaps it.
void end(pid_t pid);
// Ends the process (unless it is -1 by then) when the scope is left, however it is left.
class EndsOnLeaving {
public:
    explicit EndsOnLeaving(pid_t& pid) : pid_(pid) {}
    ~EndsOnLeaving() { end(pid_); }
    EndsOnLeaving(const EndsOnLeaving&) = delete;
    EndsOnLeaving& operator=(const EndsOnLeaving&) = delete;

private:
    pid_t& pid_;
};

// A field of /proc/PID/status in kB ("VmHWM:"), or -1.
long statusFieldKb(pid_t pid, const char* field);

} // namespace onscreen
