#pragma once

#include <functional>

class QApplication;

namespace shell {

// Before the application object exists.
void prepareEnvironment();
// One look on every machine: the Fusion style, and no program name in an empty caption.
void prepareApplication(QApplication& app);
// Runs a step that reads the program's data; a fault is reported on the error stream and
// in a message box, and the step gives false.
bool readingData(const std::function<void()>& step);
// Shows the title screen and runs until the program ends. Only the title's layout is read
// before its first frame; the rest of the data is read and checked once that frame is
// drawn, and every other screen's pictures are prepared in the background then. A fault
// in the data is reported and ends the run with status 1.
int run();

} // namespace shell
