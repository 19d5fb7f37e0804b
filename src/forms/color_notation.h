#pragma once

#include <QString>
#include <QtGlobal>
#include <optional>

// Colours are kept in the &H00BBGGRR& notation of the layouts (blue in the high byte), so a
// layout can be read against its screen's description; a value with the high bit set
// names a system colour instead (&H80000018& the tooltip background).
namespace forms {

// The system colours the screens use, by their classic index.
enum SystemColorIndex {
    WindowBackground = 0x05,
    WindowText = 0x08,
    ButtonFace = 0x0F,
    ButtonText = 0x12,
    ToolTipBackground = 0x18,
};

struct ColorRef {
    bool system = false;
    // A system colour's index, or red, green and blue as 0x00BBGGRR.
    quint32 value = 0;

    int red() const { return int(value & 0xFFu); }
    int green() const { return int((value >> 8) & 0xFFu); }
    int blue() const { return int((value >> 16) & 0xFFu); }
    friend bool operator==(const ColorRef&, const ColorRef&) = default;
};

// "&H" and eight hexadecimal digits and "&"; nothing else is a colour. A system colour must
// be one of the indices above.
std::optional<ColorRef> parseColorNotation(const QString& text);

} // namespace forms
