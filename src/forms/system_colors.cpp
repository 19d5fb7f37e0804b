#include "forms/system_colors.h"

#include <QApplication>
#include <QPalette>

namespace forms {

QColor systemColor(int index) {
    const QPalette palette = QApplication::palette();
    switch (index) {
    case WindowBackground:
        return palette.color(QPalette::Base);
    case WindowText:
        return palette.color(QPalette::Text);
    case ButtonFace:
        return palette.color(QPalette::Button);
    case ButtonText:
        return palette.color(QPalette::ButtonText);
    case ToolTipBackground:
        // The pale yellow of tooltips; Fusion's own tooltip colour is the same tone.
        return QColor(255, 255, 225);
    default:
        return palette.color(QPalette::Window);
    }
}

} // namespace forms
