#pragma once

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

// The widget shows the program's drawn hand, hot spot at the fingertip.
bool showsHandCursor(QWidget* widget);

// Text1..Text3 of a results screen: right, wrong and the grade.
QStringList resultFigures(forms::Screen* results);

// Types values.at(i) into the box boxes.at(i) of the screen; one value a box.
void typeAnswer(const QString& screen, const QStringList& boxes, const QStringList& values);

// Exactly one verdict box: "ВЕРНО!"/"МОЛОДЕЦ!" when right, "НЕВЕРНО!"/wrongPrompt when not,
// with the information icon.
void checkVerdictBox(const QList<SeenBox>& boxes, bool right, const QString& wrongPrompt);

// What one press of a task screen's button is expected to do.
struct Judged {
    bool right = false;
    QString next;
    QString wrongPrompt = QStringLiteral("НЕВЕРНО!");
    // The counter has moved by the time the box is open (else it moves once it is closed).
    bool countedBeforeShown = false;
    QString button = QStringLiteral("Command1");
};

// Shows the task screen, types the values into its real boxes, sets the counters to 3/2
// and presses its real button; then checks the one verdict box, the counters while it was
// open, the one counter that moved (4/2 or 3/3) and the next screen shown alone.
void judgeTyped(const QString& screen, const QStringList& boxes, const QStringList& values,
                const Judged& expected);

} // namespace testsupport
