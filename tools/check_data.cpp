// Checks every layout, answer key and picture of the program as the program reads them;
// the build runs it over the source folder so that a broken data file never ships.
// Usage: check_data SOURCE_FOLDER
#include "forms/data_error.h"
#include "shell/catalogue.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QSvgRenderer>
#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: check_data SOURCE_FOLDER\n");
        return 2;
    }
    const QString root = QString::fromLocal8Bit(argv[1]) + QLatin1Char('/');
    try {
        shell::Catalogue::read(root);
    } catch (const forms::DataError& fault) {
        std::fprintf(stderr, "data fault: %s\n", qPrintable(fault.message()));
        return 1;
    }
    // Every picture must be one QtSvg can draw, with a size of its own.
    bool allDrawn = true;
    QDirIterator pictures(root, {QStringLiteral("*.svg")}, QDir::Files,
                          QDirIterator::Subdirectories);
    while (pictures.hasNext()) {
        const QString path = pictures.next();
        const QSvgRenderer renderer(path);
        if (!renderer.isValid() || renderer.defaultSize().isEmpty()) {
            std::fprintf(stderr, "data fault: %s: not a picture QtSvg can draw\n",
                         qPrintable(path.mid(root.size())));
            allDrawn = false;
        }
    }
    return allDrawn ? 0 : 1;
}
