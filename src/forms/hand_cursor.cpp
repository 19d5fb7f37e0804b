#include "forms/hand_cursor.h"

#include <QPixmap>
#include <array>

namespace forms {

namespace {

// Drawn pixel by pixel in the standard 16-colour palette; '.' is transparent.
// K black, G grey, S silver, W white, N navy, B blue.
constexpr std::array<const char*, 32> HandRows = {
    "................................", "...........KKK..................",
    "..........KWWSK.................", "..........KWWSK.................",
    "..........KWWSK.................", "..........KWWSK.................",
    "..........KWWSKKKK..............", "..........KWWSKWWSK.............",
    "..........KWWSKWWSKKKK..........", "..........KWWSKWWSKWWSK.........",
    ".....KKKK.KWWSKWWSKWWSKKK.......", "....KWWWWSKWWSGWWSGWWSGWSK......",
    "....KWWWWSKWWSGWWSGWWSGWSK......", ".....KWWWWGWWSGWWSGWWSGWSK......",
    "......KWWWWWWWWWWWWWWWWWSK......", ".......KGWWWWWWWWWWWWWWWSK......",
    "........KGWWWWWWWWWWWWWWSK......", "........KWGWWWWWWWWWWWSSK.......",
    ".........KGWWWWWWWWWWWSSK.......", ".........KWWWWWWWWWWWWSSK.......",
    "..........KWWWWWWWWWWSSK........", "..........KWWWWWWWWWWSSK........",
    "..........KWWWWWWWWWWSSK........", "..........KKKKKKKKKKKKK.........",
    "..........KKKKKKKKKKK...........", "..........KBBNNNNNNNK...........",
    "..........KBBNNNNNNNK...........", "..........KBBNNNNNNNK...........",
    "..........KBBNNNNNNNK...........", "..........KKKKKKKKKKK...........",
    "................................", "................................",
};

QRgb paletteColor(char code) {
    switch (code) {
    case 'K':
        return qRgba(0, 0, 0, 255);
    case 'G':
        return qRgba(128, 128, 128, 255);
    case 'S':
        return qRgba(192, 192, 192, 255);
    case 'W':
        return qRgba(255, 255, 255, 255);
    case 'N':
        return qRgba(0, 0, 128, 255);
    case 'B':
        return qRgba(0, 0, 255, 255);
    default:
        return qRgba(0, 0, 0, 0);
    }
}

} // namespace

QImage handCursorImage() {
    QImage image(32, 32, QImage::Format_ARGB32);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            image.setPixel(x, y, paletteColor(HandRows[static_cast<size_t>(y)][x]));
    return image;
}

QCursor handCursor() {
    static const QCursor cursor(QPixmap::fromImage(handCursorImage()), HandCursorHotX,
                                HandCursorHotY);
    return cursor;
}

} // namespace forms
