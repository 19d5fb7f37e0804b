#pragma once

// One clock for every time the benchmark notes: milliseconds of the steady clock.
#include <chrono>

namespace onscreen {

inline double nowMs() {
    using namespace std::chrono;
    return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

} // namespace onscreen
