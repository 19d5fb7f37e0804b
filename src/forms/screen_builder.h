#pragma once

#include "forms/layout.h"
#include "forms/picture_store.h"

#include <QList>
#include <QPair>
#include <QPoint>

class QWidget;

namespace forms {

class Screen;

// Builds a screen's window and controls from its layout. Rows come topmost first;
// windowed controls (text boxes, buttons, picture boxes) always lie above the
// painted ones (labels, images, shapes, lines) of the same container.
class ScreenBuilder {
public:
    static void build(Screen& screen);
    // Every picture a layout shows, with where it shows, so all can be rendered ahead.
    static QList<QPair<QString, PicturePlacement>> picturesOf(const Layout& layout);

private:
    static void buildControls(Screen& screen, QWidget* container, const QList<ControlRow>& rows,
                              QPoint containerOnScreen);
};

} // namespace forms
