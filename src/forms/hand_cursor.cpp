/*
 * Builds the pointer from an XPM picture held in the source, so no image file is needed at run
 * time. The first string gives width, height, number of colours and characters per pixel, the next
 * seven define the colours, and 32 rows of 32 characters follow. Any edit has to keep these counts
 * in step.
 */
#include "forms/hand_cursor.h"

#include <QPixmap>

namespace forms {

namespace {

// Drawn pixel by pixel in colours of the standard 16-colour palette.
const char* const HandPixels[] = {
    "32 32 7 1",
    ". c None",
    "K c #000000",
    "G c #808080",
    "S c #C0C0C0",
    "W c #FFFFFF",
    "N c #000080",
    "B c #0000FF",
    "................................",
    "...........KKK..................",
    "..........KWWSK.................",
    "..........KWWSK.................",
    "..........KWWSK.................",
    "..........KWWSK.................",
    "..........KWWSKKKK..............",
    "..........KWWSKWWSK.............",
    "..........KWWSKWWSKKKK..........",
    "..........KWWSKWWSKWWSK.........",
    ".....KKKK.KWWSKWWSKWWSKKK.......",
    "....KWWWWSKWWSGWWSGWWSGWSK......",
    "....KWWWWSKWWSGWWSGWWSGWSK......",
    ".....KWWWWGWWSGWWSGWWSGWSK......",
    "......KWWWWWWWWWWWWWWWWWSK......",
    ".......KGWWWWWWWWWWWWWWWSK......",
    "........KGWWWWWWWWWWWWWWSK......",
    "........KWGWWWWWWWWWWWSSK.......",
    ".........KGWWWWWWWWWWWSSK.......",
    ".........KWWWWWWWWWWWWSSK.......",
    "..........KWWWWWWWWWWSSK........",
    "..........KWWWWWWWWWWSSK........",
    "..........KWWWWWWWWWWSSK........",
    "..........KKKKKKKKKKKKK.........",
    "..........KKKKKKKKKKK...........",
    "..........KBBNNNNNNNK...........",
    "..........KBBNNNNNNNK...........",
    "..........KBBNNNNNNNK...........",
    "..........KBBNNNNNNNK...........",
    "..........KKKKKKKKKKK...........",
    "................................",
    "................................",
};

} // namespace

// Makes a fresh image on each call, apart from the cursor kept below.
QImage handCursorImage() {
    return QPixmap(HandPixels).toImage();
}

QCursor handCursor() {
    // Created on the first call, which must come after the application object exists, as QPixmap
    // needs it. The hot spot (12, 1) is the middle of the three black pixels that top the finger.
    static const QCursor cursor(QPixmap(HandPixels), HandCursorHotX, HandCursorHotY);
    return cursor;
}

} // namespace forms
