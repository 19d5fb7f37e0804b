#pragma once

#include "forms/pen_mode.h"

#include <QColor>
#include <QWidget>

namespace forms {

struct ShapeStyle {
    ShapeKind kind = ShapeKind::Rectangle;
    QColor borderColor = Qt::black;
    int borderWidth = 1;
    bool borderVisible = true;
    bool filled = false;
    QColor fillColor = Qt::black;
    bool opaque = false;
    QColor backColor = Qt::white;
    PenMode penMode = PenMode::Normal;
};

// A shape only paints; the mouse passes through it to what lies beneath.
class ShapeControl : public QWidget {
    Q_OBJECT
public:
    ShapeControl(const ShapeStyle& style, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRect figureRect() const;
    ShapeStyle style_;
};

} // namespace forms
