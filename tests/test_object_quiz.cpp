// The object quiz: a pass through its real screens, the locked rows of the letter task over
// a pass and the next, the intro's cursor, and the birds' table drawn with the mask pen.
#include "forms/screen.h"
#include "scoring/score.h"
#include "support/task_driver.h"
#include "support/test_main.h"
#include "support/verdict_watcher.h"

#include <QLineEdit>
#include <QPushButton>

using testsupport::counters;
using testsupport::ProgramFixture;
using testsupport::showScreen;
using testsupport::taskStatement;

namespace {

const QString Intro = QStringLiteral("Form7");
const QString Birds = QStringLiteral("Form8");
const QString GuessObject = QStringLiteral("Form9");
const QString PicturedAnimal = QStringLiteral("Form11");
const QString LetterRows = QStringLiteral("Form12");
const QString Results = QStringLiteral("Form13");
const QString Menu = QStringLiteral("Далее");

// From the intro screen through "Старт" and the first three tasks left empty.
void walkToLetterRows() {
    testsupport::clickControl(Intro, QStringLiteral("Command1"));
    for (const QString& task : {Birds, GuessObject, PicturedAnimal}) {
        const testsupport::TaskStatement& statement = taskStatement(task);
        testsupport::checkPress(testsupport::pressNext(statement), statement, false);
    }
    QCOMPARE(ProgramFixture::shownScreens(), QStringList{LetterRows});
}

// From the results screen back to the menu and on to the intro screen, as a pupil goes.
void backToIntro() {
    testsupport::clickControl(Results, QStringLiteral("Command2"));
    QCOMPARE(ProgramFixture::shownScreens(), QStringList{Menu});
    testsupport::clickControl(Menu, QStringLiteral("Image3"));
    QCOMPARE(ProgramFixture::shownScreens(), QStringList{Intro});
}

} // namespace

class ObjectQuizTest : public QObject {
    Q_OBJECT
    ProgramFixture program;

private Q_SLOTS:
    void init() { program.start(); }

    void birdBoxesStandOutOfTabOrderOnScreen() {
        forms::Screen* birds = ProgramFixture::screen(Birds);
        auto left = [birds](const char* name) {
            return birds->control(QLatin1String(name))->geometry().left();
        };
        QVERIFY(left("Text1(0)") < left("Text1(2)"));
        QVERIFY(left("Text1(2)") < left("Text1(1)"));
        QVERIFY(left("Text1(1)") < left("Text2(0)"));
    }

    void birdsTableIsDrawnWithTheMaskPen() {
        forms::Screen* birds = showScreen(Birds);
        QVERIFY(QTest::qWaitForWindowExposed(birds));
        const QImage shot = birds->grab().toImage();
        const QRect table = birds->control(QStringLiteral("Shape1"))->geometry();
        const QColor pink(255, 192, 192);
        const QColor yellow(255, 255, 192);
        // Inside, below the boxes and just within the 4-pixel border: the fill ANDed with
        // the yellow ground; outside the table, the plain ground.
        QCOMPARE(shot.pixelColor(table.left() + 60, table.bottom() - 30), pink);
        QCOMPARE(shot.pixelColor(table.left() + 4, table.center().y()), pink);
        QCOMPARE(shot.pixelColor(table.left() - 1, table.center().y()), yellow);
        // The column rule lies over the table, in black.
        const QWidget* rule = birds->control(QStringLiteral("Line1"));
        QCOMPARE(shot.pixelColor(rule->geometry().center()), QColor(Qt::black));
        // The headers beneath the table keep their black letters; what lies right of the
        // table stands on the plain ground.
        for (const char* name : {"Label10", "Label11"}) {
            const QRect header = birds->control(QLatin1String(name))->geometry() & table;
            int black = 0;
            for (int y = header.top(); y <= header.bottom(); ++y)
                for (int x = header.left(); x <= header.right(); ++x)
                    black += shot.pixelColor(x, y) == QColor(Qt::black) ? 1 : 0;
            QVERIFY2(black > 100, name);
        }
        const QRect header = birds->control(QStringLiteral("Label11"))->geometry();
        QCOMPARE(shot.pixelColor(table.right() + 3, header.top() + 2), yellow);
    }

    // From the menu through "Старт" and the four tasks, typed into their real boxes: each
    // press's verdict box, counted before it is shown (on the letters only a wrong answer),
    // the rows of letters disabled while it is open, the screen it leads to, and the
    // figures of the results. Counts from an earlier test do not carry into this one.
    void aPassThroughTheTest_data() {
        QTest::addColumn<bool>("right");
        QTest::addColumn<QStringList>("figures");
        QTest::newRow("every answer right") << true << QStringList{" 4", " 0", " 5"};
        QTest::newRow("every answer wrong") << false << QStringList{" 0", " 4", " 1"};
    }
    void aPassThroughTheTest() {
        QFETCH(bool, right);
        QFETCH(QStringList, figures);
        testsupport::revealAndGoToMenu();
        testsupport::clickControl(Menu, QStringLiteral("Image3"));
        ProgramFixture::score().RightCount.setForTesting(3);
        ProgramFixture::score().WrongCount.setForTesting(2);
        testsupport::passThroughTest(Intro, Birds, right);
        QCOMPARE(ProgramFixture::shownScreens(), QStringList{Results});
        QCOMPARE(testsupport::resultFigures(ProgramFixture::screen(Results)), figures);
    }

    // Solved rows stay locked for the rest of the pass; the next pass starts with every
    // row empty and open, and needs every word typed again.
    void solvedRowsStayLockedForThePassOnly() {
        const testsupport::TaskStatement& rows = taskStatement(LetterRows);
        showScreen(Intro);
        walkToLetterRows();
        QStringList threeRight = testsupport::plainRightAnswer(rows);
        testsupport::putText(threeRight, rows, rows.parts.last(), QStringLiteral("телефо"));
        testsupport::answerTask(rows, threeRight, false);
        // Keys sent to a locked box change nothing.
        forms::Screen* letters = ProgramFixture::screen(LetterRows);
        testsupport::typeKeys(letters->textBox(QStringLiteral("Text1(0)")), QStringLiteral("х"));
        QCOMPARE(letters->textBox(QStringLiteral("Text1(0)"))->text(), QStringLiteral("м"));

        backToIntro();
        walkToLetterRows();
        const QStringList nothing(rows.boxes.size());
        for (const QString& box : rows.boxes)
            QVERIFY2(letters->textBox(box)->text().isEmpty(), qPrintable(box));
        testsupport::checkPress(testsupport::pressNext(rows), rows, false, nothing);

        backToIntro();
        walkToLetterRows();
        testsupport::answerTask(rows, testsupport::plainRightAnswer(rows), true);
    }
};

QUIZ_TEST_MAIN(ObjectQuizTest)
#include "test_object_quiz.moc"
