// The quiz of sets, graphs and statements: a pass through its real screens, a second pass,
// the keyboard on its task screens, and the pixels of the task pictures that the answers
// rely on.
#include "forms/image_control.h"
#include "forms/picture_box.h"
#include "forms/screen.h"
#include "scoring/score.h"
#include "support/task_driver.h"
#include "support/test_main.h"
#include "support/verdict_watcher.h"

#include <QLineEdit>
#include <QPushButton>
#include <QVector>
#include <cmath>
#include <functional>

using testsupport::counters;
using testsupport::ProgramFixture;
using testsupport::showScreen;
using testsupport::taskStatement;
using testsupport::VerdictWatcher;

namespace {

const QString Menu = QStringLiteral("Далее");
const QString Intro = QStringLiteral("Form1");
const QString Results = QStringLiteral("Form6");
const QStringList Tasks{"Form2", "Form3", "Form4", "Form5"};

void goToIntro() {
    testsupport::revealAndGoToMenu();
    testsupport::clickControl(Menu, QStringLiteral("Image1"));
    QCOMPARE(ProgramFixture::shownScreens(), QStringList{Intro});
}

QStringList resultFigures() {
    return testsupport::resultFigures(ProgramFixture::screen(Results));
}

// ---- pixels -------------------------------------------------------------------------

QList<QLineEdit*> answerBoxes(const QString& screen) {
    QList<QLineEdit*> boxes;
    for (const QString& name : taskStatement(screen).boxes)
        boxes.append(ProgramFixture::screen(screen)->textBox(name));
    return boxes;
}

// What the pupil sees of a widget once the answer boxes are taken away.
QImage grabWithoutBoxes(QWidget* widget, const QList<QLineEdit*>& boxes) {
    for (QLineEdit* box : boxes)
        box->hide();
    const QImage image = widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
    for (QLineEdit* box : boxes)
        box->show();
    return image;
}

forms::Screen* shownTask(const QString& name) {
    forms::Screen* screen = showScreen(name);
    if (!QTest::qWaitFor([screen] { return screen->size() == QSize(1280, 1024); }))
        qWarning("%s is not maximized", qPrintable(name));
    return screen;
}

QWidget* pictureSurface(forms::Screen* screen) {
    auto* box = qobject_cast<forms::PictureBox*>(screen->control(QStringLiteral("Picture1")));
    return box ? box->surface() : nullptr;
}

bool isDark(QRgb pixel) {
    return qGray(pixel) < 128;
}

// The pixels of `image` connected (4-neighbours) to `seed` and of exactly its colour.
QVector<int> fillLabels(const QImage& image, const QList<QPoint>& seeds) {
    QVector<int> labels(image.width() * image.height(), -1);
    int next = 0;
    for (const QPoint& seed : seeds) {
        if (labels[seed.y() * image.width() + seed.x()] >= 0)
            continue;
        const QRgb colour = image.pixel(seed);
        QList<QPoint> stack{seed};
        labels[seed.y() * image.width() + seed.x()] = next;
        while (!stack.isEmpty()) {
            const QPoint p = stack.takeLast();
            for (const QPoint step : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
                const QPoint q = p + step;
                if (!image.rect().contains(q) || image.pixel(q) != colour)
                    continue;
                int& label = labels[q.y() * image.width() + q.x()];
                if (label < 0) {
                    label = next;
                    stack.append(q);
                }
            }
        }
        ++next;
    }
    return labels;
}

QRect boundsOfLabel(const QVector<int>& labels, int width, int label) {
    QRect bounds;
    for (qsizetype i = 0; i < labels.size(); ++i)
        if (labels[i] == label)
            bounds |= QRect(int(i % width), int(i / width), 1, 1);
    return bounds;
}

struct Blob {
    int pixels = 0;
    QRect bounds;
    double fill() const { return double(pixels) / (bounds.width() * bounds.height()); }
};

// The 8-connected blobs of pixels inside `area` that satisfy `belongs`, of at least
// `minimum` pixels (smaller ones are the soft edges of other colours).
QList<Blob> blobsIn(const QImage& image, const QRect& area,
                    const std::function<bool(QRgb)>& belongs, int minimum = 30) {
    QList<Blob> blobs;
    QVector<bool> seen(area.width() * area.height(), false);
    auto index = [&](QPoint p) {
        return (p.y() - area.top()) * area.width() + p.x() - area.left();
    };
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QPoint start(x, y);
            if (seen[index(start)] || !belongs(image.pixel(start)))
                continue;
            Blob blob;
            QList<QPoint> stack{start};
            seen[index(start)] = true;
            while (!stack.isEmpty()) {
                const QPoint p = stack.takeLast();
                ++blob.pixels;
                blob.bounds |= QRect(p, QSize(1, 1));
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        const QPoint q = p + QPoint(dx, dy);
                        if (area.contains(q) && !seen[index(q)] && belongs(image.pixel(q))) {
                            seen[index(q)] = true;
                            stack.append(q);
                        }
                    }
            }
            if (blob.pixels >= minimum)
                blobs.append(blob);
        }
    return blobs;
}

// The classes met walking from `from` to `to`, each run once, unclassed pixels skipped.
QString walk(const QImage& image, QPoint from, QPoint to, const std::function<QChar(QRgb)>& cls) {
    QString seen;
    const int steps = qMax(qAbs(to.x() - from.x()), qAbs(to.y() - from.y()));
    for (int i = 0; i <= steps; ++i) {
        const QPoint p(from.x() + (to.x() - from.x()) * i / qMax(steps, 1),
                       from.y() + (to.y() - from.y()) * i / qMax(steps, 1));
        const QChar c = cls(image.pixel(p));
        if (c != QLatin1Char('-') && (seen.isEmpty() || seen.back() != c))
            seen.append(c);
    }
    return seen;
}

} // namespace

class SetsQuizTest : public QObject {
    Q_OBJECT
    ProgramFixture program;

private Q_SLOTS:
    void init() { program.start(); }

    // ---- passes ----------------------------------------------------------------------

    // From the menu through "НАЧАТЬ!!!" and the four tasks, typed into their real boxes: each
    // press's verdict box, its order of counting and showing, the screen it leads to, and
    // the figures of the results. Counts left from before do not carry into the pass.
    void aPassThroughTheTest_data() {
        QTest::addColumn<bool>("right");
        QTest::addColumn<QString>("counts");
        QTest::addColumn<QStringList>("figures");
        QTest::newRow("every answer right") << true << "4/0" << QStringList{" 4", " 0", " 5"};
        QTest::newRow("every answer wrong") << false << "0/4" << QStringList{" 0", " 4", " 1"};
    }
    void aPassThroughTheTest() {
        QFETCH(bool, right);
        QFETCH(QString, counts);
        QFETCH(QStringList, figures);
        goToIntro();
        ProgramFixture::score().RightCount.setForTesting(9);
        ProgramFixture::score().WrongCount.setForTesting(9);
        testsupport::passThroughTest(Intro, Tasks.first(), right);
        QCOMPARE(ProgramFixture::shownScreens(), QStringList{Results});
        QCOMPARE(counters(), counts);
        QCOMPARE(resultFigures(), figures);
    }

    // A second pass is the next pupil's: every box empty and enabled, and only what this
    // pass types is judged.
    void aSecondPassStartsEmpty() {
        goToIntro();
        testsupport::passThroughTest(Intro, Tasks.first(), true);
        QCOMPARE(resultFigures(), (QStringList{" 4", " 0", " 5"}));

        testsupport::clickControl(Results, QStringLiteral("Command2"));
        testsupport::clickControl(Menu, QStringLiteral("Image1"));
        testsupport::clickControl(Intro, QStringLiteral("Command1"));
        QCOMPARE(counters(), QStringLiteral("0/0"));
        for (const QString& task : Tasks) {
            const testsupport::TaskStatement& statement = taskStatement(task);
            QCOMPARE(ProgramFixture::shownScreens(), QStringList{task});
            for (const QString& box : statement.boxes) {
                QLineEdit* held = ProgramFixture::screen(task)->textBox(box);
                QVERIFY2(held->text().isEmpty() && held->isEnabled(),
                         qPrintable(task + QLatin1Char(' ') + box));
            }
            // Only the graph is answered this time.
            const bool right = task == QLatin1String("Form4");
            if (right)
                testsupport::typeAnswer(task, statement.boxes,
                                        testsupport::plainRightAnswer(statement));
            testsupport::checkPress(testsupport::pressNext(statement), statement, right);
        }
        QCOMPARE(counters(), QStringLiteral("1/3"));
        QCOMPARE(resultFigures(), (QStringList{" 1", " 3", " 2"}));
    }

    // ---- keyboard, captions, cursors, fonts ------------------------------------------

    void spaceOnTheFirstFocusJudgesTheEmptyTask_data() {
        QTest::addColumn<QString>("screen");
        QTest::newRow("Form2") << "Form2";
        QTest::newRow("Form3") << "Form3";
    }
    void spaceOnTheFirstFocusJudgesTheEmptyTask() {
        QFETCH(QString, screen);
        showScreen(screen);
        QVERIFY(QTest::qWaitForWindowActive(ProgramFixture::screen(screen)));
        VerdictWatcher watcher;
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QCOMPARE(watcher.boxes.size(), 1);
        QCOMPARE(watcher.boxes[0].text, QStringLiteral("НЕВЕРНО!"));
        QCOMPARE(counters(), QStringLiteral("0/1"));
        QCOMPARE(ProgramFixture::shownScreens(), QStringList{taskStatement(screen).next});
    }

    void taskScreensStartEmpty_data() {
        QTest::addColumn<QString>("screen");
        QTest::newRow("Form2") << "Form2";
        QTest::newRow("Form3") << "Form3";
        QTest::newRow("Form4") << "Form4";
        QTest::newRow("Form5") << "Form5";
    }
    void taskScreensStartEmpty() {
        QFETCH(QString, screen);
        forms::Screen* task = ProgramFixture::screen(screen);
        QCOMPARE(task->button(QStringLiteral("Command1"))->text(), QStringLiteral("Далее"));
        for (QLineEdit* box : answerBoxes(screen)) {
            QVERIFY2(box->text().isEmpty(), qPrintable(box->objectName()));
            QVERIFY2(box->isEnabled(), qPrintable(box->objectName()));
        }
    }

    void tableBoxesTakeTheScreenFont() {
        forms::Screen* table = ProgramFixture::screen(QStringLiteral("Form3"));
        const QFont screenFont = table->font();
        QVERIFY(screenFont.bold());
        QVERIFY(screenFont != QApplication::font());
        for (QLineEdit* box : answerBoxes(QStringLiteral("Form3")))
            QCOMPARE(box->font(), screenFont);
        // "Далее" names a font of its own.
        QVERIFY(table->button(QStringLiteral("Command1"))->font() != screenFont);
    }

    // ---- the pictures the answers depend on ------------------------------------------

    // Each of the nine boxes stands wholly in its own region of the three-set diagram:
    // yellow for the square only, white for the others; boxes of one region share it,
    // and the white regions are where the circle, the rectangle and both lie.
    void threeSetsBoxesStandInTheirRegions() {
        forms::Screen* screen = shownTask(QStringLiteral("Form2"));
        QWidget* surface = pictureSurface(screen);
        QVERIFY(surface);
        const QList<QLineEdit*> boxes = answerBoxes(QStringLiteral("Form2"));
        for (QLineEdit* box : boxes)
            QCOMPARE(box->parentWidget(), surface);
        const QImage picture = grabWithoutBoxes(surface, boxes);

        const QRgb yellow = qRgb(255, 255, 128);
        const QRgb white = qRgb(255, 255, 255);
        // Region of each box Text1(0)..Text1(8): 0 circle only, 1 both, 2 rectangle only,
        // 3 square only.
        const int regionOf[9] = {0, 0, 1, 1, 2, 2, 3, 3, 3};
        QList<QPoint> seeds;
        for (int i = 0; i < 9; ++i) {
            const QRect place = boxes[i]->geometry();
            QVERIFY2(surface->rect().contains(place), qPrintable(boxes[i]->objectName()));
            const QRgb expected = regionOf[i] == 3 ? yellow : white;
            for (int y = place.top(); y <= place.bottom(); ++y)
                for (int x = place.left(); x <= place.right(); ++x)
                    if (picture.pixel(x, y) != expected)
                        QFAIL(qPrintable(QStringLiteral("%1: pixel %2,%3 is %4")
                                             .arg(boxes[i]->objectName())
                                             .arg(x)
                                             .arg(y)
                                             .arg(QColor(picture.pixel(x, y)).name())));
            seeds.append(place.center());
        }
        // The salmon ground lies outside the square.
        QCOMPARE(picture.pixel(5, 5), qRgb(255, 170, 130));

        const QVector<int> labels = fillLabels(picture, seeds);
        auto labelAt = [&](QPoint p) { return labels[p.y() * picture.width() + p.x()]; };
        for (int i = 0; i < 9; ++i)
            for (int j = 0; j < 9; ++j)
                QVERIFY2((labelAt(seeds[i]) == labelAt(seeds[j])) == (regionOf[i] == regionOf[j]),
                         qPrintable(QStringLiteral("Text1(%1) and Text1(%2)").arg(i).arg(j)));

        // The circle reaches highest, the rectangle lowest, and the part of both starts
        // under the rectangle's top edge and keeps within the circle's width.
        QPoint topmost(-1, picture.height()), lowest(-1, -1);
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                if (picture.pixel(x, y) == white) {
                    if (y < topmost.y())
                        topmost = QPoint(x, y);
                    if (y > lowest.y())
                        lowest = QPoint(x, y);
                }
        QCOMPARE(labelAt(topmost), labelAt(seeds[0]));
        QCOMPARE(labelAt(lowest), labelAt(seeds[4]));
        const QRect circleOnly = boundsOfLabel(labels, picture.width(), labelAt(seeds[0]));
        const QRect both = boundsOfLabel(labels, picture.width(), labelAt(seeds[2]));
        const QRect rectangleOnly = boundsOfLabel(labels, picture.width(), labelAt(seeds[4]));
        QCOMPARE(both.top(), rectangleOnly.top());
        QVERIFY(both.left() >= circleOnly.left() && both.right() <= circleOnly.right());
        QVERIFY(rectangleOnly.left() < circleOnly.left());
        QVERIFY(rectangleOnly.right() > circleOnly.right());
    }

    // The grid of the statements table lies at its stated lines, the twelve boxes stand
    // on pink inside their own answer cells, and the header shows its stars and heart.
    void statementsTableGridCellsAndPictures() {
        forms::Screen* screen = shownTask(QStringLiteral("Form3"));
        const QList<QLineEdit*> boxes = answerBoxes(QStringLiteral("Form3"));
        const QImage shot = grabWithoutBoxes(screen, boxes);
        const QPoint origin = screen->control(QStringLiteral("Image2"))->pos();
        QCOMPARE(screen->control(QStringLiteral("Image2"))->size(), QSize(739, 393));
        auto at = [&](int x, int y) { return shot.pixel(origin + QPoint(x, y)); };

        struct Band {
            int first, last;
        };
        const QList<Band> verticals{{0, 1},     {61, 63},   {253, 255}, {367, 369},
                                    {506, 508}, {621, 623}, {734, 735}};
        const QList<Band> horizontals{{0, 1}, {73, 75}, {149, 150}, {248, 250}, {387, 390}};
        for (const Band& line : verticals) {
            // The line between number and statement runs through the body rows only.
            const int top = line.first == 61 ? 76 : 0;
            for (int x = line.first; x <= line.last; ++x)
                for (int y = top; y <= 390; ++y)
                    QVERIFY2(isDark(at(x, y)),
                             qPrintable(QStringLiteral("x %1 y %2").arg(x).arg(y)));
        }
        for (const Band& line : horizontals)
            for (int y = line.first; y <= line.last; ++y)
                for (int x = 0; x <= 735; ++x)
                    QVERIFY2(isDark(at(x, y)),
                             qPrintable(QStringLiteral("x %1 y %2").arg(x).arg(y)));
        // Beside each line, inside a body row, the cell is not black; the header's left
        // cell has no line at x 61.
        for (const Band& line : verticals)
            for (int y : {110, 200, 320}) {
                if (line.first > 0)
                    QVERIFY(!isDark(at(line.first - 1, y)));
                QVERIFY(!isDark(at(line.last + 1, y)));
            }
        QVERIFY(!isDark(at(62, 40)));

        auto isPink = [](QRgb p) {
            return qRed(p) == 255 && qBlue(p) == 255 && qGreen(p) >= 0x99 && qGreen(p) <= 0xCC;
        };
        // Answer cells inside the lines: columns P1..P4, rows 1..3.
        const QList<Band> columns{{256, 366}, {370, 505}, {509, 620}, {624, 733}};
        const QList<Band> rows{{76, 148}, {151, 247}, {251, 386}};
        for (int i = 0; i < 12; ++i) {
            const QRect place = boxes[i]->geometry().translated(-origin);
            const Band column = columns[i / 3];
            const Band row = rows[i % 3];
            QVERIFY2(place.left() >= column.first && place.right() <= column.last &&
                         place.top() >= row.first && place.bottom() <= row.last,
                     qPrintable(boxes[i]->objectName()));
            for (int y = place.top(); y <= place.bottom(); ++y)
                for (int x = place.left(); x <= place.right(); ++x)
                    QVERIFY2(isPink(at(x, y)), qPrintable(QStringLiteral("%1 at %2,%3")
                                                              .arg(boxes[i]->objectName())
                                                              .arg(x)
                                                              .arg(y)));
        }

        // Header pictures: stars (a star fills well under half its bounding box) by
        // colour, and the heart (which fills more).
        const QImage table = shot.copy(QRect(origin, QSize(739, 393)));
        auto blue = [](QRgb p) { return qRed(p) < 40 && qGreen(p) < 40 && qBlue(p) >= 80; };
        auto red = [](QRgb p) { return qRed(p) >= 200 && qGreen(p) < 60 && qBlue(p) < 60; };
        auto magenta = [](QRgb p) { return qRed(p) >= 200 && qGreen(p) < 60 && qBlue(p) >= 200; };
        struct Header {
            int blueStars, redStars, magentaStars, hearts;
        };
        const Header expected[4] = {{2, 1, 0, 0}, {0, 3, 0, 0}, {1, 0, 1, 0}, {0, 0, 0, 1}};
        for (int c = 0; c < 4; ++c) {
            const QRect cell(QPoint(columns[c].first, 2), QPoint(columns[c].last, 72));
            auto stars = [&](const std::function<bool(QRgb)>& colour) {
                int count = 0;
                for (const Blob& blob : blobsIn(table, cell, colour))
                    count += blob.fill() < 0.5 ? 1 : 0;
                return count;
            };
            int hearts = 0;
            for (const Blob& blob : blobsIn(table, cell, red))
                hearts += blob.fill() >= 0.5 ? 1 : 0;
            const QString where = QStringLiteral("picture %1").arg(c + 1);
            QVERIFY2(stars(blue) == expected[c].blueStars, qPrintable(where));
            QVERIFY2(stars(red) == expected[c].redStars, qPrintable(where));
            QVERIFY2(stars(magenta) == expected[c].magentaStars, qPrintable(where));
            QVERIFY2(hearts == expected[c].hearts, qPrintable(where));
        }
        // Nothing of those colours lies in the body rows.
        const QRect body(QPoint(0, 76), QPoint(733, 386));
        QVERIFY(blobsIn(table, body, blue, 5).isEmpty());
        QVERIFY(blobsIn(table, body, red, 5).isEmpty());
        QVERIFY(blobsIn(table, body, magenta, 5).isEmpty());
    }

    // The graph shows ink in each of the six letter boxes with its underline, a line for
    // each of the five calls and none between letters that did not talk.
    void callsGraphLettersAndLines() {
        forms::Screen* screen = shownTask(QStringLiteral("Form4"));
        QWidget* surface = pictureSurface(screen);
        QVERIFY(surface);
        const QImage picture = surface->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QVERIFY(picture.width() >= 310 && picture.height() >= 323);

        // Т, Л, С, З, М, К.
        const QRect letters[6] = {
            QRect(QPoint(37, 36), QPoint(47, 47)),     QRect(QPoint(29, 162), QPoint(43, 173)),
            QRect(QPoint(16, 245), QPoint(26, 256)),   QRect(QPoint(300, 118), QPoint(309, 129)),
            QRect(QPoint(289, 244), QPoint(304, 255)), QRect(QPoint(98, 308), QPoint(112, 319))};
        enum { T, L, S, Z, M, K };
        for (const QRect& letter : letters) {
            int ink = 0;
            for (int y = letter.top(); y <= letter.bottom(); ++y)
                for (int x = letter.left(); x <= letter.right(); ++x)
                    ink += isDark(picture.pixel(x, y)) ? 1 : 0;
            QVERIFY2(ink * 5 >= letter.width() * letter.height(),
                     qPrintable(QStringLiteral("letter at %1,%2: %3 dark pixels")
                                    .arg(letter.left())
                                    .arg(letter.top())
                                    .arg(ink)));
            int underline = 0;
            for (int x = letter.left(); x <= letter.right(); ++x)
                underline += isDark(picture.pixel(x, letter.bottom() + 3)) ? 1 : 0;
            QVERIFY2(
                underline * 10 >= letter.width() * 8,
                qPrintable(
                    QStringLiteral("underline under %1,%2").arg(letter.left()).arg(letter.top())));
        }

        auto nearLetter = [&](QPoint p) {
            for (const QRect& letter : letters)
                if (letter.adjusted(-3, -3, 3, 5).contains(p))
                    return true;
            return false;
        };
        // Dark pixels in the middle of the way between two letters, near the straight
        // line joining their centres, letters (one may stand in the way) left out.
        auto inkBetween = [&](int a, int b) {
            const QPointF from = QRectF(letters[a]).center();
            const QPointF to = QRectF(letters[b]).center();
            const QPointF along = to - from;
            const double length = std::hypot(along.x(), along.y());
            const QPointF u = along / length;
            int ink = 0;
            for (int y = 0; y < picture.height(); ++y)
                for (int x = 0; x < picture.width(); ++x) {
                    if (!isDark(picture.pixel(x, y)) || nearLetter(QPoint(x, y)))
                        continue;
                    const QPointF d = QPointF(x, y) - from;
                    const double t = (d.x() * u.x() + d.y() * u.y()) / length;
                    const double off = std::abs(d.x() * u.y() - d.y() * u.x());
                    if (t >= 0.2 && t <= 0.8 && off <= 7)
                        ++ink;
                }
            return ink / (0.6 * length);
        };
        const QList<QPair<int, int>> calls{{Z, T}, {Z, L}, {Z, S}, {K, M}, {M, T}};
        for (int a = 0; a < 6; ++a)
            for (int b = a + 1; b < 6; ++b) {
                const bool called = calls.contains({a, b}) || calls.contains({b, a});
                const double ink = inkBetween(a, b);
                QVERIFY2(called ? ink >= 0.7 : ink <= 0.35,
                         qPrintable(QStringLiteral("letters %1 and %2: %3 ink per pixel of way")
                                        .arg(a)
                                        .arg(b)
                                        .arg(ink)));
            }

        // No ink anywhere but at the letters and along the five calls.
        auto explained = [&](QPoint p) {
            if (nearLetter(p))
                return true;
            for (const auto& [a, b] : calls) {
                const QPointF from = QRectF(letters[a]).center();
                const QPointF to = QRectF(letters[b]).center();
                const QPointF along = to - from;
                const double length = std::hypot(along.x(), along.y());
                const QPointF d = QPointF(p) - from;
                const double t = (d.x() * along.x() + d.y() * along.y()) / (length * length);
                const double off = std::abs(d.x() * along.y() - d.y() * along.x()) / length;
                if (t >= -0.1 && t <= 1.1 && off <= 12)
                    return true;
            }
            return false;
        };
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                if (isDark(picture.pixel(x, y)) && !explained(QPoint(x, y)))
                    QFAIL(qPrintable(QStringLiteral("stray ink at %1,%2").arg(x).arg(y)));
    }

    // Top to bottom, beside the three boxes: two separate circles, a circle inside a
    // larger one, two overlapping circles with a common part.
    void setPairsDiagramsBesideTheirBoxes() {
        forms::Screen* screen = shownTask(QStringLiteral("Form5"));
        QWidget* surface = pictureSurface(screen);
        QVERIFY(surface);
        const QImage picture = surface->grab().toImage().convertToFormat(QImage::Format_RGB32);

        auto cls = [](QRgb p) {
            if (qRed(p) >= 245 && qGreen(p) >= 245 && qBlue(p) <= 40)
                return QLatin1Char('Y'); // yellow
            if (qRed(p) >= 245 && qGreen(p) >= 245 && qBlue(p) >= 195 && qBlue(p) <= 230)
                return QLatin1Char('C'); // pale cream
            if (qRed(p) >= 245 && qGreen(p) >= 200 && qGreen(p) <= 222 && qBlue(p) >= 240)
                return QLatin1Char('G'); // the pink ground
            return QLatin1Char('-');
        };
        auto isFigure = [&](QRgb p) {
            return cls(p) == QLatin1Char('Y') || cls(p) == QLatin1Char('C') || isDark(p);
        };

        // Bands of rows that hold any figure.
        QList<QPair<int, int>> bands;
        for (int y = 0; y < picture.height(); ++y) {
            bool figure = false;
            for (int x = 0; x < picture.width() && !figure; ++x)
                figure = isFigure(picture.pixel(x, y));
            if (!figure)
                continue;
            if (!bands.isEmpty() && bands.last().second == y - 1)
                bands.last().second = y;
            else
                bands.append({y, y});
        }
        QCOMPARE(bands.size(), 3);

        const QList<QLineEdit*> boxes = answerBoxes(QStringLiteral("Form5"));
        for (int i = 0; i < 3; ++i) {
            const QRect box = boxes[i]->geometry();
            const int middle = surface->mapFrom(screen, box.center()).y();
            QVERIFY2(middle >= bands[i].first && middle <= bands[i].second,
                     qPrintable(QStringLiteral("%1 at %2, diagram %3..%4")
                                    .arg(boxes[i]->objectName())
                                    .arg(middle)
                                    .arg(bands[i].first)
                                    .arg(bands[i].second)));
            QVERIFY(box.left() > surface->mapTo(screen, QPoint(surface->width(), 0)).x());
        }

        auto yellowCentre = [&](const QPair<int, int>& band) {
            QPoint sum;
            int count = 0;
            for (int y = band.first; y <= band.second; ++y)
                for (int x = 0; x < picture.width(); ++x)
                    if (cls(picture.pixel(x, y)) == QLatin1Char('Y')) {
                        sum += QPoint(x, y);
                        ++count;
                    }
            return count ? sum / count : QPoint();
        };
        const int right = qMin(picture.width(), 211) - 1;
        // Top: across the middle, two yellow circles with the ground between them.
        const QPoint top = yellowCentre(bands[0]);
        QCOMPARE(walk(picture, QPoint(0, top.y()), QPoint(right, top.y()), cls),
                 QStringLiteral("GYGYG"));
        // Middle: the yellow circle has cream all round it, and the cream the ground.
        const QPoint middle = yellowCentre(bands[1]);
        QCOMPARE(walk(picture, QPoint(0, middle.y()), QPoint(right, middle.y()), cls),
                 QStringLiteral("CYCG"));
        QCOMPARE(walk(picture, QPoint(middle.x(), bands[1].first),
                      QPoint(middle.x(), bands[1].second), cls),
                 QStringLiteral("CYC"));
        // Bottom: down its middle, yellow, the cream common part, yellow.
        const QPoint bottom = yellowCentre(bands[2]);
        QCOMPARE(walk(picture, QPoint(bottom.x(), bands[2].first - 3),
                      QPoint(bottom.x(), bands[2].second), cls),
                 QStringLiteral("GYCY"));
    }
};

QUIZ_TEST_MAIN(SetsQuizTest)
#include "test_sets_quiz.moc"
