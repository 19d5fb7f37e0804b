#pragma once

namespace forms {

// Whether the platform maximizes a top-level window when asked to. On X11 that takes a
// window manager, running when the program starts, that handles the maximized state; a
// bare X server (a kiosk session) leaves every window at the size it asked for. Other
// platforms always do.
bool platformMaximizes();

} // namespace forms
