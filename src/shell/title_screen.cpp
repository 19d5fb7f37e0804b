/*
 * Connects each timer in the layout's reveals to its control at construction, so the handlers are
 * in place before load() starts the timers.
 */
#include "shell/title_screen.h"

#include "forms/timer_control.h"

namespace shell {

TitleScreen::TitleScreen(const forms::Layout& layout) : forms::Screen(layout) {
    for (const auto& [timerName, shownName] : layout.reveals) {
        forms::TimerControl* timer = this->timer(timerName);
        QWidget* shown = control(shownName);
        connect(timer, &forms::TimerControl::tick, this, [timer, shown] {
            shown->show();
            timer->setEnabled(false);
        });
    }
}

void TitleScreen::load() {
    // Starts only the timers listed here, which need not be all those in reveals.
    for (const QString& name : layout().loadStartsTimers)
        timer(name)->setEnabled(true);
}

} // namespace shell
