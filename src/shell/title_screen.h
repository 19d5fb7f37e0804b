#pragma once

#include "forms/screen.h"

namespace shell {

// The title screen reveals its title and buttons one by one: loading it switches on
// one-shot timers, and each tick shows one control and switches its own timer off.
class TitleScreen : public forms::Screen {
    Q_OBJECT
public:
    explicit TitleScreen(const forms::Layout& layout);

protected:
    void load() override;
};

} // namespace shell
