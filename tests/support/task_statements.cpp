#include "support/task_statements.h"

#include <algorithm>

namespace testsupport {

namespace {

AnswerPart box(const QString& name, const QStringList& words) {
    return {PartKind::OneBox, {name}, words};
}

AnswerPart anyOrder(const QStringList& boxes, const QStringList& numbers) {
    return {PartKind::FreeOrder, boxes, numbers};
}

// A row of `count` letter boxes `array(0)`..; its word in small letters, capitals, or with
// a capital first letter.
AnswerPart letterRow(const QString& array, int count, const QString& word) {
    QStringList boxes;
    for (int i = 0; i < count; ++i)
        boxes.append(QStringLiteral("%1(%2)").arg(array).arg(i));
    return {
        PartKind::LetterRow, boxes, {word, word.toUpper(), word.left(1).toUpper() + word.mid(1)}};
}

QStringList numbers(int last) {
    return numbered(QStringLiteral("%1"), 1, last);
}

// "да" and "нет" as the yes/no boxes take them: small, capital first or all capitals, each
// also with one "!".
QStringList yesNoForms(const QString& word) {
    const QString capital = word.left(1).toUpper() + word.mid(1);
    return {word,
            capital,
            word.toUpper(),
            word + QLatin1Char('!'),
            capital + QLatin1Char('!'),
            word.toUpper() + QLatin1Char('!')};
}

const QStringList Yes = yesNoForms(QStringLiteral("да"));
const QStringList No = yesNoForms(QStringLiteral("нет"));

QList<TaskStatement> statements() {
    const QString Wrong = QStringLiteral("НЕВЕРНО!");
    const QString Mistake = QStringLiteral("ОШИБКА!");
    QList<TaskStatement> all;

    // Nine numbered words into the four regions of three sets (all words; words on К;
    // dishes). Circle only: 7 Капель, 8 Картон; circle and rectangle: 1 Кастрюля,
    // 5 Кружка; rectangle only: 2 Ложка, 6 Тарелка; square only: 3 Машина, 4 Школа,
    // 9 Хвост.
    all.append({QStringLiteral("Form2"),
                QStringLiteral("Command1"),
                Wrong,
                true,
                true,
                QStringLiteral("Form3"),
                numbered(QStringLiteral("Text1(%1)"), 0, 8),
                {anyOrder({"Text1(0)", "Text1(1)"}, {"7", "8"}),
                 anyOrder({"Text1(2)", "Text1(3)"}, {"1", "5"}),
                 anyOrder({"Text1(4)", "Text1(5)"}, {"2", "6"}),
                 anyOrder({"Text1(6)", "Text1(7)", "Text1(8)"}, {"3", "4", "9"})},
                numbers(9) + QStringList{"Кастрюля", "Ложка", "Машина", "Школа", "Кружка",
                                         "Тарелка", "Капель", "Картон", "Хвост"}});

    // Three statements (rows) about four pictures (columns), one cell a box, column by
    // column: P1 two blue stars and a red one, P2 three red, P3 a magenta and a blue, P4 a
    // heart. 1 "no blue star", 2 "more than two stars and a blue one", 3 "a blue or a red
    // star".
    all.append({QStringLiteral("Form3"),
                QStringLiteral("Command1"),
                Wrong,
                false,
                false,
                QStringLiteral("Form4"),
                numbered(QStringLiteral("Text%1"), 1, 12),
                {box("Text1", No), box("Text2", Yes), box("Text3", Yes), box("Text4", Yes),
                 box("Text5", No), box("Text6", Yes), box("Text7", No), box("Text8", No),
                 box("Text9", Yes), box("Text10", Yes), box("Text11", No), box("Text12", No)},
                Yes + No});

    // The graph shows the five calls of the story, each pointing to the one called: yes.
    all.append({QStringLiteral("Form4"),
                QStringLiteral("Command1"),
                Wrong,
                false,
                false,
                QStringLiteral("Form5"),
                {"Text1"},
                {box("Text1", Yes)},
                Yes + No});

    // Beside each diagram the pair it shows: top, two apart: 3 leopards and giraffes;
    // middle, one inside the other: 1 animals and leopards; bottom, overlapping: 2 spotted
    // and predatory animals.
    all.append({QStringLiteral("Form5"),
                QStringLiteral("Command1"),
                Wrong,
                false,
                false,
                QStringLiteral("Form6"),
                {"Text1", "Text2", "Text3"},
                {box("Text1", {"3"}), box("Text2", {"1"}), box("Text3", {"2"})},
                numbers(3)});

    // The place of each card, from the top: eat, take, throw the peel away, wash, peel,
    // end, start. Take, wash, peel come 2, 3, 4; eating and throwing the peel away are 5
    // and 6 in either order.
    all.append({QStringLiteral("Вторая"),
                QStringLiteral("Command2"),
                Mistake,
                false,
                false,
                QStringLiteral("Третья"),
                numbered(QStringLiteral("Text%1"), 1, 7),
                {box("Text7", {"1"}), box("Text2", {"2"}), box("Text4", {"3"}), box("Text5", {"4"}),
                 anyOrder({"Text1", "Text3"}, {"5", "6"}), box("Text6", {"7"})},
                numbers(7)});

    // The flowchart with one branch: start 3 "Начало", first action 6 "look at the
    // lights", question 2 "green?", its "ДА" 5 "cross", end 1 "Конец", its "НЕТ" 4 "wait".
    all.append({QStringLiteral("Третья"),
                QStringLiteral("Command1"),
                Mistake,
                false,
                false,
                QStringLiteral("Четвертая"),
                numbered(QStringLiteral("Text%1"), 1, 6),
                {box("Text1", {"3"}), box("Text2", {"6"}), box("Text3", {"2"}), box("Text4", {"5"}),
                 box("Text5", {"1"}), box("Text6", {"4"})},
                numbers(6)});

    // The loop, blocks from the top: 4 start, 2 take the basket, 5 pick a berry (where the
    // loop comes back), 7 put it in, 1 "is the basket full?", 6 go home, 3 end.
    all.append({QStringLiteral("Четвертая"),
                QStringLiteral("Command2"),
                QStringLiteral("ОШИБКА"),
                false,
                false,
                QStringLiteral("Пятая"),
                numbered(QStringLiteral("Text%1"), 1, 7),
                {box("Text1", {"4"}), box("Text2", {"2"}), box("Text3", {"5"}), box("Text4", {"7"}),
                 box("Text5", {"1"}), box("Text6", {"6"}), box("Text7", {"3"})},
                numbers(7)});

    // The straight flowchart, from the top: 7 start, 5 dig, 4 put the money in, 2 fill the
    // hole, 1 water it, 3 say the spell, 6 end.
    all.append({QStringLiteral("Пятая"),
                QStringLiteral("Command2"),
                Mistake,
                false,
                false,
                QStringLiteral("Шестая"),
                numbered(QStringLiteral("Text%1"), 1, 7),
                {box("Text1", {"7"}), box("Text2", {"5"}), box("Text3", {"4"}), box("Text4", {"2"}),
                 box("Text5", {"1"}), box("Text6", {"3"}), box("Text7", {"6"})},
                numbers(7)});

    // The flowers wilt: the step forgotten is 3 "Налей воды".
    all.append({QStringLiteral("Шестая"),
                QStringLiteral("Command2"),
                Mistake,
                false,
                false,
                QStringLiteral("Седьмая"),
                {"Text1"},
                {box("Text1", {"3"})},
                numbers(5)});

    // What every bird has: 1 feathers, 2 wings, 4 beak; what every bird does: 5 breathe,
    // 6 find food, 7 build a nest (3 "fly" is not for the penguin and the ostrich).
    all.append({QStringLiteral("Form8"),
                QStringLiteral("Command1"),
                Wrong,
                true,
                true,
                QStringLiteral("Form9"),
                {"Text1(0)", "Text1(1)", "Text1(2)", "Text2(0)", "Text2(1)", "Text2(2)"},
                {anyOrder({"Text1(0)", "Text1(1)", "Text1(2)"}, {"1", "2", "4"}),
                 anyOrder({"Text2(0)", "Text2(1)", "Text2(2)"}, {"5", "6", "7"})},
                numbers(7)});

    // Wings, landing gear and a gangway make a plane; of the green table it flies (1) and
    // carries passengers (3).
    all.append({QStringLiteral("Form9"),
                QStringLiteral("Command1"),
                Wrong,
                true,
                true,
                QStringLiteral("Form11"),
                {"Text2", "Text1(0)", "Text1(1)"},
                {box("Text2", {"самолет", "самолёт", "Самолет", "Самолёт", "САМОЛЕТ", "САМОЛЁТ"}),
                 anyOrder({"Text1(0)", "Text1(1)"}, {"1", "3"})},
                numbers(4) + QStringList{"Крылья", "Шасси", "Трап"}});

    // The hedgehog with mushrooms has 3 spines, 4 a nose, 8 a tail; it 2 gathers
    // mushrooms, 6 sleeps, 7 eats (1 crowing and 5 a trunk are no one's here).
    all.append({QStringLiteral("Form11"),
                QStringLiteral("Command1"),
                Wrong,
                true,
                true,
                QStringLiteral("Form12"),
                numbered(QStringLiteral("Text%1"), 1, 6),
                {anyOrder({"Text1", "Text2", "Text3"}, {"3", "4", "8"}),
                 anyOrder({"Text4", "Text5", "Text6"}, {"2", "6", "7"})},
                numbers(8)});

    // Four objects told by their parts and actions, one row of letter boxes each: a car, a
    // butterfly, a watch, a telephone. A right answer is shown before it is counted, a
    // wrong one counted first.
    const QList<AnswerPart> rows{letterRow(QStringLiteral("Text1"), 6, QStringLiteral("машина")),
                                 letterRow(QStringLiteral("Text2"), 7, QStringLiteral("бабочка")),
                                 letterRow(QStringLiteral("Text3"), 4, QStringLiteral("часы")),
                                 letterRow(QStringLiteral("Text4"), 7, QStringLiteral("телефон"))};
    QStringList rowBoxes, rowWords;
    for (const AnswerPart& row : rows) {
        rowBoxes += row.boxes;
        rowWords += row.words;
    }
    all.append({QStringLiteral("Form12"), QStringLiteral("Command1"), Wrong, false, true,
                QStringLiteral("Form13"), rowBoxes, rows, rowWords});
    return all;
}

} // namespace

const QList<TaskStatement>& taskStatements() {
    static const QList<TaskStatement> all = statements();
    return all;
}

const TaskStatement* findTaskStatement(const QString& screen) {
    for (const TaskStatement& task : taskStatements())
        if (task.screen == screen)
            return &task;
    return nullptr;
}

const TaskStatement& taskStatement(const QString& screen) {
    const TaskStatement* task = findTaskStatement(screen);
    if (!task)
        qFatal("No task screen %s", qPrintable(screen));
    return *task;
}

QStringList numbered(const QString& pattern, int first, int last) {
    QStringList names;
    for (int i = first; i <= last; ++i)
        names.append(pattern.arg(i));
    return names;
}

QList<qsizetype> placesOf(const TaskStatement& task, const AnswerPart& part) {
    QList<qsizetype> places;
    for (const QString& name : part.boxes)
        places.append(task.boxes.indexOf(name));
    return places;
}

void putText(QStringList& texts, const TaskStatement& task, const AnswerPart& part,
             const QString& text) {
    const QList<qsizetype> places = placesOf(task, part);
    for (qsizetype i = 0; i < places.size(); ++i)
        texts[places.at(i)] = i + 1 < places.size() ? text.mid(i, 1) : text.mid(i);
}

void putEach(QStringList& texts, const TaskStatement& task, const AnswerPart& part,
             const QStringList& each) {
    const QList<qsizetype> places = placesOf(task, part);
    for (qsizetype i = 0; i < places.size(); ++i)
        texts[places.at(i)] = each.value(i);
}

QString partText(const QStringList& texts, const TaskStatement& task, const AnswerPart& part) {
    QString joined;
    for (qsizetype place : placesOf(task, part))
        joined += texts.at(place);
    return joined;
}

QStringList plainRightAnswer(const TaskStatement& task) {
    QStringList texts(task.boxes.size());
    for (const AnswerPart& part : task.parts) {
        if (part.kind == PartKind::FreeOrder)
            putEach(texts, task, part, part.words);
        else
            putText(texts, task, part, part.words.first());
    }
    return texts;
}

QStringList variedRightAnswer(const TaskStatement& task) {
    QStringList texts(task.boxes.size());
    for (qsizetype i = 0; i < task.parts.size(); ++i) {
        const AnswerPart& part = task.parts.at(i);
        if (part.kind == PartKind::FreeOrder) {
            // The group's last number first.
            QStringList turned = part.words;
            std::rotate(turned.begin(), turned.end() - 1, turned.end());
            putEach(texts, task, part, turned);
        } else {
            putText(texts, task, part, part.words.at((i + 1) % part.words.size()));
        }
    }
    return texts;
}

QStringList wrongAnswer(const TaskStatement& task) {
    QStringList texts = plainRightAnswer(task);
    const AnswerPart& last = task.parts.last();
    const qsizetype place = placesOf(task, last).last();
    for (const QString& offered : task.offered) {
        if (last.kind == PartKind::FreeOrder && offered != texts.at(place)) {
            // Another number of the group is a repeat, any other is not the group's.
            texts[place] = offered;
            return texts;
        }
        if (last.kind != PartKind::FreeOrder && !last.words.contains(offered)) {
            putText(texts, task, last, offered);
            return texts;
        }
    }
    qFatal("%s offers nothing wrong", qPrintable(task.screen));
}

QStringList boxesLockedBy(const TaskStatement& task, const QStringList& texts) {
    QStringList locked;
    for (const AnswerPart& part : task.parts)
        if (part.kind == PartKind::LetterRow && part.words.contains(partText(texts, task, part)))
            locked += part.boxes;
    return locked;
}

} // namespace testsupport
