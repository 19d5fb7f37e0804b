// The algorithms quiz: its intro, the five task screens and a whole pass to its results.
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
using testsupport::showsHandCursor;
using testsupport::VerdictWatcher;

namespace {

const QString Intro = QStringLiteral("Множества");
const QString Menu = QStringLiteral("Далее");
const QString Results = QStringLiteral("Седьмая");

// What the judge of each task screen is known by.
struct Task {
    QString name;
    QString button;
    QString wrongPrompt;
    QString next;
    QStringList right; // a right answer, Text1 first
};

const QList<Task>& tasks() {
    static const QList<Task> all = {
        {"Вторая", "Command2", "ОШИБКА!", "Третья", {"5", "2", "6", "3", "4", "7", "1"}},
        {"Третья", "Command1", "ОШИБКА!", "Четвертая", {"3", "6", "2", "5", "1", "4"}},
        {"Четвертая", "Command2", "ОШИБКА", "Пятая", {"4", "2", "5", "7", "1", "6", "3"}},
        {"Пятая", "Command2", "ОШИБКА!", "Шестая", {"7", "5", "4", "2", "1", "3", "6"}},
        {"Шестая", "Command2", "ОШИБКА!", "Седьмая", {"3"}},
    };
    return all;
}

const Task& task(const QString& name) {
    for (const Task& each : tasks())
        if (each.name == name)
            return each;
    qFatal("No task %s", qPrintable(name));
}

// The answer boxes of a task, Text1 first: one for each value of its right answer.
QStringList boxesOf(const QString& screen) {
    QStringList boxes;
    for (qsizetype i = 0; i < task(screen).right.size(); ++i)
        boxes.append(QStringLiteral("Text%1").arg(i + 1));
    return boxes;
}

void typeAnswer(const QString& screen, const QStringList& values) {
    testsupport::typeAnswer(screen, boxesOf(screen), values);
}

void pressNext(const QString& screen) {
    testsupport::click(ProgramFixture::screen(screen)->button(task(screen).button));
}

// Types the values into the real boxes of the task, presses its "Далее" and checks the
// verdict box, that it came before the counting, the one counter and the next screen.
void judgeTyped(const QString& screen, const QStringList& values, bool right) {
    const Task& judged = task(screen);
    testsupport::judgeTyped(screen, boxesOf(screen), values,
                            {.right = right,
                             .next = judged.next,
                             .wrongPrompt = judged.wrongPrompt,
                             .countedBeforeShown = false,
                             .button = judged.button});
}

// The rhombus of four lines, its corners in order around its centre.
QPolygonF rhombusOf(forms::Screen* screen, const QStringList& lines) {
    QList<QPointF> corners;
    for (const QString& name : lines) {
        auto* line = qobject_cast<forms::LineControl*>(screen->control(name));
        if (!line)
            return {};
        for (const QPointF& end : {line->line().p1(), line->line().p2()})
            if (!corners.contains(end))
                corners.append(end);
    }
    QPointF centre;
    for (const QPointF& corner : std::as_const(corners))
        centre += corner / double(corners.size());
    std::sort(corners.begin(), corners.end(), [centre](QPointF a, QPointF b) {
        return std::atan2(a.y() - centre.y(), a.x() - centre.x()) <
               std::atan2(b.y() - centre.y(), b.x() - centre.x());
    });
    return QPolygonF(corners);
}

// The figure a shape row draws.
forms::ShapeKind shapeKind(forms::Screen* screen, const QString& name) {
    const forms::ControlRow* row = screen->layout().find(name);
    return row ? row->shape : forms::ShapeKind::Rectangle;
}

} // namespace

class AlgorithmsQuizTest : public QObject {
    Q_OBJECT
    ProgramFixture program;

private Q_SLOTS:
    void init() { program.start(); }

    void introButtons_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<int>("endRequests");
        QTest::newRow("Старт") << "Command1" << QStringList{"Вторая"} << 0;
        QTest::newRow("Вернуться в меню") << "Command2" << QStringList{Menu} << 0;
        QTest::newRow("Выход") << "Command4" << QStringList{Intro} << 1;
    }
    void introButtons() {
        QFETCH(QString, button);
        QFETCH(QStringList, shown);
        QFETCH(int, endRequests);
        testsupport::revealAndGoToMenu();
        testsupport::clickControl(Menu, QStringLiteral("Image2"));
        QCOMPARE(ProgramFixture::shownScreens(), QStringList{Intro});
        QCOMPARE(ProgramFixture::screen(Intro)->windowTitle(), QStringLiteral("Form1"));
        ProgramFixture::score().RightCount.setForTesting(3);
        ProgramFixture::score().WrongCount.setForTesting(2);
        testsupport::clickControl(Intro, button);
        QCOMPARE(ProgramFixture::shownScreens(), shown);
        QCOMPARE(program.endRequests(), endRequests);
        // Only "Старт" touches the counters, and it sets both to 0.
        QCOMPARE(counters(), button == QLatin1String("Command1") ? "0/0" : "3/2");
    }

    void enterOrSpaceOnTheFreshIntroStarts_data() {
        QTest::addColumn<int>("key");
        QTest::newRow("Space") << int(Qt::Key_Space);
        QTest::newRow("Enter") << int(Qt::Key_Return);
    }
    void enterOrSpaceOnTheFreshIntroStarts() {
        QFETCH(int, key);
        showScreen(Intro);
        forms::Screen* intro = ProgramFixture::screen(Intro);
        QVERIFY(QTest::qWaitForWindowActive(intro));
        QCOMPARE(QApplication::focusWidget(), intro->control(QStringLiteral("Command1")));
        QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(key));
        QCOMPARE(ProgramFixture::shownScreens(), QStringList{"Вторая"});
    }

    // Boxes Text1..Text7: eat, take, throw the peel away, wash, peel, end, start.
    void banana_data() {
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<bool>("right");
        QTest::newRow("eat 5, peel away 6")
            << QStringList{"5", "2", "6", "3", "4", "7", "1"} << true;
        QTest::newRow("eat 6, peel away 5")
            << QStringList{"6", "2", "5", "3", "4", "7", "1"} << true;
        // Each of the two free steps once: the same number twice is no order of the steps.
        QTest::newRow("both 5") << QStringList{"5", "2", "5", "3", "4", "7", "1"} << false;
        QTest::newRow("both 6") << QStringList{"6", "2", "6", "3", "4", "7", "1"} << false;
        QTest::newRow("numbered from the top")
            << QStringList{"1", "2", "3", "4", "5", "6", "7"} << false;
        QTest::newRow("eat before peeling")
            << QStringList{"4", "2", "6", "3", "5", "7", "1"} << false;
        QTest::newRow("eat 7") << QStringList{"7", "2", "6", "3", "4", "7", "1"} << false;
        QTest::newRow("peel away empty") << QStringList{"5", "2", "", "3", "4", "7", "1"} << false;
        QTest::newRow("blank before 5") << QStringList{" 5", "2", "6", "3", "4", "7", "1"} << false;
        QTest::newRow("blank after 6") << QStringList{"5", "2", "6 ", "3", "4", "7", "1"} << false;
        QTest::newRow("leading zero") << QStringList{"05", "2", "6", "3", "4", "7", "1"} << false;
        QTest::newRow("Latin l for 1") << QStringList{"5", "2", "6", "3", "4", "7", "l"} << false;
        QTest::newRow("full-width 5") << QStringList{"５", "2", "6", "3", "4", "7", "1"} << false;
        QTest::newRow("all empty") << QStringList{"", "", "", "", "", "", ""} << false;
    }
    void banana() {
        QFETCH(QStringList, values);
        QFETCH(bool, right);
        judgeTyped(QStringLiteral("Вторая"), values, right);
    }

    // Boxes Text1..Text6: start, first rectangle, rhombus, "ДА", end, "НЕТ".
    void crossing_data() {
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<bool>("right");
        QTest::newRow("right") << QStringList{"3", "6", "2", "5", "1", "4"} << true;
        QTest::newRow("branch boxes swapped") << QStringList{"3", "6", "2", "4", "1", "5"} << false;
        QTest::newRow("numbered from the top")
            << QStringList{"1", "2", "3", "4", "5", "6"} << false;
        QTest::newRow("look and ask swapped") << QStringList{"3", "2", "6", "5", "1", "4"} << false;
        QTest::newRow("blank before 1") << QStringList{"3", "6", "2", "5", " 1", "4"} << false;
        QTest::newRow("leading zero") << QStringList{"03", "6", "2", "5", "1", "4"} << false;
        QTest::newRow("full-width 2") << QStringList{"3", "6", "２", "5", "1", "4"} << false;
        QTest::newRow("НЕТ box empty") << QStringList{"3", "6", "2", "5", "1", ""} << false;
        QTest::newRow("all empty") << QStringList{"", "", "", "", "", ""} << false;
    }
    void crossing() {
        QFETCH(QStringList, values);
        QFETCH(bool, right);
        judgeTyped(QStringLiteral("Третья"), values, right);
    }

    // Boxes Text1..Text7, blocks from the top; the question is block 5.
    void berries_data() {
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<bool>("right");
        QTest::newRow("right") << QStringList{"4", "2", "5", "7", "1", "6", "3"} << true;
        QTest::newRow("numbered from the top")
            << QStringList{"1", "2", "3", "4", "5", "6", "7"} << false;
        QTest::newRow("pick and put swapped")
            << QStringList{"4", "2", "7", "5", "1", "6", "3"} << false;
        QTest::newRow("blank after 4") << QStringList{"4 ", "2", "5", "7", "1", "6", "3"} << false;
        QTest::newRow("leading zero") << QStringList{"04", "2", "5", "7", "1", "6", "3"} << false;
        QTest::newRow("question empty") << QStringList{"4", "2", "5", "7", "", "6", "3"} << false;
        QTest::newRow("Latin I for 1") << QStringList{"4", "2", "5", "7", "I", "6", "3"} << false;
        QTest::newRow("full-width 3") << QStringList{"4", "2", "5", "7", "1", "6", "３"} << false;
        QTest::newRow("all empty") << QStringList{"", "", "", "", "", "", ""} << false;
    }
    void berries() {
        QFETCH(QStringList, values);
        QFETCH(bool, right);
        judgeTyped(QStringLiteral("Четвертая"), values, right);
    }

    // Boxes Text1..Text7, blocks from the top.
    void coins_data() {
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<bool>("right");
        QTest::newRow("right") << QStringList{"7", "5", "4", "2", "1", "3", "6"} << true;
        QTest::newRow("numbered from the top")
            << QStringList{"1", "2", "3", "4", "5", "6", "7"} << false;
        QTest::newRow("water and spell swapped")
            << QStringList{"7", "5", "4", "2", "3", "1", "6"} << false;
        QTest::newRow("7 with a full stop")
            << QStringList{"7.", "5", "4", "2", "1", "3", "6"} << false;
        QTest::newRow("blank before 7") << QStringList{" 7", "5", "4", "2", "1", "3", "6"} << false;
        QTest::newRow("leading zero") << QStringList{"07", "5", "4", "2", "1", "3", "6"} << false;
        QTest::newRow("end empty") << QStringList{"7", "5", "4", "2", "1", "3", ""} << false;
        QTest::newRow("Latin l for 1") << QStringList{"7", "5", "4", "2", "l", "3", "6"} << false;
        QTest::newRow("full-width 6") << QStringList{"7", "5", "4", "2", "1", "3", "６"} << false;
        QTest::newRow("all empty") << QStringList{"", "", "", "", "", "", ""} << false;
    }
    void coins() {
        QFETCH(QStringList, values);
        QFETCH(bool, right);
        judgeTyped(QStringLiteral("Пятая"), values, right);
    }

    void forgottenStep_data() {
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("right");
        QTest::newRow("3") << "3" << true;
        QTest::newRow("3 with a full stop") << "3." << false;
        QTest::newRow("blank before") << " 3" << false;
        QTest::newRow("blank after") << "3 " << false;
        QTest::newRow("leading zero") << "03" << false;
        QTest::newRow("the step's words") << "Налей воды" << false;
        QTest::newRow("the whole step") << "3. Налей воды" << false;
        QTest::newRow("take the vase") << "5" << false;
        QTest::newRow("Cyrillic З for 3") << "З" << false;
        QTest::newRow("full-width 3") << "３" << false;
        QTest::newRow("empty") << "" << false;
    }
    void forgottenStep() {
        QFETCH(QString, value);
        QFETCH(bool, right);
        judgeTyped(QStringLiteral("Шестая"), {value}, right);
    }

    void wholePass_data() {
        QTest::addColumn<bool>("right");
        QTest::addColumn<QStringList>("prompts");
        QTest::addColumn<QStringList>("figures");
        QTest::newRow("five right")
            << true << QStringList(5, QStringLiteral("МОЛОДЕЦ!")) << QStringList{" 5", " 0", " 6"};
        QTest::newRow("five wrong")
            << false << QStringList{"ОШИБКА!", "ОШИБКА!", "ОШИБКА", "ОШИБКА!", "ОШИБКА!"}
            << QStringList{" 0", " 5", " 1"};
    }
    void wholePass() {
        QFETCH(bool, right);
        QFETCH(QStringList, prompts);
        QFETCH(QStringList, figures);
        testsupport::revealAndGoToMenu();
        testsupport::clickControl(Menu, QStringLiteral("Image2"));
        // Counts left over from an earlier test: "Старт" clears both.
        ProgramFixture::score().RightCount.setForTesting(3);
        ProgramFixture::score().WrongCount.setForTesting(2);
        testsupport::clickControl(Intro, QStringLiteral("Command1"));

        VerdictWatcher watcher;
        QStringList course;
        for (const Task& each : tasks()) {
            QCOMPARE(ProgramFixture::shownScreens(), QStringList{each.name});
            // A wrong pass leaves the first box empty and answers the rest rightly.
            QStringList values = each.right;
            if (!right)
                values[0].clear();
            typeAnswer(each.name, values);
            pressNext(each.name);
            course.append(ProgramFixture::shownScreens());
        }
        QCOMPARE(course, QStringList({"Третья", "Четвертая", "Пятая", "Шестая", "Седьмая"}));
        QStringList seen;
        for (const testsupport::SeenBox& box : std::as_const(watcher.boxes))
            seen.append(box.text);
        QCOMPARE(seen, prompts);
        QCOMPARE(testsupport::resultFigures(ProgramFixture::screen(Results)), figures);

        // Back to the menu and in again: the intro as it was, and a new pass whose task
        // screens hold nothing of the last one.
        testsupport::clickControl(Results, QStringLiteral("Command2"));
        testsupport::clickControl(Menu, QStringLiteral("Image2"));
        QCOMPARE(ProgramFixture::shownScreens(), QStringList{Intro});
        testsupport::clickControl(Intro, QStringLiteral("Command1"));
        QCOMPARE(counters(), QStringLiteral("0/0"));
        QCOMPARE(ProgramFixture::shownScreens(), QStringList{"Вторая"});
        for (const Task& each : tasks())
            for (const QString& box : boxesOf(each.name)) {
                QLineEdit* held = ProgramFixture::screen(each.name)->textBox(box);
                QVERIFY2(held->text().isEmpty() && held->isEnabled(),
                         qPrintable(each.name + QLatin1Char(' ') + box));
            }
    }

    void enterInABoxDoesNotPressNext_data() {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<int>("key");
        for (const Task& each : tasks()) {
            QTest::addRow("%s, Return", qPrintable(each.name)) << each.name << int(Qt::Key_Return);
            QTest::addRow("%s, keypad Enter", qPrintable(each.name))
                << each.name << int(Qt::Key_Enter);
        }
    }
    void enterInABoxDoesNotPressNext() {
        QFETCH(QString, screen);
        QFETCH(int, key);
        showScreen(screen);
        typeAnswer(screen, task(screen).right);
        VerdictWatcher watcher;
        QLineEdit* box = ProgramFixture::screen(screen)->textBox(QStringLiteral("Text1"));
        box->setFocus();
        QTest::keyClick(box, static_cast<Qt::Key>(key));
        QTest::qWait(30);
        QCOMPARE(watcher.boxes.size(), 0);
        QCOMPARE(counters(), QStringLiteral("0/0"));
        QCOMPARE(ProgramFixture::shownScreens(), QStringList{screen});
    }

    void tabOrderAndFirstFocus_data() {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QStringList>("order");
        QTest::newRow("Вторая") << "Вторая" << QStringList{"Command2", "Text7", "Text6", "Text5",
                                                           "Text4",    "Text3", "Text2", "Text1"};
        QTest::newRow("Третья") << "Третья" << QStringList{"Text1", "Text2", "Text3",   "Text4",
                                                           "Text5", "Text6", "Command1"};
        for (const char* name : {"Четвертая", "Пятая"})
            QTest::newRow(name) << name << QStringList{"Text1", "Text2", "Text3", "Text4",
                                                       "Text5", "Text6", "Text7", "Command2"};
        QTest::newRow("Шестая") << "Шестая" << QStringList{"Text1", "Command2"};
    }
    void tabOrderAndFirstFocus() {
        QFETCH(QString, screen);
        QFETCH(QStringList, order);
        showScreen(screen);
        QVERIFY(QTest::qWaitForWindowActive(ProgramFixture::screen(screen)));
        QStringList visited;
        // Once round and back to the first.
        for (qsizetype step = 0; step <= order.size(); ++step) {
            QWidget* focused = QApplication::focusWidget();
            QVERIFY(focused);
            visited.append(focused->objectName());
            QTest::keyClick(focused, Qt::Key_Tab);
        }
        QCOMPARE(visited, order + QStringList{order.first()});
        QCOMPARE(counters(), QStringLiteral("0/0"));
    }

    void cursors_data() {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<bool>("screenHand");
        QTest::newRow("Вторая") << "Вторая" << false;
        QTest::newRow("Третья") << "Третья" << false;
        QTest::newRow("Четвертая") << "Четвертая" << false;
        QTest::newRow("Пятая") << "Пятая" << true;
        QTest::newRow("Шестая") << "Шестая" << true;
    }
    void cursors() {
        QFETCH(QString, screen);
        QFETCH(bool, screenHand);
        forms::Screen* shown = ProgramFixture::screen(screen);
        QCOMPARE(showsHandCursor(shown), screenHand);
        if (!screenHand)
            QCOMPARE(shown->cursor().shape(), Qt::ArrowCursor);
        // "Далее" shows the hand everywhere: its own, or the screen's where it has none.
        QPushButton* next = shown->button(task(screen).button);
        QVERIFY(showsHandCursor(next));
        QCOMPARE(next->testAttribute(Qt::WA_SetCursor), !screenHand);
    }

    // Every box of the three flowcharts lies wholly inside its block: inside the shape's
    // figure (the ellipse of an oval) or the rhombus drawn by four lines.
    void boxesLieInsideTheirBlocks_data() {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QStringList>("block");
        const QStringList crossingRhombus{"Line4", "Line5", "Line6", "Line7"};
        const QStringList berriesRhombus{"Line1", "Line2", "Line3", "Line4"};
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
        if (block.size() == 4) {
            const QPolygonF rhombus = rhombusOf(shown, block);
            QCOMPARE(rhombus.size(), 4);
            for (const QPointF& corner : corners)
                QVERIFY2(rhombus.containsPoint(corner, Qt::OddEvenFill),
                         qPrintable(QStringLiteral("%1,%2").arg(corner.x()).arg(corner.y())));
            return;
        }
        QWidget* shape = shown->control(block.first());
        QVERIFY(shape);
        const QRectF figure = shape->geometry();
        QVERIFY(figure.contains(inner));
        if (shapeKind(shown, block.first()) == forms::ShapeKind::Oval) {
            const QPointF centre = figure.center();
            for (const QPointF& corner : corners) {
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
