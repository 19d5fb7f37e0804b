/*
 * Starts Xvfb, learns its display number through a pipe, then starts openbox there and waits until
 * a window manager has announced itself on the root window. The order is fixed, since openbox can
 * be neither launched nor polled before the display's name is known. The destructor ends the
 * window manager before the server it is connected to.
 */
#include "x_session.h"

#include "process.h"

#include <X11/Xlib.h>
#include <chrono>
#include <cstdio>
#include <stdexcept>
#include <thread>
#include <unistd.h>

namespace onscreen {

namespace {

bool windowManagerRuns(const std::string& display) {
    Display* x = XOpenDisplay(display.c_str());
    if (!x)
        return false;
    // True looks the atom up without creating it: None means no client has used the name yet, so
    // there is no property to read.
    const Atom check = XInternAtom(x, "_NET_SUPPORTING_WM_CHECK", True);
    bool found = false;
    if (check != None) {
        Atom type = None;
        int format = 0;
        unsigned long count = 0, after = 0;
        unsigned char* data = nullptr;
        if (XGetWindowProperty(x, DefaultRootWindow(x), check, 0, 1, False, AnyPropertyType, &type,
                               &format, &count, &after, &data) == Success)
            found = count == 1;
        if (data)
            XFree(data);
    }
    XCloseDisplay(x);
    return found;
}

// Tests the condition before the deadline, so it is tried at least once even when ms is 0.
template <typename Condition> bool within(int ms, Condition condition) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

} // namespace

XSession::XSession(int width, int height, const std::string& log) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        throw std::runtime_error("no pipe for Xvfb");
    char screen[32];
    std::snprintf(screen, sizeof screen, "%dx%dx24", width, height);
    // Xvfb writes the display number it took to the descriptor it is given.
    server_ = spawn({"/usr/bin/Xvfb", "-displayfd", std::to_string(pipeEnds[1]), "-screen", "0",
                     screen, "-nolisten", "tcp"},
                    {}, log);
    // With the parent's write end left open, read() would see no end of file if the server died
    // early, and would wait forever.
    close(pipeEnds[1]);
    // Zero-filled and read one byte short, so atoi() below finds a terminated string.
    char number[32] = {};
    ssize_t got = 0;
    // Xvfb keeps the descriptor open: read up to the end of the line.
    for (ssize_t n; got < ssize_t(sizeof number - 1) &&
                    (n = read(pipeEnds[0], number + got, sizeof number - 1 - size_t(got))) > 0;) {
        got += n;
        if (number[got - 1] == '\n')
            break;
    }
    close(pipeEnds[0]);
    if (got <= 0)
        throw std::runtime_error("Xvfb did not start");
    char name[32];
    std::snprintf(name, sizeof name, ":%d", std::atoi(number));
    display_ = name;

    windowManager_ =
        spawn({"/usr/bin/openbox", "--sm-disable"}, {{{"DISPLAY", display_}}, {}}, log);
    if (!within(20000, [this] { return windowManagerRuns(display_); }))
        throw std::runtime_error("openbox did not start");
}

XSession::~XSession() {
    end(windowManager_);
    end(server_);
}

} // namespace onscreen
