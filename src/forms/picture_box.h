#pragma once

#include <QFrame>
#include <QImage>

namespace forms {

// A picture box: a window of its own with the sunken border; its picture and its child
// controls are placed from the top-left corner of the inner area and clipped by it.
class PictureBox : public QFrame {
    Q_OBJECT
public:
    // The sunken border, in pixels on each side.
    static constexpr int BorderWidth = 2;
    // Where the pictures and children of a box of this place lie.
    static QRect innerArea(const QRect& place);

    explicit PictureBox(QWidget* parent);

    QWidget* surface() const;
    void setPicture(const QImage& image);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    class Surface;
    Surface* surface_;
};

} // namespace forms
