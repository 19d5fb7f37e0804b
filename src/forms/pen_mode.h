#pragma once

#include <QColor>
#include <QPainter>
#include <QString>

namespace forms {

// The drawing modes the screens use. Qt has no pen modes of its own: the mask pen is
// a raster operation (destination AND colour), "drawn white" paints white.
enum class PenMode { Normal, White, Mask };

PenMode penModeFromName(const QString& name);
// Sets up the painter for the mode; the mask pen needs the raster painter without antialiasing.
void applyPenMode(QPainter& painter, PenMode mode);
QColor colorForPenMode(const QColor& color, PenMode mode);

} // namespace forms
