// The three tests' intro screens: the buttons each offers, where each leads and what it
// does to the counters, and a key pressed on an intro just shown.
#include "forms/screen.h"
#include "scoring/score.h"
#include "support/task_driver.h"
#include "support/test_main.h"

#include <QPushButton>

using testsupport::counters;
using testsupport::ProgramFixture;

namespace {

// Drives the intro screens through the running program and checks three things: which buttons each
// intro holds, which screen and counter values each press leaves behind, and that a key press on
// an intro just shown starts its test. The tests are data-driven: a function ending in _data fills
// a table, and its partner runs once for each row. One ProgramFixture serves the whole class, so
// counts are planted within a test just before the press under examination. The screen shown, the
// counters and the number of end requests are then read back.
const QString Menu = QStringLiteral("Далее");

// Each intro and the task its start button shows.
const QList<QPair<QString, QString>> Intros{
    {"Form1", "Form2"}, {"Множества", "Вторая"}, {"Form7", "Form8"}};

} // namespace

class IntrosTest : public QObject {
    Q_OBJECT
    ProgramFixture program;

private Q_SLOTS:
    // Qt Test calls init() before each test function and again before each data row, so a row
    // never starts on the screen where the previous one stopped.
    void init() { program.start(); }

    // Reached from the menu's picture, with counts left from an earlier test: the start
    // button begins a new pass at 0/0, the way back to the menu and "Выход" leave them.
    void introButtons_data() {
        QTest::addColumn<QString>("intro");
        QTest::addColumn<QString>("topic");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("countsAfter");
        QTest::addColumn<int>("endRequests");
        // Values are streamed in the order of the addColumn calls. Six of the seven columns are
        // QString, so two swapped strings would pass Qt's type check and only show up as a failing
        // comparison.
        QTest::newRow("Form1, НАЧАТЬ!!!") << "Form1"
                                          << "Image1"
                                          << "Command1"
                                          << "НАЧАТЬ!!!"
                                          << "Form2"
                                          << "0/0" << 0;
        QTest::newRow("Form1, Вернуться в меню") << "Form1"
                                                 << "Image1"
                                                 << "Command2"
                                                 << "Вернуться в меню" << Menu << "3/2" << 0;
        QTest::newRow("Множества, Старт") << "Множества"
                                          << "Image2"
                                          << "Command1"
                                          << "Старт"
                                          << "Вторая"
                                          << "0/0" << 0;
        QTest::newRow("Множества, Вернуться в меню") << "Множества"
                                                     << "Image2"
                                                     << "Command2"
                                                     << "Вернуться в меню" << Menu << "3/2" << 0;
        // An exit row expects the same intro still on screen, the planted 3/2 untouched and one
        // end request. The request is counted while the test carries on, so the comparisons after
        // the press can still run.
        QTest::newRow("Множества, Выход") << "Множества"
                                          << "Image2"
                                          << "Command4"
                                          << "Выход"
                                          << "Множества"
                                          << "3/2" << 1;
        QTest::newRow("Form7, Старт") << "Form7"
                                      << "Image3"
                                      << "Command1"
                                      << "Старт"
                                      << "Form8"
                                      << "0/0" << 0;
        QTest::newRow("Form7, Вернуться в меню") << "Form7"
                                                 << "Image3"
                                                 << "Command2"
                                                 << "Вернуться в меню" << Menu << "3/2" << 0;
        QTest::newRow("Form7, Выход") << "Form7"
                                      << "Image3"
                                      << "Command3"
                                      << "Выход"
                                      << "Form7"
                                      << "3/2" << 1;
    }
    void introButtons() {
        QFETCH(QString, intro);
        QFETCH(QString, topic);
        QFETCH(QString, button);
        QFETCH(QString, caption);
        QFETCH(QString, shown);
        QFETCH(QString, countsAfter);
        QFETCH(int, endRequests);
        testsupport::revealAndGoToMenu();
        testsupport::clickControl(Menu, topic);
        QCOMPARE(ProgramFixture::shownScreens(), QStringList{intro});
        // The counts are planted after the walk through the menu, so only the press below can
        // account for a change. Two different non-zero values also let 3/2 reveal swapped
        // counters, and make 0/0 proof of a real reset.
        ProgramFixture::score().RightCount.setForTesting(3);
        ProgramFixture::score().WrongCount.setForTesting(2);
        QPushButton* pressed = ProgramFixture::screen(intro)->button(button);
        // QVERIFY returns from the function when it fails, so a wrong button name ends the row
        // here instead of reading text() through a null pointer.
        QVERIFY(pressed);
        QCOMPARE(pressed->text(), caption);
        testsupport::click(pressed);
        QCOMPARE(ProgramFixture::shownScreens(), QStringList{shown});
        QCOMPARE(counters(), countsAfter);
        QCOMPARE(program.endRequests(), endRequests);
    }

    // The sets test's intro has no "Выход".
    void introsOfferTheirButtonsOnly_data() {
        QTest::addColumn<QString>("intro");
        QTest::addColumn<QStringList>("captions");
        // Expected captions stand in code point order, because the test sorts what it finds: "Ве"
        // comes before "Вы", and both before "Н" and "С".
        QTest::newRow("Form1") << "Form1" << QStringList{"Вернуться в меню", "НАЧАТЬ!!!"};
        QTest::newRow("Множества")
            << "Множества" << QStringList{"Вернуться в меню", "Выход", "Старт"};
        QTest::newRow("Form7") << "Form7" << QStringList{"Вернуться в меню", "Выход", "Старт"};
    }
    void introsOfferTheirButtonsOnly() {
        QFETCH(QString, intro);
        QFETCH(QStringList, captions);
        QStringList offered;
        // findChildren searches the whole widget tree and does not look at visibility, so a hidden
        // or nested button would also count as offered.
        for (const QPushButton* button :
             ProgramFixture::screen(intro)->findChildren<QPushButton*>())
            offered.append(button->text());
        // Sorting makes the comparison independent of the order in which the buttons were created.
        offered.sort();
        QCOMPARE(offered, captions);
    }

    // The start button holds the first focus, so a key starts the test.
    void enterOrSpaceOnTheFreshIntroStarts_data() {
        QTest::addColumn<QString>("intro");
        QTest::addColumn<QString>("firstTask");
        QTest::addColumn<int>("key");
        // Two keys for each of three intros give six rows. An intro added to the list gets both of
        // its rows here without further work.
        for (const auto& [intro, firstTask] : Intros) {
            QTest::addRow("%s, Space", qPrintable(intro))
                << intro << firstTask << int(Qt::Key_Space);
            // Key_Return is the main Enter key; the keypad's is Key_Enter, which these rows do not
            // cover.
            QTest::addRow("%s, Enter", qPrintable(intro))
                << intro << firstTask << int(Qt::Key_Return);
        }
    }
    void enterOrSpaceOnTheFreshIntroStarts() {
        QFETCH(QString, intro);
        QFETCH(QString, firstTask);
        QFETCH(int, key);
        // One wrong answer is planted so that the final 0/0 shows the key press began a new pass,
        // and not merely that nothing had been counted.
        ProgramFixture::score().WrongCount.setForTesting(1);
        forms::Screen* shown = testsupport::showScreen(intro);
        // QApplication::focusWidget() is null until a window of the program is active, so the
        // focus check and the key press below both depend on this wait.
        QVERIFY(QTest::qWaitForWindowActive(shown));
        QCOMPARE(QApplication::focusWidget(), shown->control(QStringLiteral("Command1")));
        QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(key));
        QCOMPARE(ProgramFixture::shownScreens(), QStringList{firstTask});
        QCOMPARE(counters(), QStringLiteral("0/0"));
    }
};

QUIZ_TEST_MAIN(IntrosTest)
#include "test_intros.moc"
