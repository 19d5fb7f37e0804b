#pragma once

#include <QFont>
#include <QString>

namespace forms {

// The layouts name fonts that Debian does not ship; each maps onto an installed
// metric-compatible family, and point sizes become pixel sizes at 96 dots per inch
// so that nothing moves with the machine's DPI setting.
QString installedFamilyFor(const QString& layoutFamily);
int pointsToPixels(double points);
QFont layoutFont(const QString& family, double points, bool bold);

} // namespace forms
