#pragma once

// A virtual X server with a window manager, started for the benchmark and ended with it:
// Xvfb on a display number it finds free itself, and openbox, which maximizes and
// activates windows as a desktop would.
#include <string>
#include <sys/types.h>

namespace onscreen {

class XSession {
public:
    // The server's and the window manager's messages go to the log.
    XSession(int width, int height, const std::string& log);
    ~XSession();
    XSession(const XSession&) = delete;
    XSession& operator=(const XSession&) = delete;

    // ":N", for DISPLAY.
    const std::string& display() const { return display_; }

private:
    std::string display_;
    pid_t server_ = -1;
    pid_t windowManager_ = -1;
};

} // namespace onscreen
