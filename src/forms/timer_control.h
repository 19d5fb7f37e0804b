#pragma once

#include "forms/clock.h"

#include <QObject>
#include <QString>

namespace forms {

// A timer control: never seen, an interval and an on/off state. Switching it on
// restarts the interval; while on it ticks each time the interval has passed.
class TimerControl : public QObject {
    Q_OBJECT
public:
    TimerControl(const QString& name, int intervalMs, QObject* parent);

    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled);

Q_SIGNALS:
    void tick();

private:
    int intervalMs_;
    bool enabled_ = false;
    std::unique_ptr<TickSource> source_;
};

} // namespace forms
