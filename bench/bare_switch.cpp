// The floor a change of screens is measured against: maximized windows of plain colours
// (RRGGBB each, from the command line); a click on the one shown hides it and then shows
// the next, in the program's order. Each window is made at its first showing, as the
// program makes its screens, so the first round is of first showings and later rounds of
// later ones. It runs until the benchmark ends it.
#include <QApplication>
#include <QColor>
#include <QMouseEvent>
#include <QPalette>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

namespace {

class PlainWindow : public QWidget {
public:
    PlainWindow(const QColor& colour, std::function<void()> onClick)
        : onClick_(std::move(onClick)) {
        QPalette palette = this->palette();
        palette.setColor(QPalette::Window, colour);
        setPalette(palette);
        setWindowTitle(colour.name());
    }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton)
            onClick_();
    }

private:
    std::function<void()> onClick_;
};

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    std::vector<QColor> colours;
    for (int i = 1; i < argc; ++i)
        colours.emplace_back(u'#' + QString::fromLatin1(argv[i]));
    if (colours.size() < 2)
        return 2;
    std::vector<std::unique_ptr<PlainWindow>> windows(colours.size());
    std::size_t shown = 0;
    std::function<void(std::size_t)> show = [&](std::size_t index) {
        if (!windows[index])
            windows[index] = std::make_unique<PlainWindow>(colours[index], [&] {
                windows[shown]->hide();
                show((shown + 1) % windows.size());
            });
        shown = index;
        windows[index]->showMaximized();
        windows[index]->raise();
        windows[index]->activateWindow();
    };
    show(0);
    return QApplication::exec();
}
