#include "support/task_driver.h"

#include "forms/hand_cursor.h"
#include "forms/screen.h"
#include "scoring/score.h"
#include "shell/program.h"
#include "support/program_fixture.h"

#include <QCursor>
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

void revealAndGoToMenu() {
    manualClock().advance(4000);
    clickControl(QStringLiteral("Главная"), QStringLiteral("Command2"));
}

bool showsHandCursor(QWidget* widget) {
    const QCursor cursor = widget->cursor();
    return cursor.shape() == Qt::BitmapCursor &&
           cursor.hotSpot() == QPoint(forms::HandCursorHotX, forms::HandCursorHotY) &&
           cursor.pixmap().toImage() ==
               forms::handCursorImage().convertToFormat(cursor.pixmap().toImage().format());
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

void judgeTyped(const QString& screen, const QStringList& boxes, const QStringList& values,
                const Judged& expected) {
    showScreen(screen);
    typeAnswer(screen, boxes, values);
    if (QTest::currentTestFailed())
        return;
    ProgramFixture::score().RightCount.setForTesting(3);
    ProgramFixture::score().WrongCount.setForTesting(2);

    VerdictWatcher watcher;
    watcher.whileOpen = counters;
    click(ProgramFixture::screen(screen)->button(expected.button));

    checkVerdictBox(watcher.boxes, expected.right, expected.wrongPrompt);
    if (QTest::currentTestFailed())
        return;
    const QString after = expected.right ? QStringLiteral("4/2") : QStringLiteral("3/3");
    QCOMPARE(watcher.boxes[0].noted, expected.countedBeforeShown ? after : QStringLiteral("3/2"));
    QCOMPARE(counters(), after);
    QCOMPARE(ProgramFixture::shownScreens(), QStringList{expected.next});
}

} // namespace testsupport
