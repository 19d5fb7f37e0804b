#include "shell/application.h"

#include "forms/data_error.h"
#include "forms/picture_store.h"
#include "forms/screen.h"
#include "shell/program.h"

#include <QApplication>
#include <QEvent>
#include <QMessageBox>
#include <QStyleFactory>
#include <QTimer>
#include <cstdio>
#include <optional>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace shell {

namespace {

// Watches the title screen for its first painted frame.
class FirstFrameWatcher : public QObject {
public:
    FirstFrameWatcher(QObject* parent, std::function<void()> afterFrame)
        : QObject(parent), afterFrame_(std::move(afterFrame)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            watched->removeEventFilter(this);
            // After the frame has reached the screen.
            QTimer::singleShot(0, afterFrame_);
        }
        return false;
    }

private:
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

int run(bool quitAfterFirstFrame) {
    const QString root = QStringLiteral(":/");
    std::optional<Program> program;
    if (!readingData([&] { program.emplace(Catalogue::readTitle(root)); }))
        return 1;
    forms::Screen* title = program->screens().screen(TitleScreenName);
    title->installEventFilter(new FirstFrameWatcher(title, [&program, quitAfterFirstFrame] {
        if (quitAfterFirstFrame)
            QCoreApplication::exit(0);
        else if (!readingData([&] { program->readRestOfData(); }))
            QCoreApplication::exit(1);
        else
            program->preparePictures();
    }));
    program->start();
    const int status = QApplication::exec();
    forms::PictureStore::instance().waitForPrepared();
    program.reset();
    forms::PictureStore::instance().clear();
    return status;
}

} // namespace shell
