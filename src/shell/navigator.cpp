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
    intro->hideScreen();
    score_.startPass();
    screens_.screen(route.tasks.first())->showScreen();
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
