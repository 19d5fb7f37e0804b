#include "forms/picture_store.h"

#include <QMutexLocker>
#include <QPainter>
#include <QPromise>
#include <QSvgRenderer>
#include <QtConcurrent/QtConcurrentRun>

namespace forms {

PictureStore& PictureStore::instance() {
    static PictureStore store;
    return store;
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

RenderedPicture PictureStore::render(const QString& path, const PicturePlacement& placement) {
    QSvgRenderer renderer(path);
    if (!renderer.isValid())
        return {};
    RenderedPicture result;
    result.naturalSize = renderer.defaultSize();
    // Natural size from the box's corner, clipped by the box and by the screen.
    QRect region(QPoint(0, 0), result.naturalSize);
    region &= QRect(QPoint(0, 0), placement.box);
    region &= QRect(-placement.onScreen, placement.screen);
    if (region.isEmpty())
        return result;
    QImage image(region.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.translate(-region.topLeft());
    renderer.render(&painter, QRectF(QPointF(0, 0), result.naturalSize));
    painter.end();
    result.image = image;
    result.offset = region.topLeft();
    return result;
}

void PictureStore::prepare(const QList<QPair<QString, PicturePlacement>>& pictures) {
    QMutexLocker lock(&mutex_);
    for (const auto& [path, placement] : pictures) {
        const QString key = keyOf(path, placement);
        if (!entries_.contains(key))
            entries_.insert(key, QtConcurrent::run(&PictureStore::render, path, placement));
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
