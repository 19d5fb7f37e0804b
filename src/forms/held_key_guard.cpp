/*
 * Swallows auto-repeated key events by returning true from an event filter, and lets all others
 * pass. It has to be installed on the objects it watches over, or on the application.
 */
#include "forms/held_key_guard.h"

#include <QAbstractButton>
#include <QDialog>
#include <QKeyEvent>

namespace forms {

namespace {

bool pressesOrCloses(int key) {
    return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space ||
           key == Qt::Key_Escape || key == Qt::Key_Select;
}

// Inside a dialog any widget counts, not just its buttons.
bool answersKeys(QObject* watched) {
    auto* widget = qobject_cast<QWidget*>(watched);
    return widget &&
           (qobject_cast<QAbstractButton*>(widget) || qobject_cast<QDialog*>(widget->window()));
}

} // namespace

bool HeldKeyGuard::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    return key->isAutoRepeat() && pressesOrCloses(key->key()) && answersKeys(watched);
}

} // namespace forms
