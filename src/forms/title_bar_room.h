#pragma once

class QString;

namespace forms {

// How wide a top-level window must be for an ordinary window manager to show the whole
// of this title in its title bar, beside the frame's own buttons. The window manager's
// font is not known, so the measure is the platform's title font with a generous margin.
int titleBarRoom(const QString& title);

} // namespace forms
