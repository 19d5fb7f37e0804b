#include "shell/application.h"

#include "forms/picture_store.h"
#include "forms/screen.h"
#include "shell/screen_registry.h"

#include <QApplication>
#include <QEvent>
#include <QStyleFactory>
#include <QTimer>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace shell {

namespace {

// Watches the title screen for its first painted frame.
class FirstFrameWatcher : public QObject {
public:
    FirstFrameWatcher(QObject* parent, bool quitAfter) : QObject(parent), quitAfter_(quitAfter) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            watched->removeEventFilter(this);
            // After the frame has reached the screen.
            QTimer::singleShot(0, [quit = quitAfter_] {
                if (quit)
                    QCoreApplication::exit(0);
                else
                    ScreenRegistry::instance().preparePictures();
            });
        }
        return false;
    }

private:
    bool quitAfter_;
    bool seen_ = false;
};

} // namespace

void prepareEnvironment() {
#ifdef __GLIBC__
    // Pictures of megabytes are made and dropped while they are prepared; a fixed
    // threshold gives their memory straight back instead of leaving it in the heap.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
}

void prepareApplication(QApplication& app) {
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    // An empty caption would otherwise show the program's file name.
    QCoreApplication::setApplicationName(QStringLiteral(" "));
    app.setQuitOnLastWindowClosed(false);
}

void launch(bool quitAfterFirstFrame) {
    forms::Screen* title = ScreenRegistry::instance().screen(TitleScreenName);
    title->installEventFilter(new FirstFrameWatcher(title, quitAfterFirstFrame));
    startProgram();
}

void shutdown() {
    forms::PictureStore::instance().waitForPrepared();
    ScreenRegistry::instance().destroyAll();
    forms::PictureStore::instance().clear();
}

} // namespace shell
