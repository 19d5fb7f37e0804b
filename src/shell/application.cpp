#include "shell/application.h"

#include "forms/data_error.h"
#include "forms/held_key_guard.h"
#include "forms/picture_store.h"
#include "forms/screen.h"
#include "scoring/verdict_box.h"
#include "shell/program.h"

#include <QApplication>
#include <QEvent>
#include <QMessageBox>
#include <QStyleFactory>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <utility>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace shell {

namespace {

// Watches the title screen for its first painted frame.
class FirstFrameWatcher : public QObject {
public:
    FirstFrameWatcher(QWidget* screen, std::function<void()> afterFrame)
        : QObject(screen), screen_(screen), afterFrame_(std::move(afterFrame)) {
        screen_->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::Paint || seen_)
            return false;
        // A frame drawn ahead, before the window is on the display, does not count.
        const QWindow* window = screen_->windowHandle();
        if (window && window->isExposed()) {
            seen_ = true;
            screen_->removeEventFilter(this);
            // After the frame has reached the screen.
            QTimer::singleShot(0, afterFrame_);
        }
        return false;
    }

private:
    QWidget* screen_;
    std::function<void()> afterFrame_;
    bool seen_ = false;
};

} // namespace

bool readingData(const std::function<void()>& step) {
    try {
        step();
        return true;
    } catch (const forms::DataError& fault) {
        std::fprintf(stderr, "informatics_quiz: data fault: %s\n", qPrintable(fault.message()));
        QMessageBox::critical(nullptr, QStringLiteral("Ошибка"),
                              QStringLiteral("Программа не может начать работу: ошибка в её "
                                             "данных.\n\n") +
                                  fault.message());
        return false;
    }
}

namespace {

QtMessageHandler toolkitHandler = nullptr;

// Without a display the toolkit aborts with a hint to reinstall the program; a teacher
// needs to read that there is no display, and which one was asked for. The toolkit's own
// lines about it are held back until it is clear that this is what they say.
void sayWhenNoDisplay(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    static bool displayRefused = false;
    static QList<QPair<QtMsgType, QString>> heldBack;
    const QLatin1String refused("could not connect to display");
    if (type != QtFatalMsg && (message.startsWith(refused) ||
                               message.startsWith(QLatin1String("Could not load the Qt platform "
                                                                "plugin")))) {
        displayRefused = displayRefused || message.startsWith(refused);
        heldBack.append({type, message});
        return;
    }
    if (type == QtFatalMsg && displayRefused) {
        const QByteArray display = qgetenv("DISPLAY");
        if (display.isEmpty())
            std::fprintf(stderr, "informatics_quiz: no display could be opened (DISPLAY is not "
                                 "set)\n");
        else
            std::fprintf(stderr, "informatics_quiz: no display could be opened: \"%s\"\n",
                         display.constData());
        std::_Exit(1);
    }
    for (const auto& [heldType, held] : std::as_const(heldBack))
        toolkitHandler(heldType, context, held);
    heldBack.clear();
    toolkitHandler(type, context, message);
}

} // namespace

void prepareEnvironment() {
    toolkitHandler = qInstallMessageHandler(sayWhenNoDisplay);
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
    app.installEventFilter(new forms::HeldKeyGuard(&app));
}

int run() {
    const QString root = QStringLiteral(":/");
    std::optional<Program> program;
    if (!readingData([&] { program.emplace(Catalogue::readTitle(root)); }))
        return 1;
    bool restRead = false;
    const auto readTheRest = [&program, &restRead] {
        if (std::exchange(restRead, true))
            return;
        if (!readingData([&] { program->readRestOfData(); }))
            QCoreApplication::exit(1);
        else {
            program->preparePictures();
            scoring::prepareVerdictBox();
        }
    };
    forms::Screen* title = program->screens().screen(TitleScreenName);
    new FirstFrameWatcher(title, readTheRest);
    // Where the first frame is slow to come, long before the title's first button shows.
    QTimer::singleShot(500, readTheRest);
    program->start();
    const int status = QApplication::exec();
    forms::PictureStore::instance().waitForPrepared();
    program.reset();
    forms::PictureStore::instance().clear();
    return status;
}

} // namespace shell
