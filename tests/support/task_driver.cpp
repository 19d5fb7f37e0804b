/*
 * Plays whole tasks through the running program and checks the outcome against the task
 * statements. answerTask() types into the boxes, pressNext() presses the button and records
 * counters, verdict boxes and screens, and checkPress() judges that record; passThroughTest()
 * repeats this from task to task. The QtTest macros return only from the function they stand in,
 * so callers look at currentTestFailed() before relying on what a helper checked.
 */
#include "support/task_driver.h"

#include "forms/screen.h"
#include "scoring/score.h"
#include "shell/program.h"
#include "support/program_fixture.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace testsupport {

QString counters() {
    return QStringLiteral("%1/%2")
        .arg(ProgramFixture::score().RightCount.value())
        .arg(ProgramFixture::score().WrongCount.value());
}

forms::Screen* showScreen(const QString& name) {
    ProgramFixture::program().navigator().SwitchScreen(ProgramFixture::shownScreen(), name);
    return ProgramFixture::screen(name);
}

// Needs a fixture on manual time, as only the manual clock is moved here.
void revealAndGoToMenu() {
    manualClock().advance(4000);
    clickControl(QStringLiteral("Главная"), QStringLiteral("Command2"));
}

QStringList resultFigures(forms::Screen* results) {
    return {results->textBox(QStringLiteral("Text1"))->text(),
            results->textBox(QStringLiteral("Text2"))->text(),
            results->textBox(QStringLiteral("Text3"))->text()};
}

void typeAnswer(const QString& screen, const QStringList& boxes, const QStringList& values) {
    QCOMPARE(values.size(), boxes.size());
    for (qsizetype i = 0; i < boxes.size(); ++i)
        typeInto(screen, boxes.at(i), values.at(i));
}

void checkVerdictBox(const QList<SeenBox>& boxes, bool right, const QString& wrongPrompt) {
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0].title, right ? QStringLiteral("ВЕРНО!") : QStringLiteral("НЕВЕРНО!"));
    QCOMPARE(boxes[0].text, right ? QStringLiteral("МОЛОДЕЦ!") : wrongPrompt);
    QCOMPARE(boxes[0].icon, QMessageBox::Information);
}

namespace {

// Gives differences from the counts passed in, so the score need not start at 0: going from 3/1 to
// 4/1 reads "+1/+0".
QString movedSince(int right, int wrong) {
    return QStringLiteral("+%1/+%2")
        .arg(ProgramFixture::score().RightCount.value() - right)
        .arg(ProgramFixture::score().WrongCount.value() - wrong);
}

} // namespace

Press pressNext(const TaskStatement& task) {
    const int right = ProgramFixture::score().RightCount.value();
    const int wrong = ProgramFixture::score().WrongCount.value();
    VerdictWatcher watcher;
    // Set before the click, as it is evaluated while a verdict box is open; its text comes back as
    // that box's `noted`, for example "+1/+0|Text1(0) Text1(1)".
    watcher.whileOpen = [&] {
        return movedSince(right, wrong) + QLatin1Char('|') +
               disabledBoxes(task).join(QLatin1Char(' '));
    };
    clickControl(task.screen, task.button);
    return {watcher.boxes, movedSince(right, wrong), ProgramFixture::shownScreens()};
}

QStringList disabledBoxes(const TaskStatement& task) {
    QStringList disabled;
    for (const QString& box : task.boxes)
        if (!ProgramFixture::screen(task.screen)->textBox(box)->isEnabled())
            disabled.append(box);
    return disabled;
}

void checkPress(const Press& press, const TaskStatement& task, bool right,
                const QStringList& typed) {
    checkVerdictBox(press.boxes, right, task.wrongPrompt);
    // With no box shown, first() below would read from an empty list.
    if (QTest::currentTestFailed())
        return;
    const QString moved = right ? QStringLiteral("+1/+0") : QStringLiteral("+0/+1");
    // Form12 has both orders: a right answer reads "+0/+0" while the box is open and "+1/+0"
    // afterwards, a wrong one "+0/+1" both times.
    const bool countedFirst = right ? task.rightCountedFirst : task.wrongCountedFirst;
    const QString whileOpen = press.boxes.first().noted;
    QCOMPARE(whileOpen.section(QLatin1Char('|'), 0, 0),
             countedFirst ? moved : QStringLiteral("+0/+0"));
    QCOMPARE(press.afterwards, moved);
    QCOMPARE(press.shown, QStringList{task.next});
    if (typed.isEmpty())
        return;
    // Only letter rows lock: "машина" on Form12 disables Text1(0) to Text1(5) even when another
    // row is wrong. With nothing locked, both sides compare as empty strings.
    const QString locked = boxesLockedBy(task, typed).join(QLatin1Char(' '));
    QCOMPARE(whileOpen.section(QLatin1Char('|'), 1), locked);
    QCOMPARE(disabledBoxes(task).join(QLatin1Char(' ')), locked);
}

void answerTask(const TaskStatement& task, const QStringList& typed, bool right) {
    QCOMPARE(ProgramFixture::shownScreens(), QStringList{task.screen});
    typeAnswer(task.screen, task.boxes, typed);
    if (QTest::currentTestFailed())
        return;
    checkPress(pressNext(task), task, right, typed);
}

void passThroughTest(const QString& intro, const QString& firstTask, bool right) {
    QCOMPARE(ProgramFixture::shownScreens(), QStringList{intro});
    clickControl(intro, QStringLiteral("Command1"));
    // Each statement names the next screen, and the loop ends at the first one that has no
    // statement, as Form13 after Form12.
    for (const TaskStatement* task = findTaskStatement(firstTask); task;
         task = findTaskStatement(task->next)) {
        answerTask(*task, right ? variedRightAnswer(*task) : wrongAnswer(*task), right);
        if (QTest::currentTestFailed())
            return;
    }
}

} // namespace testsupport
