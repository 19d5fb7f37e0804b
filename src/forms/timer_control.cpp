#include "forms/timer_control.h"

namespace forms {

TimerControl::TimerControl(const QString& name, int intervalMs, QObject* parent)
    : QObject(parent), intervalMs_(intervalMs),
      source_(Clock::current().createTickSource([this] { Q_EMIT tick(); })) {
    setObjectName(name);
}

void TimerControl::setEnabled(bool enabled) {
    enabled_ = enabled;
    // A timer with no interval never ticks, switched on or not.
    if (enabled_ && intervalMs_ > 0)
        source_->start(intervalMs_);
    else
        source_->stop();
}

} // namespace forms
