#pragma once

#include "forms/pen_mode.h"

#include <QColor>
#include <QLineF>
#include <QWidget>

namespace forms {

struct LineStyle {
    QColor color = Qt::black;
    int width = 1;
    PenMode penMode = PenMode::Normal;
};

// A straight line between two end points given in the container's pixels. It only
// paints; the mouse passes through it.
class LineControl : public QWidget {
    Q_OBJECT
public:
    LineControl(const QLineF& line, const LineStyle& style, QWidget* parent);

    QLineF line() const { return line_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QLineF line_;
    LineStyle style_;
};

} // namespace forms
