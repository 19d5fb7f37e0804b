/*
 * Polls the display with screenshots until the picture matches or time runs out. The blank area
 * and the picture are judged on the same shot, whose own time is what gets recorded, and the
 * window manager's frame events are collected once, after the loop.
 */
#include "watch.h"

#include "clock.h"

namespace onscreen {

Watched watchUntilShown(DisplayProbe& display, double from, const Expected& expected,
                        double timeoutMs) {
    Watched watched;
    watched.from = from;
    const bool watchBlank = expected.blankArea.width > 0;
    for (;;) {
        const Shot& shot = display.shoot();
        if (watchBlank) {
            const bool blank =
                colourShare(shot.pixels, expected.blankArea, expected.desktop, 4) >= DesktopShare;
            if (blank && watched.blankFrom < 0)
                watched.blankFrom = shot.at;
            else if (!blank && watched.blankFrom >= 0 && watched.blankTo < 0)
                watched.blankTo = shot.at;
        }
        if (const std::optional<Rect> place = expected.place()) {
            const PixelView picture = expected.picture->view();
            // A coarse look first: most screenshots are far from the picture.
            if (shownShare(shot.pixels, *place, picture, 8) >= FinalShare) {
                watched.finalShare = shownShare(shot.pixels, *place, picture, 1);
                if (watched.finalShare >= FinalShare) {
                    watched.final = shot.at;
                    // Closes a blank still open at the matching shot; blankTo would otherwise stay
                    // -1 and blankMs() come out negative.
                    if (watched.blankFrom >= 0 && watched.blankTo < 0)
                        watched.blankTo = shot.at;
                    break;
                }
            }
        }
        // Checked after the shot has been judged, so even a zero timeout examines one screenshot.
        if (nowMs() - from > timeoutMs)
            break;
        display.waitForDrawing(20);
    }
    watched.frames = display.takeFrameEvents();
    return watched;
}

} // namespace onscreen
