/*
 * Holds a simulated time that moves only in advance(), which fires the registered tick sources as
 * they fall due; each source registers itself on construction and must not outlive the clock.
 */
#include "support/manual_clock.h"

namespace testsupport {

class ManualClock::Source : public forms::TickSource {
public:
    Source(ManualClock* clock, std::function<void()> onTick)
        : clock_(clock), onTick_(std::move(onTick)) {
        clock_->sources_.append(this);
    }
    ~Source() override { clock_->sources_.removeOne(this); }
    void start(int intervalMs) override {
        interval_ = intervalMs;
        due_ = clock_->now_ + intervalMs;
    }
    void stop() override { due_ = -1; }

    ManualClock* clock_;
    std::function<void()> onTick_;
    qint64 due_ = -1;
    int interval_ = 0;
};

std::unique_ptr<forms::TickSource> ManualClock::createTickSource(std::function<void()> onTick) {
    return std::make_unique<Source>(this, std::move(onTick));
}

void ManualClock::advance(int ms) {
    const qint64 target = now_ + ms;
    for (;;) {
        Source* next = nullptr;
        for (Source* source : std::as_const(sources_))
            if (source->due_ >= 0 && source->due_ <= target && (!next || source->due_ < next->due_))
                next = source;
        if (!next)
            break;
        // Both times are set before the callback runs, so a stop() or start() inside it prevails.
        // A source started at 0 with interval 100 ticks at 100 and 200 in advance(250).
        now_ = next->due_;
        next->due_ += next->interval_;
        next->onTick_();
    }
    now_ = target;
}

} // namespace testsupport
