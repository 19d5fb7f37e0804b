// The algorithms quiz: a pass through its real screens and a second one, the keyboard on
// its task screens, and where the boxes of its flowcharts stand.
#include "forms/line_control.h"
#include "forms/screen.h"
#include "scoring/score.h"
#include "support/task_driver.h"
#include "support/test_main.h"
#include "support/verdict_watcher.h"

#include <QJsonArray>
#include <QLineEdit>
#include <QPolygonF>
#include <QPushButton>
#include <algorithm>
#include <cmath>
#include <tuple>

using testsupport::counters;
using testsupport::ProgramFixture;
using testsupport::showScreen;
using testsupport::taskStatement;
using testsupport::VerdictWatcher;

namespace {

const QString Intro = QStringLiteral("Множества");
const QString Menu = QStringLiteral("Далее");
const QString Results = QStringLiteral("Седьмая");
const QStringList Tasks{"Вторая", "Третья", "Четвертая", "Пятая", "Шестая"};

// The rhombus of four lines, its corners in order around its centre.
QPolygonF rhombusOf(forms::Screen* screen, const QStringList& lines) {
    // Lines that meet share an end point, so a corner is kept only once. Four lines that close a
    // figure bring eight ends and leave four corners.
    QList<QPointF> corners;
    for (const QString& name : lines) {
        auto* line = qobject_cast<forms::LineControl*>(screen->control(name));
        // A name that is not a line gives an empty polygon, which the caller's check for four
        // corners then reports.
        if (!line)
            return {};
        for (const QPointF& end : {line->line().p1(), line->line().p2()})
            if (!corners.contains(end))
                corners.append(end);
    }
    // The mean of the corners serves as the point the angles are measured from.
    QPointF centre;
    for (const QPointF& corner : std::as_const(corners))
        centre += corner / double(corners.size());
    // The corners arrive in the order of the lines, which could make a polygon that crosses itself
    // and spoil the inside test. Sorting by angle walks round the centre: corners above, right,
    // below and left have angles of -90, 0, 90 and 180 degrees as y grows downwards.
    std::sort(corners.begin(), corners.end(), [centre](QPointF a, QPointF b) {
        return std::atan2(a.y() - centre.y(), a.x() - centre.x()) <
               std::atan2(b.y() - centre.y(), b.x() - centre.x());
    });
    return QPolygonF(corners);
}

// The figure a shape row draws.
forms::ShapeKind shapeKind(forms::Screen* screen, const QString& name) {
    // A name the layout does not hold counts as a rectangle, so the caller then makes no ellipse
    // check for it.
    const forms::ControlRow* row = screen->layout().find(name);
    return row ? row->shape : forms::ShapeKind::Rectangle;
}

} // namespace

class AlgorithmsQuizTest : public QObject {
    Q_OBJECT
    ProgramFixture program;

private Q_SLOTS:
    // Qt Test calls this before every test function and again before each data row, so no row
    // depends on the one before it.
    void init() { program.start(); }

    // From the menu through "Старт" and the five tasks, typed into their real boxes: each
    // press's verdict box ("ОШИБКА" without "!" on the berries), shown before it is counted,
    // the screen it leads to, and the figures of the results. Back in the menu and in
    // again: a new pass whose task screens hold nothing of the last one.
    void aPassThroughTheTest_data() {
        QTest::addColumn<bool>("right");
        QTest::addColumn<QStringList>("figures");
        // The figures are compared as text, leading blank included. In both rows the third is one
        // more than the first.
        QTest::newRow("every answer right") << true << QStringList{" 5", " 0", " 6"};
        QTest::newRow("every answer wrong") << false << QStringList{" 0", " 5", " 1"};
    }
    void aPassThroughTheTest() {
        QFETCH(bool, right);
        QFETCH(QStringList, figures);
        testsupport::revealAndGoToMenu();
        testsupport::clickControl(Menu, QStringLiteral("Image2"));
        // Counts left over from an earlier test: "Старт" clears both.
        ProgramFixture::score().RightCount.setForTesting(3);
        // If the start button left these counts alone, five right answers would end at 8 and 2
        // instead of 5 and 0.
        ProgramFixture::score().WrongCount.setForTesting(2);
        testsupport::passThroughTest(Intro, Tasks.first(), right);
        QCOMPARE(ProgramFixture::shownScreens(), QStringList{Results});
        QCOMPARE(testsupport::resultFigures(ProgramFixture::screen(Results)), figures);

        // The second pass goes through the real buttons from the results to the menu and back in,
        // because showing a screen directly would skip whatever the buttons clear.
        testsupport::clickControl(Results, QStringLiteral("Command2"));
        testsupport::clickControl(Menu, QStringLiteral("Image2"));
        QCOMPARE(ProgramFixture::shownScreens(), QStringList{Intro});
        testsupport::clickControl(Intro, QStringLiteral("Command1"));
        QCOMPARE(counters(), QStringLiteral("0/0"));
        QCOMPARE(ProgramFixture::shownScreens(), QStringList{Tasks.first()});
        // All five task screens are looked at while only the first is shown, so a text or a
        // disabled box left on a later one is found too.
        for (const QString& task : Tasks)
            for (const QString& box : taskStatement(task).boxes) {
                QLineEdit* held = ProgramFixture::screen(task)->textBox(box);
                QVERIFY2(held->text().isEmpty() && held->isEnabled(),
                         qPrintable(task + QLatin1Char(' ') + box));
            }
    }

    void enterInABoxDoesNotPressNext_data() {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<int>("key");
        for (const QString& task : Tasks) {
            // Qt reports the main key and the keypad key as two different codes, so each screen
            // gets a row for both.
            QTest::addRow("%s, Return", qPrintable(task)) << task << int(Qt::Key_Return);
            QTest::addRow("%s, keypad Enter", qPrintable(task)) << task << int(Qt::Key_Enter);
        }
    }
    void enterInABoxDoesNotPressNext() {
        QFETCH(QString, screen);
        QFETCH(int, key);
        showScreen(screen);
        const testsupport::TaskStatement& task = taskStatement(screen);
        // The boxes hold the right answer before the key is sent, so a press of the button would
        // be judged on a full answer and move the counters off 0/0.
        testsupport::typeAnswer(screen, task.boxes, testsupport::plainRightAnswer(task));
        // The watcher exists before the key is sent, so a box opened by mistake is recorded and
        // closed instead of holding the test up.
        VerdictWatcher watcher;
        QLineEdit* box = ProgramFixture::screen(screen)->textBox(QStringLiteral("Text1"));
        box->setFocus();
        QTest::keyClick(box, static_cast<Qt::Key>(key));
        // The watcher looks every 5 ms, so 30 ms leaves time for several looks before the count of
        // zero is trusted.
        QTest::qWait(30);
        QCOMPARE(watcher.boxes.size(), 0);
        QCOMPARE(counters(), QStringLiteral("0/0"));
        QCOMPARE(ProgramFixture::shownScreens(), QStringList{screen});
    }

    // Every box of the three flowcharts lies wholly inside its block: inside the shape's
    // figure (the ellipse of an oval) or the rhombus drawn by four lines.
    void boxesLieInsideTheirBlocks_data() {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QStringList>("block");
        const QStringList crossingRhombus{"Line4", "Line5", "Line6", "Line7"};
        const QStringList berriesRhombus{"Line1", "Line2", "Line3", "Line4"};
        // The shape numbers do not follow the box numbers, so each pair is written out. On
        // \"Третья\", for instance, Text5 stands in Shape5 but Text6 in Shape4.
        const QList<std::tuple<const char*, const char*, QStringList>> rows = {
            {"Третья", "Text1", {"Shape1"}},        {"Третья", "Text2", {"Shape2"}},
            {"Третья", "Text3", crossingRhombus},   {"Третья", "Text4", {"Shape3"}},
            {"Третья", "Text5", {"Shape5"}},        {"Третья", "Text6", {"Shape4"}},
            {"Четвертая", "Text1", {"Shape1"}},     {"Четвертая", "Text2", {"Shape2"}},
            {"Четвертая", "Text3", {"Shape3"}},     {"Четвертая", "Text4", {"Shape6"}},
            {"Четвертая", "Text5", berriesRhombus}, {"Четвертая", "Text6", {"Shape4"}},
            {"Четвертая", "Text7", {"Shape5"}},     {"Пятая", "Text1", {"Shape5"}},
            {"Пятая", "Text2", {"Shape1"}},         {"Пятая", "Text3", {"Shape2"}},
            {"Пятая", "Text4", {"Shape3"}},         {"Пятая", "Text5", {"Shape4"}},
            {"Пятая", "Text6", {"Shape6"}},         {"Пятая", "Text7", {"Shape7"}},
        };
        for (const auto& [screen, box, block] : rows)
            QTest::addRow("%s %s", screen, box) << screen << box << block;
    }
    void boxesLieInsideTheirBlocks() {
        QFETCH(QString, screen);
        QFETCH(QString, box);
        QFETCH(QStringList, block);
        forms::Screen* shown = ProgramFixture::screen(screen);
        QLineEdit* textBox = shown->textBox(box);
        QVERIFY(textBox);
        // The centres of the box's corner pixels.
        const QRectF inner = QRectF(textBox->geometry()).adjusted(0.5, 0.5, -0.5, -0.5);
        const QList<QPointF> corners{inner.topLeft(), inner.topRight(), inner.bottomLeft(),
                                     inner.bottomRight()};
        // Four names mean a rhombus made of lines; a single name means one shape control.
        if (block.size() == 4) {
            const QPolygonF rhombus = rhombusOf(shown, block);
            QCOMPARE(rhombus.size(), 4);
            // A rhombus is convex, so when all four corners of the box are inside it the whole box
            // is.
            for (const QPointF& corner : corners)
                QVERIFY2(rhombus.containsPoint(corner, Qt::OddEvenFill),
                         qPrintable(QStringLiteral("%1,%2").arg(corner.x()).arg(corner.y())));
            return;
        }
        QWidget* shape = shown->control(block.first());
        QVERIFY(shape);
        const QRectF figure = shape->geometry();
        // For a shape that is not an oval this is the whole check; an oval also has to pass the
        // tighter one below.
        QVERIFY(figure.contains(inner));
        if (shapeKind(shown, block.first()) == forms::ShapeKind::Oval) {
            const QPointF centre = figure.center();
            for (const QPointF& corner : corners) {
                // Distances are scaled by the half axes, so the ellipse becomes a circle of radius
                // 1. In a figure 100 by 40, a corner 30 across and 10 down gives 0.36 + 0.25 =
                // 0.61 and is inside. One 40 across and 16 down gives 0.64 + 0.64 = 1.28 and
                // fails, though the rectangle holds it.
                const double dx = (corner.x() - centre.x()) / (figure.width() / 2);
                const double dy = (corner.y() - centre.y()) / (figure.height() / 2);
                QVERIFY2(dx * dx + dy * dy < 1.0,
                         qPrintable(QStringLiteral("%1,%2").arg(corner.x()).arg(corner.y())));
            }
        }
    }
};

QUIZ_TEST_MAIN(AlgorithmsQuizTest)
#include "test_algorithms_quiz.moc"
