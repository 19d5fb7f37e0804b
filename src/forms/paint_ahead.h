#pragma once

#include <QFuture>
#include <QObject>
#include <QSize>

class QWidget;

namespace forms {

// Draws a top-level widget into its backing store while the window manager is still
// putting its window on the display, and hands those pixels over the moment the window is
// exposed, instead of only starting to draw then. Its store is made, or its pixels taken
// back, at the size the window will have as soon as it is shown. Qt's own painting that
// follows draws the same pixels.
class PaintAhead : public QObject {
public:
    // Watches the window from now on: each time it is shown, it is drawn ahead. Nothing
    // on the headless platform, which shows nothing: it would only paint twice.
    static void watch(QWidget* window);
    explicit PaintAhead(QWidget* window);
    ~PaintAhead() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void prepare();
    void paint();
    void flush();
    bool exposed() const;
    QSize finalSize() const;

    QWidget* window_;
    bool watchingHandle_ = false;
    bool waitingForExpose_ = false;
    bool painted_ = false;
    QFuture<void> pixelsTaken_;
};

} // namespace forms
