#pragma once

#include <QColor>
#include <QString>

// Colours are kept in the &H00BBGGRR& notation of the layouts, so a layout can be read
// against its table; a value with the high bit set names a system colour instead.
namespace forms {

bool isColorNotation(const QString& text);
QColor colorFromNotation(const QString& text);

} // namespace forms
