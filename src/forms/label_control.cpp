/*
 * Draws a wrapped plain-text caption, directly for small fonts and through a kept image for large
 * ones, so that repaints need not draw big glyphs again. Whatever alters the look must empty
 * drawn_, which makes the next paint render it anew.
 */
#include "forms/label_control.h"

#include <QPainter>
#include <QStyle>

namespace forms {

LabelControl::LabelControl(QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    setFocusPolicy(Qt::NoFocus);
}

// Captions must be changed here: setText alone would leave the old image on show.
void LabelControl::setCaption(const QString& caption) {
    setText(caption);
    drawn_ = QImage();
}

QString LabelControl::drawnText() const {
    // Left to Qt, a carriage return would be drawn as a blank before each break.
    QString shown = text();
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    return shown;
}

void LabelControl::drawCaption(QPainter& painter) const {
    // As a plain-text label draws itself; its background is not part of it.
    style()->drawItemText(&painter, contentsRect(),
                          QStyle::visualAlignment(layoutDirection(), alignment()) |
                              Qt::TextWordWrap,
                          palette(), isEnabled(), drawnText(), foregroundRole());
}

void LabelControl::paintEvent(QPaintEvent*) {
    constexpr int LargestCachedGlyph = 64;
    // A font sized in points reports a pixel size of -1 and so takes the direct way.
    if (font().pixelSize() < LargestCachedGlyph) {
        QPainter painter(this);
        drawCaption(painter);
        return;
    }
    // An emptied image has size 0×0, so this test also covers a cleared cache.
    if (drawn_.size() != size()) {
        drawn_ = QImage(size(), QImage::Format_ARGB32_Premultiplied);
        drawn_.fill(Qt::transparent);
        QPainter painter(&drawn_);
        // A painter on an image does not start with the widget's font.
        painter.setFont(font());
        drawCaption(painter);
    }
    QPainter painter(this);
    painter.drawImage(0, 0, drawn_);
}

// Font, palette, style and enabled state all arrive here, and each can change the drawn caption.
void LabelControl::changeEvent(QEvent* event) {
    drawn_ = QImage();
    QLabel::changeEvent(event);
}

void LabelControl::resizeEvent(QResizeEvent* event) {
    drawn_ = QImage();
    QLabel::resizeEvent(event);
}

} // namespace forms
