#include "forms/paint_ahead.h"

#include "forms/store_memory.h"

#include <QBackingStore>
#include <QEvent>
#include <QGuiApplication>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <utility>

namespace forms {

namespace {

// A window manager that maps a maximized window at its restored size first maximizes it
// at once; should one leave it, it is drawn after this long.
constexpr int RestoredSizeFallbackMs = 100;

// What the window manager last made a maximized window: it gives every one the same.
QSize& maximizedSize() {
    static QSize size;
    return size;
}

} // namespace

void PaintAhead::watch(QWidget* window) {
    if (QGuiApplication::platformName() != QLatin1String("offscreen"))
        new PaintAhead(window);
}

PaintAhead::PaintAhead(QWidget* window) : QObject(window), window_(window) {
    window_->installEventFilter(this);
}

PaintAhead::~PaintAhead() {
    pixelsTaken_.waitForFinished();
}

bool PaintAhead::exposed() const {
    const QWindow* handle = window_->windowHandle();
    return handle && handle->isExposed();
}

QSize PaintAhead::finalSize() const {
    return window_->isMaximized() && maximizedSize().isValid() ? maximizedSize() : window_->size();
}

// Runs once the showing has asked for the window to be mapped: the time the window manager
// takes to map it is free.
void PaintAhead::prepare() {
    QBackingStore* store = window_->backingStore();
    if (!waitingForExpose_ || !store || exposed())
        return;
    if (store->size() != finalSize()) {
        pixelsTaken_.waitForFinished();
        store->resize(finalSize());
        pixelsTaken_ = takePixelsAhead(*store);
    }
    if (window_->size() == finalSize())
        paint();
}

void PaintAhead::paint() {
    QBackingStore* store = window_->backingStore();
    if (!store)
        return;
    pixelsTaken_.waitForFinished();
    if (store->size() != window_->size())
        store->resize(window_->size());
    const QRegion whole(window_->rect());
    store->beginPaint(whole);
    window_->render(store->paintDevice(), QPoint(), whole,
                    QWidget::DrawWindowBackground | QWidget::DrawChildren);
    store->endPaint();
    painted_ = true;
}

void PaintAhead::flush() {
    waitingForExpose_ = false;
    QBackingStore* store = window_->backingStore();
    if (std::exchange(painted_, false) && store && store->size() == window_->size())
        store->flush(QRegion(window_->rect()), window_->windowHandle());
}

bool PaintAhead::eventFilter(QObject* watched, QEvent* event) {
    if (watched == window_) {
        switch (event->type()) {
        case QEvent::Show:
            if (!watchingHandle_ && window_->windowHandle()) {
                watchingHandle_ = true;
                window_->windowHandle()->installEventFilter(this);
            }
            waitingForExpose_ = true;
            painted_ = false;
            // A store that already has the size the window is about to take: its pages are
            // taken at once, while the window is still being shown.
            if (QBackingStore* store = window_->backingStore();
                store && store->size() == finalSize() && !exposed())
                pixelsTaken_ = takePixelsAhead(*store);
            QMetaObject::invokeMethod(this, &PaintAhead::prepare, Qt::QueuedConnection);
            break;
        case QEvent::Hide:
            pixelsTaken_.waitForFinished();
            waitingForExpose_ = painted_ = false;
            break;
        case QEvent::Resize:
            if (window_->isMaximized() && window_->isVisible())
                maximizedSize() = window_->size();
            painted_ = false;
            if (!waitingForExpose_ || !window_->isVisible())
                break;
            paint();
            // Exposed meanwhile at its restored size: the pixels go out at once.
            if (exposed())
                flush();
            break;
        default:
            break;
        }
    } else if (event->type() == QEvent::Expose && waitingForExpose_ && exposed()) {
        if (window_->size() != finalSize()) {
            // Mapped at its restored size, the window manager about to maximize it: drawn
            // now, it would show a corner of the screen, and its store would be made small
            // and then large again.
            QTimer::singleShot(RestoredSizeFallbackMs, this, [this] {
                if (waitingForExpose_) {
                    waitingForExpose_ = false;
                    window_->update();
                }
            });
            return true;
        }
        flush();
    }
    return false;
}

} // namespace forms
