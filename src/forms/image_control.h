#pragma once

#include <QImage>
#include <QWidget>

namespace forms {

// An image draws its picture at natural size from its top-left corner, clipped by its
// box, transparent where the picture is. It lets the mouse through unless it is clickable.
class ImageControl : public QWidget {
    Q_OBJECT
public:
    explicit ImageControl(QWidget* parent);

    void setPicture(const QImage& image, QPoint offset);
    void setClickable(bool clickable);
    const QImage& picture() const { return image_; }

Q_SIGNALS:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QImage image_;
    QPoint offset_;
    bool pressed_ = false;
};

} // namespace forms
