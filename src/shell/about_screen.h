#pragma once

#include "forms/screen.h"

namespace shell {

// The About screen builds its text once, when it is loaded: the About text and a line
// break, then the recommended resolution on a line of its own.
class AboutScreen : public forms::Screen {
    Q_OBJECT
public:
    using forms::Screen::Screen;

protected:
    void load() override;
};

} // namespace shell
