/*
 * Turns a layout's colour into a QColor: a system colour comes from the application's palette, a
 * plain one from its own red, green and blue parts.
 */
#include "forms/system_colors.h"

#include <QApplication>
#include <QPalette>

namespace forms {

QColor systemColor(SystemColorIndex index) {
    // Fetched on each call, so a colour asked for after a palette change follows the new palette.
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
    }
    // An index with no case above gets the window's background.
    return palette.color(QPalette::Window);
}

QColor colorOf(const ColorRef& color) {
    if (color.system)
        return systemColor(static_cast<SystemColorIndex>(color.value));
    return QColor(color.red(), color.green(), color.blue());
}

} // namespace forms
