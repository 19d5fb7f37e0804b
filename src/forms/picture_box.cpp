/*
 * Draws a sunken frame and gives its inside to one inner widget, which paints the picture
 * unscaled; controls are clipped to the inner area by being children of that widget.
 */
#include "forms/picture_box.h"

#include "forms/system_colors.h"

#include <QPainter>

namespace forms {

class PictureBox::Surface : public QWidget {
public:
    explicit Surface(QWidget* parent) : QWidget(parent) {
        setAutoFillBackground(true);
        QPalette palette = this->palette();
        palette.setColor(QPalette::Window, systemColor(ButtonFace));
        setPalette(palette);
    }
    QImage image;

protected:
    void paintEvent(QPaintEvent*) override {
        if (image.isNull())
            return;
        QPainter painter(this);
        painter.drawImage(QPoint(0, 0), image);
    }
};

PictureBox::PictureBox(QWidget* parent) : QFrame(parent), surface_(new Surface(this)) {
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(BorderWidth);
    setFocusPolicy(Qt::StrongFocus);
}

QRect PictureBox::innerArea(const QRect& place) {
    // Works without a widget and must agree with contentsRect() of a real box: a place of 100 by
    // 60 at (10, 10) gives 96 by 56 at (12, 12).
    return place.adjusted(BorderWidth, BorderWidth, -BorderWidth, -BorderWidth);
}

QWidget* PictureBox::surface() const {
    return surface_;
}

void PictureBox::setPicture(const QImage& image) {
    surface_->image = image;
    surface_->update();
}

void PictureBox::resizeEvent(QResizeEvent* event) {
    QFrame::resizeEvent(event);
    surface_->setGeometry(contentsRect());
}

} // namespace forms
