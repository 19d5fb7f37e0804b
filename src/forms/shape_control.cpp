/*
 * Paints one figure from the style given at construction. figureRect() picks the box, and
 * paintEvent() draws one outline in up to three passes, back colour, fill and border, each with
 * its colour adapted to the pen mode; a later pass covers an earlier one in normal painting.
 */
#include "forms/shape_control.h"

#include <QPainter>

namespace forms {

ShapeControl::ShapeControl(const ShapeStyle& style, QWidget* parent)
    : QWidget(parent), style_(style) {
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents, true);
}

QRect ShapeControl::figureRect() const {
    using Kind = ShapeKind;
    QRect box = rect();
    if (style_.kind == Kind::Square || style_.kind == Kind::Circle ||
        style_.kind == Kind::RoundedSquare) {
        // The shorter side decides: a widget of 100 by 60 gives a centred box of 60 by 60.
        const int side = qMin(box.width(), box.height());
        box = QRect(0, 0, side, side);
        box.moveCenter(rect().center());
    }
    return box;
}

void ShapeControl::paintEvent(QPaintEvent*) {
    using Kind = ShapeKind;
    QPainter painter(this);
    applyPenMode(painter, style_.penMode);

    // The border lies inside the box, so a wide border does not grow the figure.
    const int width = style_.borderVisible ? qMax(1, style_.borderWidth) : 0;
    // A pen paints half its width on either side of the outline, so a border of 4 on a 100 by 60
    // box needs an outline of 96 by 56.
    const QRectF outline =
        QRectF(figureRect()).adjusted(width / 2.0, width / 2.0, -width / 2.0, -width / 2.0);
    auto drawFigure = [&](const QRectF& r) {
        switch (style_.kind) {
        case Kind::Oval:
        case Kind::Circle:
            painter.drawEllipse(r);
            break;
        case Kind::RoundedRectangle:
        case Kind::RoundedSquare: {
            // An outline of 96 by 56 gets corners of radius 7.
            const qreal radius = qMin(r.width(), r.height()) / 8.0;
            painter.drawRoundedRect(r, radius, radius);
            break;
        }
        default:
            painter.drawRect(r);
            break;
        }
    };

    painter.setPen(Qt::NoPen);
    if (style_.opaque) {
        painter.setBrush(colorForPenMode(style_.backColor, style_.penMode));
        drawFigure(outline);
    }
    if (style_.filled) {
        painter.setBrush(colorForPenMode(style_.fillColor, style_.penMode));
        drawFigure(outline);
    }
    if (width > 0) {
        QPen pen(colorForPenMode(style_.borderColor, style_.penMode));
        pen.setWidth(width);
        // Qt's default join would bevel the corners of a wide rectangular border.
        pen.setJoinStyle(Qt::MiterJoin);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        drawFigure(outline);
    }
}

} // namespace forms
