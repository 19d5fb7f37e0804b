#include "forms/title_bar_room.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QString>

namespace forms {

namespace {

// The window's icon, minimize, maximize and close.
constexpr int FrameButtons = 4;

} // namespace

int titleBarRoom(const QString& title) {
    QFont font = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    // Most window managers draw the title bold.
    font.setBold(true);
    const QFontMetrics metrics(font);
    // Half as wide again as in this font, for a larger or wider font of the window manager.
    const int text = metrics.horizontalAdvance(title) * 3 / 2;
    // A frame button is about square and as tall as the bar, some two lines of its font.
    const int buttons = FrameButtons * 2 * metrics.height();
    return text + buttons;
}

} // namespace forms
