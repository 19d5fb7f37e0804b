// Every task screen's answer key, judged without widgets against what each task asks: the
// right answer, every order a free group allows, every spelling a box or a row takes, each
// box changed alone to everything else the screen offers, the spoilt forms of every box's
// answer, and the rows of letters a press disables.
#include "quizzes/answer_rule.h"
#include "support/program_fixture.h"
#include "support/task_statements.h"
#include "support/test_main.h"

#include <QHash>
#include <algorithm>
#include <functional>

using testsupport::AnswerPart;
using testsupport::PartKind;
using testsupport::TaskStatement;

namespace {

// Every digit, offered or not: a number the screen's list does not hold is as wrong.
const QStringList Digits{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};

// The values go in the order of the columns the data function adds: screen, texts, verdict. The
// texts must stand in the order of task.boxes, because the test pairs them by place. The screen's
// name in front keeps like cases of different tasks apart in the test output.
void addRow(const TaskStatement& task, const QString& what, const QStringList& texts, bool right) {
    QTest::newRow(qPrintable(task.screen + QStringLiteral(": ") + what))
        << task.screen << texts << right;
}

QString quoted(const QString& text) {
    return QLatin1Char('"') + text + QLatin1Char('"');
}

// How a case names a box, or a row of letter boxes by its array.
QString nameOf(const AnswerPart& part) {
    // The array's name is what stands before the bracket, so a row that begins with \"Text1(0)\"
    // is called \"row Text1\".
    return part.kind == PartKind::LetterRow
               ? QStringLiteral("row ") + part.boxes.first().section(QLatin1Char('('), 0, 0)
               : part.boxes.first();
}

// ---- spoilt answers: each way a pupil can spoil a right answer, from one place ----------

QString turnedCase(QChar c) {
    // The result is a string, not a character, because the caller hands it to QString::replace.
    return c.isUpper() ? c.toLower() : c.toUpper();
}

// A character that looks like another: Latin letters like Cyrillic ones, letters like
// digits.
QStringList lookAlikesOf(QChar c) {
    // Built on the first call and shared by the later ones.
    static const QHash<QChar, QStringList> twins = [] {
        QHash<QChar, QStringList> map;
        const QString cyrillic = QStringLiteral("аеорсухАВЕКМНОРСТХ");
        const QString latin = QStringLiteral("aeopcyxABEKMHOPCTX");
        // The two strings are read in step, so a letter added to one needs its twin at the same
        // place in the other.
        for (qsizetype i = 0; i < cyrillic.size(); ++i)
            map.insert(cyrillic.at(i), {latin.at(i)});
        map.insert(QLatin1Char('0'), {QStringLiteral("O")});
        map.insert(QLatin1Char('1'), {QStringLiteral("l"), QStringLiteral("I")});
        map.insert(QLatin1Char('3'), {QStringLiteral("З")});
        return map;
    }();
    // A character without a twin gives an empty list, which the caller takes as a sign to try the
    // next one.
    return twins.value(c);
}

struct Spoilt {
    QString what;
    QString text;
};

// Takes one right text and returns named variants, which the callers file as wrong answers. The
// text must not be empty, since the number branch reads its first character.
QList<Spoilt> spoiltForms(const QString& right) {
    QList<Spoilt> forms{{QStringLiteral("a blank before"), QLatin1Char(' ') + right},
                        {QStringLiteral("a blank after"), right + QLatin1Char(' ')},
                        {QStringLiteral("a full stop after"), right + QLatin1Char('.')},
                        {QStringLiteral("two exclamation marks"), right + QStringLiteral("!!")},
                        {QStringLiteral("its text twice"), right + right},
                        {QStringLiteral("nothing typed"), QString()}};
    // The last two forms of a number make no sense for words, so they are added only when every
    // character is a digit.
    const bool number =
        std::all_of(right.cbegin(), right.cend(), [](QChar c) { return c.isDigit(); });
    if (number) {
        forms.append({QStringLiteral("a leading zero"), QLatin1Char('0') + right});
        QString wide = right;
        // The full-width digits follow one another from U+FF10, so adding the digit's value picks
        // its wide twin: 7 becomes U+FF17. Only the first digit is changed.
        wide[0] = QChar(0xFF10 + right.at(0).digitValue());
        forms.append({QStringLiteral("a full-width digit"), wide});
    }
    // The second letter is turned because a capital first letter can be a spelling the task takes.
    // \"самолет\" becomes \"сАмолет\"; a text of one character gets no such form.
    if (right.size() >= 2 && right.at(1).isLetter()) {
        QString turned = right;
        turned.replace(1, 1, turnedCase(right.at(1)));
        forms.append({QStringLiteral("its second letter's case turned"), turned});
    }
    // Only the first character that has a twin is replaced, once for each of its twins.
    // \"самолет\" gives one form with a Latin c in front, while \"1\" gives two, \"l\" and \"I\".
    for (qsizetype i = 0; i < right.size(); ++i) {
        const QStringList twins = lookAlikesOf(right.at(i));
        for (const QString& twin : twins) {
            QString alike = right;
            alike.replace(i, 1, twin);
            forms.append({QStringLiteral("a look-alike ") + quoted(twin), alike});
        }
        if (!twins.isEmpty())
            break;
    }
    return forms;
}

// ---- rows made from the task's own statement -----------------------------------------

// Every order of a free group's numbers but the plain one.
void addReorderings(const TaskStatement& task, const AnswerPart& group) {
    QStringList order = group.words;
    // next_permutation stops after the highest order, so the walk has to start at the lowest or it
    // would miss some. Three different numbers have six orders, which makes five rows once the
    // plain one is left out.
    std::sort(order.begin(), order.end());
    do {
        // In a do loop, continue goes on to the condition, so the next order is still made and the
        // loop cannot stick here.
        if (order == group.words)
            continue;
        QStringList texts = testsupport::plainRightAnswer(task);
        testsupport::putEach(texts, task, group, order);
        addRow(task,
               group.boxes.join(QLatin1Char(' ')) + QStringLiteral(" in the order ") +
                   order.join(QLatin1Char(' ')),
               texts, true);
    } while (std::next_permutation(order.begin(), order.end()));
}

void addEverySpelling(const TaskStatement& task, const AnswerPart& part) {
    // The first spelling is skipped because the plain right answer already has it.
    for (const QString& word : part.words.mid(1)) {
        QStringList texts = testsupport::plainRightAnswer(task);
        testsupport::putText(texts, task, part, word);
        addRow(task, nameOf(part) + QStringLiteral(" spelt ") + quoted(word), texts, true);
    }
}

// One box (or row) changed to each other thing the screen offers: a free group then holds a
// repeat or a stranger, a box a word it does not take.
void addSingleChanges(const TaskStatement& task, const AnswerPart& part) {
    // Each row starts from a fresh copy of the plain answer, so the one change is the only thing
    // that can make it wrong.
    const QStringList plain = testsupport::plainRightAnswer(task);
    QStringList candidates = task.offered;
    // Digits the screen already offers are not added again, which would only repeat rows.
    for (const QString& digit : Digits)
        if (!candidates.contains(digit))
            candidates.append(digit);
    if (part.kind != PartKind::FreeOrder) {
        for (const QString& candidate : std::as_const(candidates)) {
            // Any spelling the part takes would leave the answer right, so it cannot go into a row
            // that expects a wrong verdict.
            if (part.words.contains(candidate))
                continue;
            QStringList texts = plain;
            testsupport::putText(texts, task, part, candidate);
            addRow(task, nameOf(part) + QStringLiteral(" holds ") + quoted(candidate), texts,
                   false);
        }
        return;
    }
    for (const QString& box : part.boxes)
        for (const QString& candidate : std::as_const(candidates)) {
            const qsizetype place = task.boxes.indexOf(box);
            // Only the number the box already holds is left out here. Another number of the same
            // group stays in, since it makes a repeat: with 1 2 3, putting 2 in the first box
            // gives 2 2 3, and 1 is missing.
            if (candidate == plain.at(place))
                continue;
            QStringList texts = plain;
            texts[place] = candidate;
            addRow(task, box + QStringLiteral(" holds ") + quoted(candidate), texts, false);
        }
}

// A row of letters is spoilt as one word and then spread along its boxes, because it is the joined
// text that counts. Other parts are spoilt one box at a time, with the rest of the answer left
// right.
void addSpoilt(const TaskStatement& task, const AnswerPart& part) {
    const QStringList plain = testsupport::plainRightAnswer(task);
    if (part.kind == PartKind::LetterRow) {
        for (const Spoilt& spoilt : spoiltForms(part.words.first())) {
            QStringList texts = plain;
            testsupport::putText(texts, task, part, spoilt.text);
            addRow(task, nameOf(part) + QStringLiteral(" with ") + spoilt.what, texts, false);
        }
        return;
    }
    for (const QString& box : part.boxes) {
        const qsizetype place = task.boxes.indexOf(box);
        for (const Spoilt& spoilt : spoiltForms(plain.at(place))) {
            QStringList texts = plain;
            texts[place] = spoilt.text;
            addRow(task, box + QStringLiteral(" with ") + spoilt.what, texts, false);
        }
    }
}

// A free group wrong in the ways pupils go wrong: one number in every box, for each of its
// numbers; all its numbers in its first box, the other boxes empty or as they were.
void addGroupMistakes(const TaskStatement& task, const AnswerPart& group) {
    const QStringList plain = testsupport::plainRightAnswer(task);
    const QString name = group.boxes.join(QLatin1Char(' '));
    for (const QString& number : group.words) {
        QStringList texts = plain;
        // The list repeats one number as many times as the group has boxes, so every box of the
        // group is filled.
        testsupport::putEach(texts, task, group, QStringList(group.boxes.size(), number));
        addRow(task, name + QStringLiteral(" each ") + quoted(number), texts, false);
    }
    QStringList together = plain;
    testsupport::putEach(together, task, group, {group.words.join(QString())});
    addRow(task, QStringLiteral("all of ") + name + QStringLiteral(" in its first box"), together,
           false);
    QStringList beside = plain;
    // Written straight into the first box, so the others keep their numbers: a group of 1 2 3
    // becomes 123, 2, 3.
    beside[task.boxes.indexOf(group.boxes.first())] = group.words.join(QString());
    addRow(task, QStringLiteral("all of ") + name + QStringLiteral(" in its first box as well"),
           beside, false);
}

// Mistakes over the whole answer: every box numbered in its order; every free group
// holding one number in each box; every two single boxes with different answers swapped.
void addWholeMistakes(const TaskStatement& task) {
    // Six boxes get the texts 1 to 6. The row expects a wrong verdict, so a new task whose right
    // answer is this very sequence would not fit it.
    QStringList counted;
    for (qsizetype i = 0; i < task.boxes.size(); ++i)
        counted.append(QString::number(i + 1));
    addRow(task, QStringLiteral("the boxes numbered in their order"), counted, false);

    const QStringList plain = testsupport::plainRightAnswer(task);
    QStringList repeated = plain;
    // Without a free group the repeated answer is still the plain right one, and a row that calls
    // it wrong would fail. The flag keeps that row out.
    bool groups = false;
    for (const AnswerPart& part : task.parts)
        if (part.kind == PartKind::FreeOrder) {
            testsupport::putEach(repeated, task, part,
                                 QStringList(part.boxes.size(), part.words.first()));
            groups = true;
        }
    if (groups)
        addRow(task, QStringLiteral("every group one number in each box"), repeated, false);

    // Starting b after a takes each pair once and never pairs a part with itself.
    for (qsizetype a = 0; a < task.parts.size(); ++a)
        for (qsizetype b = a + 1; b < task.parts.size(); ++b) {
            const AnswerPart& first = task.parts.at(a);
            const AnswerPart& second = task.parts.at(b);
            // Groups and rows are left out. Two boxes that take the same words are too, because
            // swapping them would leave the answer right.
            if (first.kind != PartKind::OneBox || second.kind != PartKind::OneBox ||
                first.words == second.words)
                continue;
            QStringList texts = plain;
            testsupport::putText(texts, task, first, second.words.first());
            testsupport::putText(texts, task, second, first.words.first());
            addRow(task,
                   first.boxes.first() + QStringLiteral(" and ") + second.boxes.first() +
                       QStringLiteral(" swapped"),
                   texts, false);
        }
}

// ---- cases of single tasks that no rule above makes -----------------------------------

struct OwnCase {
    // The names are plain UTF-8 literals, turned into QString when the rows are made.
    const char* screen;
    const char* what;
    // Boxes (or, by their array's name, rows of letter boxes) changed from the plain right
    // answer.
    QList<QPair<QString, QString>> changes;
    // The verdict expected once the changes are made; a case may also show an unusual answer that
    // is taken.
    bool right;
};

// Several cases rest on a row being judged by its joined text. \"маш\", three empty boxes and
// \"ина\" still join to \"машина\" and are right, while a blank between the two parts stays in the
// text and makes it wrong.
const QList<OwnCase>& ownCases() {
    static const QList<OwnCase> cases{
        {"Form2",
         "each region one number twice",
         {{"Text1(0)", "8"},
          {"Text1(1)", "8"},
          {"Text1(2)", "5"},
          {"Text1(3)", "5"},
          {"Text1(4)", "6"},
          {"Text1(5)", "6"},
          {"Text1(6)", "9"},
          {"Text1(7)", "9"},
          {"Text1(8)", "4"}},
         false},
        {"Form11",
         "one number a column three times",
         {{"Text1", "3"},
          {"Text2", "3"},
          {"Text3", "3"},
          {"Text4", "6"},
          {"Text5", "6"},
          {"Text6", "6"}},
         false},
        {"Form3", "a Latin H in \"HЕТ\"", {{"Text1", "HЕТ"}}, false},
        {"Form5",
         "the pairs in the order 2 3 1",
         {{"Text1", "2"}, {"Text2", "3"}, {"Text3", "1"}},
         false},
        {"Вторая", "eaten before it is peeled", {{"Text1", "4"}, {"Text5", "5"}}, false},
        {"Шестая", "the step's words", {{"Text1", "Налей воды"}}, false},
        {"Шестая", "the whole step", {{"Text1", "3. Налей воды"}}, false},
        {"Form9",
         "capitals, the numbers the other way",
         {{"Text2", "САМОЛЕТ"}, {"Text1(0)", "3"}, {"Text1(1)", "1"}},
         true},
        {"Form9", "a capital Ё inside", {{"Text2", "самолЁт"}}, false},
        {"Form9", "a full stop after \"Самолет\"", {{"Text2", "Самолет."}}, false},
        {"Form9", "a Latin C first", {{"Text2", "Cамолет"}}, false},
        {"Form9", "the plural", {{"Text2", "самолеты"}}, false},
        {"Form12",
         "each row a spelling of its own",
         {{"Text1", "МАШИНА"}, {"Text2", "Бабочка"}, {"Text4", "ТЕЛЕФОН"}},
         true},
        {"Form12",
         "the whole word in the first box",
         {{"Text1(0)", "машина"},
          {"Text1(1)", ""},
          {"Text1(2)", ""},
          {"Text1(3)", ""},
          {"Text1(4)", ""},
          {"Text1(5)", ""}},
         true},
        {"Form12",
         "\"маш\" and \"ина\" with empty boxes between",
         {{"Text1(0)", "маш"},
          {"Text1(1)", ""},
          {"Text1(2)", ""},
          {"Text1(3)", ""},
          {"Text1(4)", "ина"},
          {"Text1(5)", ""}},
         true},
        {"Form12",
         "a blank box inside a row",
         {{"Text1(0)", "маш"},
          {"Text1(1)", " "},
          {"Text1(2)", "ина"},
          {"Text1(3)", ""},
          {"Text1(4)", ""},
          {"Text1(5)", ""}},
         false},
        {"Form12", "a row's letters the other way round", {{"Text3", "ысач"}}, false},
        {"Form12", "a letter left out", {{"Text2", "бабока"}}, false},
    };
    return cases;
}

void addOwnCases(const TaskStatement& task) {
    for (const OwnCase& own : ownCases()) {
        // The list covers all tasks together, so each call picks out the cases of its own screen.
        if (task.screen != QString::fromUtf8(own.screen))
            continue;
        QStringList texts = testsupport::plainRightAnswer(task);
        for (const auto& [name, text] : own.changes) {
            // An exact box name comes first and changes that box alone. On \"Form9\" \"Text2\" is
            // such a box, so its text goes in whole.
            if (task.boxes.contains(name)) {
                texts[task.boxes.indexOf(name)] = text;
                continue;
            }
            // Any other name is taken as an array: \"Text1\" finds the part whose first box is
            // \"Text1(0)\", and the text is spread along that row. A name that matches nothing
            // changes nothing, so the case would keep the plain right answer.
            for (const AnswerPart& part : task.parts)
                if (part.boxes.first() == name + QStringLiteral("(0)"))
                    testsupport::putText(texts, task, part, text);
        }
        addRow(task, QString::fromUtf8(own.what), texts, own.right);
    }
}

} // namespace

// Checks the catalogue's answer rules directly, with no screen shown. One test compares which
// screens and boxes have a key. The other runs the rows that the helpers above make from the task
// statements, so a new statement gets its cases without a new test.
class AnswerRulesTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Each task screen's key judges exactly the boxes the task has.
    void everyTaskScreenHasItsKey() {
        // The two lists are gathered separately, one from the catalogue and one from the
        // statements. The last comparison therefore fails both for a key without a statement and
        // for a statement without a key.
        QStringList keyed;
        for (const QString& screen : testsupport::catalogue().screenNames())
            if (testsupport::catalogue().answerRule(screen))
                keyed.append(screen);
        QStringList stated;
        for (const TaskStatement& task : testsupport::taskStatements()) {
            stated.append(task.screen);
            const quizzes::AnswerRule* rule = testsupport::catalogue().answerRule(task.screen);
            QVERIFY2(rule, qPrintable(task.screen));
            QStringList judged = rule->boxes(), asked = task.boxes;
            // Only the set of boxes matters here, so both lists are sorted before they are
            // compared.
            judged.sort();
            asked.sort();
            QVERIFY2(judged == asked, qPrintable(task.screen + QStringLiteral(": ") +
                                                 judged.join(QLatin1Char(' '))));
        }
        keyed.sort();
        stated.sort();
        QCOMPARE(keyed, stated);
    }

    void eachTaskJudgesWhatItAsks_data() {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<bool>("right");
        for (const TaskStatement& task : testsupport::taskStatements()) {
            addRow(task, QStringLiteral("the right answer"), testsupport::plainRightAnswer(task),
                   true);
            // A list made from a size alone holds that many empty strings, one for each box.
            addRow(task, QStringLiteral("every box empty"), QStringList(task.boxes.size()), false);
            for (const AnswerPart& part : task.parts) {
                // Orders and group mistakes make sense only for a free group; single boxes and
                // letter rows have spellings instead. The changes and spoilt forms after this
                // branch are made for every kind of part.
                if (part.kind == PartKind::FreeOrder) {
                    addReorderings(task, part);
                    addGroupMistakes(task, part);
                } else {
                    addEverySpelling(task, part);
                }
                addSingleChanges(task, part);
                addSpoilt(task, part);
            }
            addRow(task, QStringLiteral("a right answer written another way throughout"),
                   testsupport::variedRightAnswer(task), true);
            addWholeMistakes(task);
            addOwnCases(task);
        }
    }
    // The verdict, and the rows of letters the press disables: every row that spells its
    // word, whatever the verdict; on every other task nothing.
    void eachTaskJudgesWhatItAsks() {
        QFETCH(QString, screen);
        QFETCH(QStringList, texts);
        QFETCH(bool, right);
        const TaskStatement& task = testsupport::taskStatement(screen);
        const quizzes::AnswerRule* rule = testsupport::catalogue().answerRule(screen);
        QVERIFY(rule);
        QHash<QString, QString> typed;
        // The rule looks texts up by box name, so the list is turned into a map. This relies on
        // the row having a text for every box, in the order of task.boxes.
        for (qsizetype i = 0; i < task.boxes.size(); ++i)
            typed.insert(task.boxes.at(i), texts.at(i));
        const quizzes::Judgement judgement = rule->judge(typed);
        QCOMPARE(judgement.right, right);
        QStringList locked = judgement.boxesToLock;
        // The expected boxes are worked out from the statement and the typed texts, not from the
        // rule. They are checked on wrong answers as well: spoiling one row must not stop another
        // that spells its word from being locked.
        QStringList expected = testsupport::boxesLockedBy(task, texts);
        // The order in which boxes are locked is not part of the check, so both lists are sorted.
        locked.sort();
        expected.sort();
        QCOMPARE(locked, expected);
    }
};

QUIZ_TEST_MAIN(AnswerRulesTest)
#include "test_answer_rules.moc"
