/*
 * Parses a colour strictly, giving no value for anything outside the notation. Shape and digits
 * are checked first, then the high bit decides between a system index and a plain colour.
 */
#include "forms/color_notation.h"

namespace forms {

namespace {

bool isKnownSystemIndex(quint32 index) {
    switch (index) {
    case WindowBackground:
    case WindowText:
    case ButtonFace:
    case ButtonText:
    case ToolTipBackground:
        return true;
    default:
        return false;
    }
}

} // namespace

std::optional<ColorRef> parseColorNotation(const QString& text) {
    constexpr qsizetype Digits = 8;
    // Eleven characters in all; the digits must be upper case, so "&H00ff0000&" is refused.
    if (text.size() != Digits + 3 || !text.startsWith(QLatin1String("&H")) ||
        !text.endsWith(QLatin1Char('&')))
        return std::nullopt;
    const QString digits = text.mid(2, Digits);
    for (const QChar c : digits)
        if (!c.isDigit() && !(c >= QLatin1Char('A') && c <= QLatin1Char('F')))
            return std::nullopt;
    bool ok = false;
    const quint32 value = digits.toUInt(&ok, 16);
    if (!ok)
        return std::nullopt;
    // &H80000018& has the high bit set; clearing it leaves 0x18, ToolTipBackground, which is
    // accepted.
    if (value & 0x80000000u) {
        const quint32 index = value & 0x7FFFFFFFu;
        if (!isKnownSystemIndex(index))
            return std::nullopt;
        return ColorRef{true, index};
    }
    // The high byte of a plain colour is always zero.
    if (value > 0x00FFFFFFu)
        return std::nullopt;
    return ColorRef{false, value};
}

} // namespace forms
