/*
 * Paints a picture at an offset and turns a left press and release inside the box into clicked.
 * Until setClickable(true), mouse events pass through and no click can arise.
 */
#include "forms/image_control.h"

#include <QMouseEvent>
#include <QPainter>

namespace forms {

ImageControl::ImageControl(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents, true);
}

void ImageControl::setPicture(const QImage& image, QPoint offset) {
    image_ = image;
    offset_ = offset;
    update();
}

void ImageControl::setClickable(bool clickable) {
    setAttribute(Qt::WA_TransparentForMouseEvents, !clickable);
}

void ImageControl::paintEvent(QPaintEvent*) {
    if (image_.isNull())
        return;
    QPainter painter(this);
    painter.drawImage(offset_, image_);
}

void ImageControl::mousePressEvent(QMouseEvent* event) {
    // Pressing another button while the left is held clears this, so the click is given up.
    pressed_ = event->button() == Qt::LeftButton;
}

void ImageControl::mouseReleaseEvent(QMouseEvent* event) {
    const bool wasPressed = pressed_;
    // Cleared before clicked is emitted, so a slot finds the press already finished.
    pressed_ = false;
    // The whole box is clickable, transparent corners included.
    if (wasPressed && event->button() == Qt::LeftButton &&
        rect().contains(event->position().toPoint()))
        Q_EMIT clicked();
}

} // namespace forms
