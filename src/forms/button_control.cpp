#include "forms/button_control.h"

#include <QStyleOptionButton>
#include <QStyleOptionFocusRect>
#include <QStylePainter>
#include <qdrawutil.h>

namespace forms {

namespace {

// The classic border is two pixels; the focus frame sits just inside it.
constexpr int GraphicalBorder = 2;
constexpr int GraphicalFocusInset = GraphicalBorder + 2;

} // namespace

ButtonControl::ButtonControl(QWidget* parent) : QPushButton(parent) {
    // Enter on a focused button presses it, as Space does.
    setAutoDefault(true);
}

void ButtonControl::setGraphical(bool graphical) {
    graphical_ = graphical;
    update();
}

void ButtonControl::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const QString caption = option.text;
    option.text.clear();

    QRect area;
    if (graphical_) {
        const bool pressed = isDown() || isChecked();
        const QBrush face = palette().brush(QPalette::Button);
        qDrawWinButton(&painter, rect(), palette(), pressed, &face);
        if (hasFocus()) {
            QStyleOptionFocusRect focus;
            focus.initFrom(this);
            focus.rect = rect().adjusted(GraphicalFocusInset, GraphicalFocusInset,
                                         -GraphicalFocusInset, -GraphicalFocusInset);
            painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
        }
        area =
            rect().adjusted(GraphicalBorder, GraphicalBorder, -GraphicalBorder, -GraphicalBorder);
        // A held-down caption moves with the face, down and to the right.
        if (pressed)
            area.translate(1, 1);
    } else {
        painter.drawControl(QStyle::CE_PushButton, option);
        area = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    }
    painter.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    painter.drawText(area, Qt::AlignCenter | Qt::TextWordWrap, caption);
}

} // namespace forms
