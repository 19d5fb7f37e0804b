#include "forms/pen_mode.h"

namespace forms {

PenMode penModeFromName(const QString& name) {
    if (name == QLatin1String("white"))
        return PenMode::White;
    if (name == QLatin1String("mask"))
        return PenMode::Mask;
    return PenMode::Normal;
}

void applyPenMode(QPainter& painter, PenMode mode) {
    painter.setRenderHint(QPainter::Antialiasing, false);
    if (mode == PenMode::Mask)
        painter.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
}

QColor colorForPenMode(const QColor& color, PenMode mode) {
    return mode == PenMode::White ? QColor(Qt::white) : color;
}

} // namespace forms
