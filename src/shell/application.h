#pragma once

class QApplication;

namespace shell {

// Before the application object exists.
void prepareEnvironment();
// One look on every machine: the Fusion style, and no program name in an empty caption.
void prepareApplication(QApplication& app);
// Shows the title screen; prepares every other screen's pictures in the background once
// its first frame is on screen. With quitAfterFirstFrame the process ends after that frame.
void launch(bool quitAfterFirstFrame);
// Waits for background work and releases every screen before the process ends.
void shutdown();

} // namespace shell
