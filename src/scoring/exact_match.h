#pragma once

#include <QString>
#include <QStringList>

namespace scoring {

// A typed text matches a literal only if both are the same characters in the same order:
// nothing trimmed, no case folded, "ё" is not "е", digits are text. No literal is empty,
// so an empty box matches nothing.
inline bool matchesExactly(const QString& typed, const QString& literal) {
    return !literal.isEmpty() && typed == literal;
}

inline bool matchesAny(const QString& typed, const QStringList& literals) {
    for (const QString& literal : literals)
        if (matchesExactly(typed, literal))
            return true;
    return false;
}

} // namespace scoring
