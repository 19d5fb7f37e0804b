// Renders a picture once, at build time, to raw premultiplied ARGB pixels that the
// program maps straight from its resources: the title screen's first frame then waits
// for no rendering.
#include "forms/picture_store.h"

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QSvgRenderer>
#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: bake_picture IN.svg OUT.pixels\n");
        return 2;
    }
    QGuiApplication app(argc, argv);
    QSvgRenderer renderer(QString::fromLocal8Bit(argv[1]));
    if (!renderer.isValid())
        return 1;
    const QImage pixels =
        forms::compacted(forms::drawPicture(renderer, QRect(QPoint(0, 0), renderer.defaultSize())));
    const qint32 depth = pixels.format() == QImage::Format_RGB888 ? 3 : 4;
    QFile out(QString::fromLocal8Bit(argv[2]));
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return 1;
    const qint32 header[3] = {pixels.width(), pixels.height(), depth};
    out.write(reinterpret_cast<const char*>(header), sizeof header);
    for (int y = 0; y < pixels.height(); ++y)
        out.write(reinterpret_cast<const char*>(pixels.constScanLine(y)),
                  qint64(pixels.width()) * depth);
    return out.error() == QFile::NoError ? 0 : 1;
}
