#pragma once

// The benchmark's eyes on the X display: screenshots of the whole display through the
// shared-memory extension, the damage extension to learn when anything was drawn, the
// window manager's frames being mapped and unmapped, and the windows of a process.
#include "pixels.h"

#include <memory>
#include <string>
#include <sys/types.h>
#include <vector>

namespace onscreen {

struct Shot {
    PixelView pixels;
    double at = 0; // halfway through the request: the server copied its pixels then
};

struct FrameEvent {
    double at = 0;
    bool mapped = false; // else unmapped
};

struct ClientWindow {
    unsigned long id = 0;
    std::string title;
    Rect area; // the window's own pixels, in display coordinates
};

class DisplayProbe {
public:
    explicit DisplayProbe(const std::string& display);
    ~DisplayProbe();
    DisplayProbe(const DisplayProbe&) = delete;
    DisplayProbe& operator=(const DisplayProbe&) = delete;

    int width() const;
    int height() const;
    // Paints the desktop behind every window in one colour.
    void setDesktopColour(std::uint32_t colour);

    // A screenshot of the whole display; valid until the next one.
    const Shot& shoot();
    // Waits until something is drawn on the display or the time is over; whether drawn.
    bool waitForDrawing(double timeoutMs);
    // Waits until nothing has been drawn for quietMs, at most maxMs in all.
    void waitForQuiet(double quietMs, double maxMs);
    // The window manager's frames mapped and unmapped since the last call.
    std::vector<FrameEvent> takeFrameEvents();

    // The top-level windows that the window manager lists for the process.
    std::vector<ClientWindow> windowsOf(pid_t pid);

    // The connection, for input.
    void* connection() const;

private:
    void readEvents();
    struct State;
    std::unique_ptr<State> state_;
};

} // namespace onscreen
