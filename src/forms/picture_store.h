#pragma once

#include <QFuture>
#include <QHash>
#include <QImage>
#include <QList>
#include <QMutex>
#include <QPoint>
#include <QSize>
#include <QString>
#include <QThreadPool>

class QSvgRenderer;

namespace forms {

// Where a picture is shown: the top-left of its box on the screen, the box's size (which
// clips it) and the size of the screen (which clips it too).
struct PicturePlacement {
    QPoint onScreen;
    QSize box;
    QSize screen;
};

struct RenderedPicture {
    QImage image;      // only the part that can show
    QPoint offset;     // where that part starts, in the box
    QSize naturalSize; // the picture's own size in pixels
};

// Pictures are SVG drawn for this program, each at its natural pixel size. Rendering is
// slow next to a screen change, so each picture is rendered once, only the part its
// screen can show, and kept; prepare() does that off the interface thread.
class PictureStore {
public:
    static PictureStore& instance();

    RenderedPicture picture(const QString& resourcePath, const PicturePlacement& placement);
    void prepare(const QList<QPair<QString, PicturePlacement>>& pictures);
    void waitForPrepared();
    void clear();

    static RenderedPicture render(const QString& resourcePath, const PicturePlacement& placement);

private:
    PictureStore();
    static QString keyOf(const QString& path, const PicturePlacement& placement);

    QThreadPool pool_;
    QMutex mutex_;
    QHash<QString, QFuture<RenderedPicture>> entries_;
};

// The one way the program draws its pictures: at natural size, antialiased, keeping only
// `region` of the picture (premultiplied ARGB, transparent where nothing is drawn).
QImage drawPicture(QSvgRenderer& renderer, const QRect& region);

// For a rendered picture (premultiplied ARGB): whether no pixel lets anything through, and
// the picture in the smallest format that shows it the same.
bool isOpaque(const QImage& image);
QImage compacted(const QImage& image);

} // namespace forms
