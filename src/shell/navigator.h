#pragma once

#include <QString>
#include <functional>

namespace forms {
class Screen;
}

namespace scoring {
class Score;
}

namespace shell {

class ScreenRegistry;
struct TestRoute;

// The one owner of moving between screens: every switch, the way back to the menu,
// starting a test and ending the program go through here.
class Navigator {
public:
    Navigator(ScreenRegistry& screens, scoring::Score& score);

    // Hides `from`, then shows `to` modeless and in front, creating and loading it first
    // where it does not exist yet.
    void SwitchScreen(forms::Screen* from, const QString& to);
    void BackToMenu(forms::Screen* from);
    // What a test's start button does: hide the intro, start a new pass (both counters 0,
    // every box of the test's task screens empty and enabled again), show the first task.
    // So each results screen shows the pass just taken, and only what this pass typed.
    void StartTest(forms::Screen* intro, const TestRoute& route);
    void EndProgram();
    // Tests record the request instead of ending the process.
    void setEndProgramHandler(std::function<void()> handler);

    // Start-up: the title screen is created, loaded and shown.
    void showTitle();

private:
    ScreenRegistry& screens_;
    scoring::Score& score_;
    std::function<void()> endProgram_;
};

} // namespace shell
