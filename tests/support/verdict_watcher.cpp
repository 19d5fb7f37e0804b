/*
 * Polls from a timer every five milliseconds, so a message box that holds up the test in its own
 * event loop is still found. The poll copies what the box shows, calls the test's hook while it is
 * open, stores the record and then closes the box in the way chosen at construction.
 */
#include "support/verdict_watcher.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTest>

namespace testsupport {

VerdictWatcher::VerdictWatcher(CloseBy closeBy) : closeBy_(closeBy) {
    timer_.setInterval(5);
    connect(&timer_, &QTimer::timeout, this, &VerdictWatcher::poll);
    timer_.start();
}

VerdictWatcher::~VerdictWatcher() = default;

void VerdictWatcher::poll() {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || !box->isVisible() || box->property("seenByWatcher").toBool())
        return;
    // Marked before the hook and the closing step, either of which may let the timer fire again
    // and record the box twice.
    box->setProperty("seenByWatcher", true);
    SeenBox seen;
    seen.title = box->windowTitle();
    seen.text = box->text();
    seen.icon = box->icon();
    seen.size = box->size();
    seen.buttons = static_cast<int>(box->buttons().size());
    if (!box->buttons().isEmpty())
        seen.buttonText = box->buttons().first()->text();
    if (whileOpen)
        seen.noted = whileOpen();
    boxes.append(seen);
    switch (closeBy_) {
    case CloseBy::OkButton:
        box->buttons().first()->click();
        break;
    case CloseBy::Escape:
        QTest::keyClick(box, Qt::Key_Escape);
        break;
    case CloseBy::Enter:
        QTest::keyClick(box, Qt::Key_Return);
        break;
    case CloseBy::CloseControl:
        box->close();
        break;
    }
}

} // namespace testsupport
