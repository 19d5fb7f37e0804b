#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace testsupport {

// How a task takes one part of its answer.
enum class PartKind {
    // One box, which holds one of the part's words.
    OneBox,
    // Boxes whose order is free: together they hold each of the part's numbers once.
    FreeOrder,
    // A row of letter boxes whose texts, joined in box order, spell one of the part's words.
    LetterRow,
};

struct AnswerPart {
    PartKind kind = PartKind::OneBox;
    QStringList boxes;
    // One box or a row: every spelling taken, the plainest first. A free group: its
    // numbers, each once, in the order of its boxes.
    QStringList words;
};

// What a task screen asks and what a press of its "Далее" does, as the task itself reads:
// the tests judge the program's answer keys against this, never the other way round.
struct TaskStatement {
    QString screen;
    QString button;
    QString wrongPrompt;
    // Whether the counter has moved by the time the verdict box shows.
    bool rightCountedFirst = false;
    bool wrongCountedFirst = false;
    QString next;
    // Every answer box, in the order the tests list their texts.
    QStringList boxes;
    QList<AnswerPart> parts;
    // What the screen offers a pupil to write: the numbers of its list, its words.
    QStringList offered;
};

// The thirteen task screens, in the order the three tests take them.
const QList<TaskStatement>& taskStatements();
const TaskStatement& taskStatement(const QString& screen);
// The task screen of that name, or null for any other screen.
const TaskStatement* findTaskStatement(const QString& screen);

// The names `pattern` makes of each number from first to last ("Text%1", 1, 3: Text1..Text3).
QStringList numbered(const QString& pattern, int first, int last);

// The place of each of the part's boxes in task.boxes.
QList<qsizetype> placesOf(const TaskStatement& task, const AnswerPart& part);
// Puts one text as a box's or a row's answer into `texts` (in the order of task.boxes):
// into its box, or one letter a box along its row with whatever is left in its last box.
void putText(QStringList& texts, const TaskStatement& task, const AnswerPart& part,
             const QString& text);
// Puts one text a box into the part's boxes, in their order.
void putEach(QStringList& texts, const TaskStatement& task, const AnswerPart& part,
             const QStringList& each);
// The part's own text in `texts`: a box's text, a group's texts, a row's letters joined.
QString partText(const QStringList& texts, const TaskStatement& task, const AnswerPart& part);
// The plainest right answer: each part its first word.
QStringList plainRightAnswer(const TaskStatement& task);
// A right answer as different pupils write it: each box or row a spelling of its own.
QStringList variedRightAnswer(const TaskStatement& task);
// The right answer with the last box or row changed to something the screen offers that
// it does not take.
QStringList wrongAnswer(const TaskStatement& task);
// The boxes a press disables: those of every row that spells its word.
QStringList boxesLockedBy(const TaskStatement& task, const QStringList& texts);

} // namespace testsupport
