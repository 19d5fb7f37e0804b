#pragma once

#include <QPoint>
#include <QRect>
#include <cmath>

// Layouts are written in twips; the screens are made for 96 dots per inch, 15 twips a pixel.
namespace forms {

constexpr double TwipsPerPixel = 15.0;

inline int twipsToPixels(double twips) {
    return static_cast<int>(std::lround(twips / TwipsPerPixel));
}

inline QPoint twipsToPixels(double x, double y) {
    return {twipsToPixels(x), twipsToPixels(y)};
}

inline QRect twipsRect(double left, double top, double width, double height) {
    return {twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(height)};
}

} // namespace forms
