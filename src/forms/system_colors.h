#pragma once

#include "forms/color_notation.h"

#include <QColor>

namespace forms {

// A layout's colour as the running style shows it: system colours come from its palette.
QColor systemColor(SystemColorIndex index);
QColor colorOf(const ColorRef& color);

} // namespace forms
