#include "shell/navigator.h"

#include "forms/screen.h"
#include "scoring/score.h"
#include "shell/catalogue.h"
#include "shell/screen_registry.h"

#include <QCoreApplication>

namespace shell {

Navigator::Navigator(ScreenRegistry& screens, scoring::Score& score)
    : screens_(screens), score_(score), endProgram_([] { QCoreApplication::exit(0); }) {}

void Navigator::SwitchScreen(forms::Screen* from, const QString& to) {
    forms::Screen* target = screens_.screen(to);
    if (from && from != target)
        from->hideScreen();
    target->showScreen();
}

void Navigator::BackToMenu(forms::Screen* from) {
    SwitchScreen(from, MenuScreenName);
}

void Navigator::StartTest(forms::Screen* intro, const TestRoute& route) {
    // Made before the intro is hidden, as every switch makes its screen; it is loaded when
    // it is first shown.
    forms::Screen* first = screens_.screen(route.tasks.first());
    intro->hideScreen();
    // A new pass for whoever comes next: nothing of an earlier pass is judged again.
    score_.startPass();
    for (const QString& task : route.tasks)
        if (forms::Screen* taken = screens_.existing(task))
            taken->resetTextBoxes();
    first->showScreen();
}

void Navigator::EndProgram() {
    endProgram_();
}

void Navigator::setEndProgramHandler(std::function<void()> handler) {
    endProgram_ = std::move(handler);
}

void Navigator::showTitle() {
    screens_.screen(TitleScreenName)->showScreen();
}

} // namespace shell
