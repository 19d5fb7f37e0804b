/*
 * Moves from the intro to the first task, looked up by name in the screen registry, zeroing both
 * module counters before that task appears.
 */
#include "scoring/start_test.h"

#include "forms/screen.h"
#include "scoring/module1.h"
#include "scoring/module2.h"
#include "shell/screen_registry.h"

namespace scoring {

void StartTest(forms::Screen* intro, const QString& firstTask) {
    intro->hideScreen();
    WrongCount.reset();
    RightCount.reset();
    shell::ScreenRegistry::instance().screen(firstTask)->showScreen();
}

} // namespace scoring
