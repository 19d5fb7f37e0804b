#pragma once

#include "shell/program.h"
#include "support/manual_clock.h"

#include <QString>
#include <QStringList>
#include <memory>

class QLineEdit;
class QWidget;

namespace forms {
class Screen;
}

namespace testsupport {

// Sets up the headless 1280×1024 screen before the application object exists.
void prepareEnvironment();
ManualClock& manualClock();
// The program's data, read once for the whole test process.
const shell::Catalogue& catalogue();

// A fresh start of the program for each test: a new run with no screens, both counters 0,
// time at 0, EndProgram recorded instead of ending the test process.
class ProgramFixture {
public:
    // The program's timers run on the test clock, which moves only when a test says so,
    // or on the real one.
    enum class Time { Manual, Real };

    explicit ProgramFixture(Time time = Time::Manual);
    ~ProgramFixture();

    // A new run, its title screen not shown yet.
    void create();
    // A new run, its title screen shown.
    void start();
    int endRequests() const { return *endRequests_; }

    // The run the latest start() began.
    static shell::Program& program();
    static scoring::Score& score();
    static forms::Screen* screen(const QString& name);
    static QStringList shownScreens();
    static forms::Screen* shownScreen();

private:
    Time time_;
    std::unique_ptr<shell::Program> program_;
    std::shared_ptr<int> endRequests_ = std::make_shared<int>(0);
};

void click(QWidget* widget);
void clickControl(const QString& screen, const QString& control);
void typeKeys(QWidget* widget, const QString& text);
void typeInto(QLineEdit* box, const QString& text);
void typeInto(const QString& screen, const QString& box, const QString& text);

} // namespace testsupport
