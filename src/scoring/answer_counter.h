#pragma once

#include <QtGlobal>
#include <limits>

namespace scoring {

// A 16-bit signed answer counter. Only starting a test and recording a verdict touch it.
// At 32767 it stays there: a school program must not stop on the 32768th answer.
class AnswerCounter {
public:
    qint16 value() const { return value_; }
    void reset() { value_ = 0; }
    void addOne() {
        if (value_ < std::numeric_limits<qint16>::max())
            ++value_;
    }
    // Only for exercising the limit in tests.
    void setForTesting(qint16 value) { value_ = value; }

private:
    qint16 value_ = 0;
};

} // namespace scoring
