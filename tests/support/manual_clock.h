#pragma once

#include "forms/clock.h"

#include <QList>

namespace testsupport {

// A clock that moves only when a test says so; timers tick in time order as it moves.
class ManualClock : public forms::Clock {
public:
    std::unique_ptr<forms::TickSource> createTickSource(std::function<void()> onTick) override;
    void advance(int ms);
    void rewind() { now_ = 0; }

private:
    class Source;
    qint64 now_ = 0;
    QList<Source*> sources_;
};

} // namespace testsupport
