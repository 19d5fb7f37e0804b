#pragma once

#include <functional>
#include <memory>

// Timers of the screens tick through this seam, so tests can move time by hand
// instead of waiting whole seconds.
namespace forms {

class TickSource {
public:
    virtual ~TickSource() = default;
    virtual void start(int intervalMs) = 0;
    virtual void stop() = 0;
};

class Clock {
public:
    virtual ~Clock() = default;
    virtual std::unique_ptr<TickSource> createTickSource(std::function<void()> onTick) = 0;

    static Clock& current();
    // Takes effect for timers created afterwards; the previous clock is returned to the caller.
    static std::unique_ptr<Clock> replace(std::unique_ptr<Clock> clock);
};

std::unique_ptr<Clock> makeSystemClock();

} // namespace forms
