#pragma once

#include <QCursor>
#include <QImage>

namespace forms {

// The program's one custom pointer: a 32×32 pointing hand, hot spot at the fingertip.
QImage handCursorImage();
QCursor handCursor();

constexpr int HandCursorHotX = 12;
constexpr int HandCursorHotY = 1;

} // namespace forms
