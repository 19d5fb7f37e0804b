#include "forms/screen.h"

#include "forms/label_control.h"
#include "forms/paint_ahead.h"
#include "forms/screen_builder.h"
#include "forms/store_memory.h"
#include "forms/timer_control.h"
#include "forms/window_manager.h"

#include <QBackingStore>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <functional>

namespace forms {

Screen::Screen(const Layout& layout) : QWidget(nullptr), layout_(layout) {
    ScreenBuilder::build(*this);
    PaintAhead::watch(this);
    connect(&pixelsGivenBack_, &QFutureWatcher<bool>::finished, this, [this] {
        QBackingStore* store = backingStore();
        if (store && isHidden() && !pixelsGivenBack_.result())
            store->resize(QSize(1, 1));
    });
}

Screen::~Screen() {
    pixelsGivenBack_.waitForFinished();
}

QWidget* Screen::control(const QString& name) const {
    return qobject_cast<QWidget*>(controls_.value(name));
}

QLineEdit* Screen::textBox(const QString& name) const {
    return qobject_cast<QLineEdit*>(controls_.value(name));
}

QPushButton* Screen::button(const QString& name) const {
    return qobject_cast<QPushButton*>(controls_.value(name));
}

LabelControl* Screen::label(const QString& name) const {
    return qobject_cast<LabelControl*>(controls_.value(name));
}

TimerControl* Screen::timer(const QString& name) const {
    return qobject_cast<TimerControl*>(controls_.value(name));
}

void Screen::ensureLoaded() {
    if (loaded_)
        return;
    loaded_ = true;
    load();
}

void Screen::resetTextBoxes() {
    std::function<void(const QList<ControlRow>&)> reset = [&](const QList<ControlRow>& rows) {
        for (const ControlRow& row : rows) {
            if (QLineEdit* box = row.kind == ControlKind::TextBox ? textBox(row.name) : nullptr) {
                box->setText(row.text);
                box->setEnabled(!row.disabled);
            }
            reset(row.children);
        }
    };
    reset(layout_.controls);
}

void Screen::showScreen() {
    pixelsGivenBack_.waitForFinished();
    ensureLoaded();
    beforeShowing();
    if (!platformMaximizes()) {
        // Maximized first, so the restored size stays what the layout says; then the
        // whole screen, as a window manager would have made it.
        setWindowState(windowState() | Qt::WindowMaximized);
        if (const QScreen* shownOn = screen())
            setGeometry(shownOn->availableGeometry());
    }
    showMaximized();
    // The headless platform has no stacking to change and says so on every call.
    if (QGuiApplication::platformName() != QLatin1String("offscreen"))
        raise();
    activateWindow();
}

void Screen::hideScreen() {
    ensureLoaded();
    hide();
    // A hidden screen keeps its state but not its pixels: twenty-two full-screen backing
    // stores would hold over a hundred megabytes. Its store keeps its size and its memory
    // shared with the display server, so that showing it again waits for neither, but its
    // pages are given back on a worker thread while the next screen is shown. A store that
    // cannot give them back is made small instead, once the worker has said so.
    QBackingStore* store = backingStore();
    if (!store)
        return;
    pixelsGivenBack_.setFuture(givePixelsBack(*store));
}

void Screen::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), backColor_);
    if (!background_.isNull())
        painter.drawImage(backgroundOffset_, background_);
}

void Screen::closeEvent(QCloseEvent* event) {
    // Screens live until the program ends: closing a window ends the program.
    event->ignore();
    Q_EMIT closeRequested();
}

} // namespace forms
