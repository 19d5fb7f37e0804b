#pragma once

#include "support/manual_clock.h"

#include <QString>
#include <QStringList>

class QLineEdit;
class QWidget;

namespace forms {
class Screen;
}

namespace testsupport {

// Sets up the headless 1280×1024 screen before the application object exists.
void prepareEnvironment();
ManualClock& manualClock();

// A fresh start of the program: no screens, both counters 0, time at 0, EndProgram
// recorded instead of ending the test process.
class ProgramFixture {
public:
    ProgramFixture();
    ~ProgramFixture();

    void start();
    static forms::Screen* screen(const QString& name);
    static QStringList shownScreens();
    static forms::Screen* shownScreen();
    int endRequests() const { return *endRequests_; }

private:
    std::shared_ptr<int> endRequests_ = std::make_shared<int>(0);
};

void click(QWidget* widget);
void clickControl(const QString& screen, const QString& control);
void typeKeys(QWidget* widget, const QString& text);
void typeInto(QLineEdit* box, const QString& text);
void typeInto(const QString& screen, const QString& box, const QString& text);
void clearAllBoxes(const QString& screen);

} // namespace testsupport
