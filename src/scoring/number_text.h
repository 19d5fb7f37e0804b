#pragma once

#include <QString>

namespace scoring {

// A figure as the results screens write it: a blank before zero or a positive number
// (" 0", " 4"), a minus sign before a negative one ("-3").
inline QString NumberText(int value) {
    return value < 0 ? QString::number(value) : QLatin1Char(' ') + QString::number(value);
}

} // namespace scoring
