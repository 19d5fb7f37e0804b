#pragma once

#include "support/task_statements.h"
#include "support/verdict_watcher.h"

#include <QList>
#include <QString>
#include <QStringList>

class QWidget;

namespace forms {
class Screen;
}

namespace testsupport {

// Both counters as "right/wrong".
QString counters();

// Goes from whatever is shown to `name` as the program's own screen switch does.
forms::Screen* showScreen(const QString& name);

// Lets the title's reveal run out and presses its "Далее": the topic menu is shown.
void revealAndGoToMenu();

// Text1..Text3 of a results screen: right, wrong and the grade.
QStringList resultFigures(forms::Screen* results);

// Types values.at(i) into the box boxes.at(i) of the screen; one value a box.
void typeAnswer(const QString& screen, const QStringList& boxes, const QStringList& values);

// Exactly one verdict box: "ВЕРНО!"/"МОЛОДЕЦ!" when right, "НЕВЕРНО!"/wrongPrompt when not,
// with the information icon.
void checkVerdictBox(const QList<SeenBox>& boxes, bool right, const QString& wrongPrompt);

// What one press of a task screen's button did: the boxes it showed (each noting what the
// counters had moved by while it was open, "+1/+0", then "|" and the task's boxes disabled
// then), what they had moved by once it was closed, and the screens shown after it.
struct Press {
    QList<SeenBox> boxes;
    QString afterwards;
    QStringList shown;
};

// Presses the task's real button as it stands.
Press pressNext(const TaskStatement& task);

// One verdict box with the task's texts for the verdict, the counter moved before or after it
// as the task says, one counter moved by one, and the task's next screen shown alone. The
// boxes disabled while the box was open and after are those of every row that spelt its word
// in `typed` (nothing to check where `typed` is empty).
void checkPress(const Press& press, const TaskStatement& task, bool right,
                const QStringList& typed = {});

// The task's answer boxes that are disabled, in the order of task.boxes.
QStringList disabledBoxes(const TaskStatement& task);

// Types the texts into the task's real boxes, in the order of task.boxes, and presses its
// real "Далее"; then checks the press.
void answerTask(const TaskStatement& task, const QStringList& typed, bool right);

// From the intro screen, shown, through its start button and every task of the test, each
// answered through its real boxes (rightly, or each wrongly), to the results screen.
void passThroughTest(const QString& intro, const QString& firstTask, bool right);

} // namespace testsupport
