/*
 * A widget just large enough for its line, which it paints with the colour and pen mode of its
 * style.
 */
#include "forms/line_control.h"

#include <QPainter>
#include <cmath>

namespace forms {

LineControl::LineControl(const QLineF& line, const LineStyle& style, QWidget* parent)
    : QWidget(parent), line_(line), style_(style) {
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents, true);
    // Leaves room for the pen's thickness and round caps. With width 5 the margin is 4, so a line
    // from (10,20) to (10,50) gets a widget at (6,16), 9 wide and 39 high.
    const int margin = style.width / 2 + 2;
    const QRectF bounds = QRectF(line.p1(), line.p2()).normalized();
    setGeometry(QRect(static_cast<int>(std::floor(bounds.left())) - margin,
                      static_cast<int>(std::floor(bounds.top())) - margin,
                      static_cast<int>(std::ceil(bounds.width())) + 2 * margin + 1,
                      static_cast<int>(std::ceil(bounds.height())) + 2 * margin + 1));
}

void LineControl::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    applyPenMode(painter, style_.penMode);
    QPen pen(colorForPenMode(style_.color, style_.penMode));
    pen.setWidth(qMax(1, style_.width));
    pen.setCapStyle(style_.width > 1 ? Qt::RoundCap : Qt::SquareCap);
    painter.setPen(pen);
    // The line is kept in the container's coordinates; painting needs the widget's own.
    painter.drawLine(line_.translated(-QPointF(pos())));
}

} // namespace forms
