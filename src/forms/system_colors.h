#pragma once

#include <QColor>

namespace forms {

// The classic system colour indices the layouts use, mapped onto the running style's palette.
enum SystemColorIndex {
    WindowBackground = 0x05,
    WindowText = 0x08,
    ButtonFace = 0x0F,
    ButtonText = 0x12,
    ToolTipBackground = 0x18,
};

QColor systemColor(int index);

} // namespace forms
