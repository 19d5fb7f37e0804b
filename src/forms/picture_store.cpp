#include "forms/picture_store.h"

#include <QMutexLocker>
#include <QPainter>
#include <QPromise>
#include <QResource>
#include <QSvgRenderer>
#include <QtConcurrent/QtConcurrentRun>
#include <cstring>
#include <optional>

namespace forms {

PictureStore& PictureStore::instance() {
    static PictureStore store;
    return store;
}

// Two threads prepare every picture well within the title's reveal; more would only
// raise the peak of memory with pictures half drawn at once.
PictureStore::PictureStore() {
    pool_.setMaxThreadCount(2);
    // A thread ends as soon as no picture waits for it, and with it the fonts it loaded
    // to draw the pictures' texts; an idle thread would keep them past the end of the
    // program (LeakSanitizer reports some 630 KB of font data then).
    pool_.setExpiryTimeout(0);
}

QString PictureStore::keyOf(const QString& path, const PicturePlacement& p) {
    return QStringLiteral("%1|%2,%3|%4x%5|%6x%7")
        .arg(path)
        .arg(p.onScreen.x())
        .arg(p.onScreen.y())
        .arg(p.box.width())
        .arg(p.box.height())
        .arg(p.screen.width())
        .arg(p.screen.height());
}

namespace {

// Natural size from the box's corner, clipped by the box and by the screen.
QRect visibleRegion(QSize naturalSize, const PicturePlacement& placement) {
    QRect region(QPoint(0, 0), naturalSize);
    region &= QRect(QPoint(0, 0), placement.box);
    region &= QRect(-placement.onScreen, placement.screen);
    return region;
}

// A picture rendered at build time is shown straight from the program's resources:
// a header of width, height and bytes per pixel (3 for opaque pictures), then the rows.
std::optional<RenderedPicture> bakedPicture(const QString& path,
                                            const PicturePlacement& placement) {
    const QResource resource(QStringLiteral(":/baked/") + path.mid(2) + QStringLiteral(".pixels"));
    constexpr qint64 HeaderBytes = 3 * sizeof(qint32);
    if (!resource.isValid() || resource.compressionAlgorithm() != QResource::NoCompression ||
        resource.size() < HeaderBytes)
        return std::nullopt;
    qint32 header[3] = {0, 0, 0};
    std::memcpy(header, resource.data(), sizeof header);
    const qint32 width = header[0], height = header[1], depth = header[2];
    if ((depth != 3 && depth != 4) ||
        resource.size() != HeaderBytes + qint64(width) * height * depth)
        return std::nullopt;
    RenderedPicture result;
    result.naturalSize = QSize(width, height);
    const QRect region = visibleRegion(result.naturalSize, placement);
    if (region.isEmpty())
        return result;
    const qsizetype stride = qsizetype(width) * depth;
    const uchar* first = resource.data() + HeaderBytes + qsizetype(region.y()) * stride +
                         qsizetype(region.x()) * depth;
    const QImage view(first, region.width(), region.height(), stride,
                      depth == 3 ? QImage::Format_RGB888 : QImage::Format_ARGB32_Premultiplied);
    // Rows must be word-aligned to be used in place; otherwise they are copied once.
    const bool aligned = reinterpret_cast<quintptr>(first) % 4 == 0 && stride % 4 == 0;
    result.image = aligned ? view : view.copy();
    result.offset = region.topLeft();
    return result;
}

// The smallest rectangle holding every pixel that is not fully transparent.
QRect paintedArea(const QImage& image) {
    int top = image.height(), bottom = -1, left = image.width(), right = -1;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        int first = -1, last = -1;
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(line[x]) != 0) {
                if (first < 0)
                    first = x;
                last = x;
            }
        }
        if (first < 0)
            continue;
        top = qMin(top, y);
        bottom = y;
        left = qMin(left, first);
        right = qMax(right, last);
    }
    return bottom < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

} // namespace

bool isOpaque(const QImage& image) {
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(line[x]) != 255)
                return false;
    }
    return true;
}

QImage compacted(const QImage& image) {
    return isOpaque(image) ? image.convertToFormat(QImage::Format_RGB888) : image;
}

QImage drawPicture(QSvgRenderer& renderer, const QRect& region) {
    QImage image(region.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.translate(-region.topLeft());
    renderer.render(&painter, QRectF(QPointF(0, 0), renderer.defaultSize()));
    painter.end();
    return image;
}

RenderedPicture PictureStore::render(const QString& path, const PicturePlacement& placement) {
    if (auto baked = bakedPicture(path, placement))
        return *baked;
    QSvgRenderer renderer(path);
    if (!renderer.isValid())
        return {};
    RenderedPicture result;
    result.naturalSize = renderer.defaultSize();
    const QRect region = visibleRegion(result.naturalSize, placement);
    if (region.isEmpty())
        return result;
    const QImage image = drawPicture(renderer, region);
    // Figures on a transparent ground are kept without the empty margin around them, and
    // opaque pictures in three bytes a pixel, which draw as fast as four.
    const QRect drawn = paintedArea(image);
    result.image = drawn == image.rect() ? compacted(image) : image.copy(drawn);
    result.offset = region.topLeft() + drawn.topLeft();
    return result;
}

void PictureStore::prepare(const QList<QPair<QString, PicturePlacement>>& pictures) {
    QMutexLocker lock(&mutex_);
    for (const auto& [path, placement] : pictures) {
        const QString key = keyOf(path, placement);
        if (!entries_.contains(key))
            entries_.insert(key, QtConcurrent::run(&pool_, &PictureStore::render, path, placement));
    }
}

RenderedPicture PictureStore::picture(const QString& path, const PicturePlacement& placement) {
    const QString key = keyOf(path, placement);
    QFuture<RenderedPicture> future;
    {
        QMutexLocker lock(&mutex_);
        auto found = entries_.constFind(key);
        if (found != entries_.constEnd()) {
            future = *found;
        } else {
            QPromise<RenderedPicture> promise;
            future = promise.future();
            entries_.insert(key, future);
            lock.unlock();
            promise.start();
            promise.addResult(render(path, placement));
            promise.finish();
        }
    }
    // A picture still in work is waited for, so a screen always shows its pictures.
    return future.result();
}

void PictureStore::waitForPrepared() {
    QList<QFuture<RenderedPicture>> futures;
    {
        QMutexLocker lock(&mutex_);
        futures = entries_.values();
    }
    for (auto& future : futures)
        future.waitForFinished();
}

void PictureStore::clear() {
    waitForPrepared();
    QMutexLocker lock(&mutex_);
    entries_.clear();
}

} // namespace forms
