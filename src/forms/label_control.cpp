#include "forms/label_control.h"

#include <QPainter>
#include <QStyle>

namespace forms {

LabelControl::LabelControl(QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    setFocusPolicy(Qt::NoFocus);
}

void LabelControl::setCaption(const QString& caption) {
    caption_ = caption;
    QString shown = caption;
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    setText(shown);
    drawn_ = QImage();
}

void LabelControl::paintEvent(QPaintEvent* event) {
    constexpr int LargestCachedGlyph = 64;
    if (font().pixelSize() < LargestCachedGlyph) {
        QLabel::paintEvent(event);
        return;
    }
    if (drawn_.size() != size()) {
        // The text as the label itself draws plain text; its background is not part of it.
        drawn_ = QImage(size(), QImage::Format_ARGB32_Premultiplied);
        drawn_.fill(Qt::transparent);
        QPainter painter(&drawn_);
        painter.setFont(font());
        style()->drawItemText(&painter, contentsRect(),
                              QStyle::visualAlignment(layoutDirection(), alignment()) |
                                  Qt::TextWordWrap,
                              palette(), isEnabled(), text(), foregroundRole());
    }
    QPainter painter(this);
    painter.drawImage(0, 0, drawn_);
}

void LabelControl::changeEvent(QEvent* event) {
    drawn_ = QImage();
    QLabel::changeEvent(event);
}

void LabelControl::resizeEvent(QResizeEvent* event) {
    drawn_ = QImage();
    QLabel::resizeEvent(event);
}

} // namespace forms
