#pragma once

#include "forms/layout.h"

#include <QColor>
#include <QPainter>

namespace forms {

// Sets up the painter for the mode; the mask pen needs the raster painter without antialiasing.
void applyPenMode(QPainter& painter, PenMode mode);
QColor colorForPenMode(const QColor& color, PenMode mode);

} // namespace forms
