#pragma once

// What the display shows after a click, screenshot by screenshot, until it shows what the
// step must end on.
#include "display_probe.h"

#include <functional>
#include <optional>

namespace onscreen {

// A screen is on the display in its final pixels when at least this share of its
// reference's pixels are shown alike (the rest: a text cursor, a focus frame, a button
// lit under the pointer).
constexpr double FinalShare = 0.99;
// The window's place shows the bare desktop when this share of it is the desktop colour.
constexpr double DesktopShare = 0.98;

struct Watched {
    double from = 0;       // the click (or the start of the process)
    double blankFrom = -1; // first screenshot with the bare desktop in the window's place
    double blankTo = -1;   // first screenshot after that with anything else there
    double final = -1;     // first screenshot with the final pixels
    double finalShare = 0;
    std::vector<FrameEvent> frames; // the window manager's frames (un)mapped meanwhile

    double finalMs() const { return final - from; }
    double blankMs() const { return blankFrom < 0 ? 0 : blankTo - blankFrom; }
};

struct Expected {
    const Image* picture = nullptr;
    // Where the picture must show; none while the window is not known yet.
    std::function<std::optional<Rect>()> place;
    // Where the bare desktop counts as a blank; empty: not watched.
    Rect blankArea;
    std::uint32_t desktop = 0;
};

// Returns with `final` < 0 when the picture did not show within the time.
Watched watchUntilShown(DisplayProbe& display, double from, const Expected& expected,
                        double timeoutMs);

} // namespace onscreen
