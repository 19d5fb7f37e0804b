#pragma once

class QWidget;

namespace forms {

// Whether the platform maximizes this top-level window when asked to. On X11 that takes a
// running window manager that handles the maximized state; a bare X server (a kiosk
// session) leaves every window at the size it asked for. Other platforms always do.
bool platformMaximizes(QWidget& window);

} // namespace forms
