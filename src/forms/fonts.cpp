#include "forms/fonts.h"

#include <cmath>

namespace forms {

QString installedFamilyFor(const QString& layoutFamily) {
    const QString name = layoutFamily.trimmed().toLower();
    if (name == QLatin1String("calibri"))
        return QStringLiteral("Carlito");
    // Arial and MS Sans Serif both: Liberation Sans is the closest in width of Debian's fonts.
    return QStringLiteral("Liberation Sans");
}

int pointsToPixels(double points) {
    return static_cast<int>(std::lround(points * 96.0 / 72.0));
}

QFont layoutFont(const QString& family, double points, bool bold) {
    QFont font(installedFamilyFor(family));
    font.setPixelSize(pointsToPixels(points));
    font.setBold(bold);
    font.setStyleStrategy(QFont::PreferAntialias);
    // The captions are laid out to fit their boxes in these fonts as drawn with light
    // hinting; a machine set to full hinting widens lines by pixels and cuts words off.
    font.setHintingPreference(QFont::PreferVerticalHinting);
    return font;
}

} // namespace forms
