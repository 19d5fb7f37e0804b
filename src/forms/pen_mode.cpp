/*
 * Masking is done by the painter's raster operation and white by replacing the colour, so a caller
 * needs both functions.
 */
#include "forms/pen_mode.h"

namespace forms {

void applyPenMode(QPainter& painter, PenMode mode) {
    painter.setRenderHint(QPainter::Antialiasing, false);
    if (mode == PenMode::Mask)
        painter.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
}

QColor colorForPenMode(const QColor& color, PenMode mode) {
    return mode == PenMode::White ? QColor(Qt::white) : color;
}

} // namespace forms
