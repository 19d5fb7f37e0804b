/*
 * Builds a screen from its layout and wires it to the navigator. createScreen() lets screenFor()
 * pick the class, then joins each click route to the action that actionFor() makes for it. The
 * handlers keep pointers to the navigator and the screen, not to the ScreenNeeds, which may be a
 * temporary; the navigator must therefore outlive the screens.
 */
#include "shell/screen_factory.h"

#include "forms/image_control.h"
#include "forms/layout.h"
#include "forms/screen.h"
#include "quizzes/task_screen.h"
#include "scoring/results_screen.h"
#include "shell/about_screen.h"
#include "shell/catalogue.h"
#include "shell/navigator.h"
#include "shell/title_screen.h"

#include <QPushButton>

namespace shell {

namespace {

std::unique_ptr<forms::Screen> screenFor(const forms::Layout& layout, const ScreenNeeds& needs) {
    switch (layout.behaviour) {
    case forms::Behaviour::Title:
        return std::make_unique<TitleScreen>(layout);
    case forms::Behaviour::About:
        return std::make_unique<AboutScreen>(layout);
    case forms::Behaviour::Task: {
        // The key is dereferenced without a test: Catalogue::check() refuses a task layout that
        // has none.
        auto task = std::make_unique<quizzes::TaskScreen>(
            layout, *needs.catalogue.answerRule(layout.name), needs.score);
        Navigator* navigator = &needs.navigator;
        quizzes::TaskScreen* self = task.get();
        // The screen is also the context object, so Qt drops the connection when the screen is
        // destroyed.
        QObject::connect(
            self, &quizzes::TaskScreen::answered, self,
            [navigator, self](const QString& next) { navigator->SwitchScreen(self, next); });
        return task;
    }
    case forms::Behaviour::Results:
        return std::make_unique<scoring::ResultsScreen>(layout, needs.score);
    case forms::Behaviour::RoutingOnly:
        break;
    }
    return std::make_unique<forms::Screen>(layout);
}

std::function<void()> actionFor(const forms::ClickRoute& click, forms::Screen* self,
                                const ScreenNeeds& needs) {
    Navigator* navigator = &needs.navigator;
    const QString target = click.target;
    if (click.verb == QLatin1String("switchTo"))
        return [navigator, self, target] { navigator->SwitchScreen(self, target); };
    if (click.verb == QLatin1String("backToMenu"))
        return [navigator, self] { navigator->BackToMenu(self); };
    if (click.verb == QLatin1String("startTest")) {
        // Looked up once, when the screen is made, so the routes must have been worked out by
        // then; the pointer is dereferenced at each click.
        const TestRoute* route = needs.catalogue.routeFrom(self->name());
        return [navigator, self, route] { navigator->StartTest(self, *route); };
    }
    // Any verb not matched above ends the program.
    return [navigator] { navigator->EndProgram(); };
}

} // namespace

std::unique_ptr<forms::Screen> createScreen(const forms::Layout& layout, const ScreenNeeds& needs) {
    std::unique_ptr<forms::Screen> screen = screenFor(layout, needs);
    // This pointer stays good after the return, as handing on a unique_ptr does not move the
    // screen itself.
    forms::Screen* self = screen.get();
    Navigator* navigator = &needs.navigator;
    // Screens live until the program ends: closing a window ends the program.
    QObject::connect(self, &forms::Screen::closeRequested, self,
                     [navigator] { navigator->EndProgram(); });
    for (const forms::ClickRoute& click : layout.clicks) {
        const std::function<void()> action = actionFor(click, self, needs);
        QWidget* control = self->control(click.control);
        // Only push buttons and images are wired; a route for another kind of control is passed
        // over.
        if (auto* button = qobject_cast<QPushButton*>(control)) {
            QObject::connect(button, &QPushButton::clicked, self, action);
        } else if (auto* image = qobject_cast<forms::ImageControl*>(control)) {
            image->setClickable(true);
            QObject::connect(image, &forms::ImageControl::clicked, self, action);
        }
    }
    return screen;
}

} // namespace shell
