#include "shell/title_screen.h"

#include "forms/timer_control.h"

#include <QJsonArray>

namespace shell {

TitleScreen::TitleScreen(const QJsonObject& layout) : forms::Screen(layout) {
    const QJsonObject reveals = layout.value(QLatin1String("reveals")).toObject();
    for (auto it = reveals.constBegin(); it != reveals.constEnd(); ++it) {
        forms::TimerControl* timer = this->timer(it.key());
        QWidget* revealed = control(it.value().toString());
        connect(timer, &forms::TimerControl::tick, this, [timer, revealed] {
            revealed->show();
            timer->setEnabled(false);
        });
    }
}

void TitleScreen::load() {
    const QJsonArray timers = layout().value(QLatin1String("loadStartsTimers")).toArray();
    for (const QJsonValue& name : timers)
        timer(name.toString())->setEnabled(true);
}

} // namespace shell
