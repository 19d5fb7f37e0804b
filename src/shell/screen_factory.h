#pragma once

#include <QJsonObject>

namespace forms {
class Screen;
}

namespace shell {

// Makes the screen a layout names by its behaviour: the title, About, task and results
// screens have code of their own; the others only route their clicks.
forms::Screen* createScreen(const QJsonObject& layout);

// Connects the clicks a layout routes to the shared operations:
// "switchTo NAME", "backToMenu", "endProgram", "startTest FIRST_TASK".
void wireClicks(forms::Screen& screen);

} // namespace shell
