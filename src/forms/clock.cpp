/*
 * Holds the one clock that new tick sources come from, by default one backed by QTimer. Callers
 * reach it through Clock::current and own the sources it creates; a QTimer source keeps no link to
 * its clock, so it ticks on after a replacement.
 */
#include "forms/clock.h"

#include <QTimer>

namespace forms {

namespace {

class QtTickSource final : public TickSource {
public:
    explicit QtTickSource(std::function<void()> onTick) {
        // The default coarse timer fires tens of milliseconds late over seconds.
        timer_.setTimerType(Qt::PreciseTimer);
        QObject::connect(&timer_, &QTimer::timeout, std::move(onTick));
    }
    void start(int intervalMs) override { timer_.start(intervalMs); }
    void stop() override { timer_.stop(); }

private:
    QTimer timer_;
};

class SystemClock final : public Clock {
public:
    std::unique_ptr<TickSource> createTickSource(std::function<void()> onTick) override {
        return std::make_unique<QtTickSource>(std::move(onTick));
    }
};

// Built on first use, so no static initialisation order matters.
std::unique_ptr<Clock>& clockSlot() {
    static std::unique_ptr<Clock> clock = makeSystemClock();
    return clock;
}

} // namespace

std::unique_ptr<Clock> makeSystemClock() {
    return std::make_unique<SystemClock>();
}

Clock& Clock::current() {
    return *clockSlot();
}

// The new clock must not be null, since current dereferences the slot unchecked.
std::unique_ptr<Clock> Clock::replace(std::unique_ptr<Clock> clock) {
    std::unique_ptr<Clock> previous = std::move(clockSlot());
    clockSlot() = std::move(clock);
    return previous;
}

} // namespace forms
