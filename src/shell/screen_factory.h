#pragma once

#include <memory>

namespace forms {
class Screen;
struct Layout;
} // namespace forms

namespace scoring {
class Score;
}

namespace shell {

class Catalogue;
class Navigator;

// What a screen may be handed when it is made.
struct ScreenNeeds {
    const Catalogue& catalogue;
    scoring::Score& score;
    Navigator& navigator;
};

// Makes the screen a layout describes, by its behaviour (the title, About, task and
// results screens have code of their own; the others only route their clicks), and
// connects its clicks, its answer and its window's close control to the navigation.
std::unique_ptr<forms::Screen> createScreen(const forms::Layout& layout, const ScreenNeeds& needs);

} // namespace shell
