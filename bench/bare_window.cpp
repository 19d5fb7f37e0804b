// The floor the program's start is measured against: one bare maximized window in the
// colour given (RRGGBB), up until the benchmark has seen it on the display and ends it.
#include <QApplication>
#include <QColor>
#include <QPalette>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    if (argc > 1) {
        QPalette palette = window.palette();
        palette.setColor(QPalette::Window, QColor(u'#' + QString::fromLatin1(argv[1])));
        window.setPalette(palette);
    }
    window.setWindowTitle(QStringLiteral("bare"));
    window.showMaximized();
    return QApplication::exec();
}
