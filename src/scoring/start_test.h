#pragma once

#include <QString>

namespace forms {
class Screen;
}

namespace scoring {

// What a test's start button does: hide the intro screen, set both counters to 0, show
// the test's first task screen. Every start resets both, so each results screen shows
// the pass just taken.
void StartTest(forms::Screen* intro, const QString& firstTask);

} // namespace scoring
