/*
 * Reads colour texts in hexadecimal notation into a QColor; one parser serves both the check and
 * the conversion, so they accept the same texts.
 */
#include "forms/vb_color.h"

#include "forms/system_colors.h"

namespace forms {

namespace {

bool parseValue(const QString& text, quint32& value) {
    QString digits = text.trimmed();
    if (!digits.startsWith(QLatin1String("&H"), Qt::CaseInsensitive))
        return false;
    digits = digits.mid(2);
    // The closing & is optional. Digits that are missing, not hexadecimal or too many for 32 bits
    // make the parse fail.
    if (digits.endsWith(QLatin1Char('&')))
        digits.chop(1);
    bool ok = false;
    value = digits.toUInt(&ok, 16);
    return ok && !digits.isEmpty();
}

} // namespace

bool isColorNotation(const QString& text) {
    quint32 value = 0;
    return parseValue(text, value);
}

QColor colorFromNotation(const QString& text) {
    quint32 value = 0;
    // The caller gets an invalid QColor for a text that is no colour.
    if (!parseValue(text, value))
        return {};
    if (value & 0x80000000u)
        return systemColor(static_cast<int>(value & 0xFFu));
    // Red is the lowest byte: &H00E1FFFF& gives red 255, green 255, blue 225.
    const int red = static_cast<int>(value & 0xFFu);
    const int green = static_cast<int>((value >> 8) & 0xFFu);
    const int blue = static_cast<int>((value >> 16) & 0xFFu);
    return QColor(red, green, blue);
}

} // namespace forms
