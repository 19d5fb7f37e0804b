// The object quiz: its intro screen, the four task screens with their answer keys and
// verdict order, the locked rows of the letter task, and whole passes to the results.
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
using testsupport::showsHandCursor;
using testsupport::VerdictWatcher;

namespace {

const QString Intro = QStringLiteral("Form7");
const QString Birds = QStringLiteral("Form8");
const QString GuessObject = QStringLiteral("Form9");
const QString PicturedAnimal = QStringLiteral("Form11");
const QString LetterRows = QStringLiteral("Form12");
const QString Results = QStringLiteral("Form13");
const QString Menu = QStringLiteral("Далее");

const QStringList BirdBoxes = {"Text1(0)", "Text1(1)", "Text1(2)",
                               "Text2(0)", "Text2(1)", "Text2(2)"};
const QStringList GuessBoxes = {"Text2", "Text1(0)", "Text1(1)"};
const QStringList AnimalBoxes = {"Text1", "Text2", "Text3", "Text4", "Text5", "Text6"};
// The rows of letter boxes: array name and number of boxes.
const QList<QPair<QString, int>> LetterRowBoxes = {
    {"Text1", 6}, {"Text2", 7}, {"Text3", 4}, {"Text4", 7}};

void typeBoxes(const QString& screen, const QStringList& boxes, const QStringList& texts) {
    for (qsizetype i = 0; i < boxes.size(); ++i)
        if (!texts.value(i).isEmpty())
            testsupport::typeInto(screen, boxes.at(i), texts.value(i));
}

QString boxName(const QString& array, int index) {
    return QStringLiteral("%1(%2)").arg(array).arg(index);
}

// Types each row's letters, box by box; an empty string leaves its box untouched.
void typeLetterRows(const QList<QStringList>& rows) {
    for (qsizetype row = 0; row < rows.size(); ++row)
        for (int index = 0; index < int(rows.at(row).size()); ++index)
            if (!rows.at(row).at(index).isEmpty())
                testsupport::typeInto(LetterRows, boxName(LetterRowBoxes.at(row).first, index),
                                      rows.at(row).at(index));
}

// Per row of letter boxes: its number if all its boxes are disabled, "-" if all are
// enabled, "?" if they are mixed.
QString lockedRows() {
    forms::Screen* screen = ProgramFixture::screen(LetterRows);
    QString locked;
    for (qsizetype row = 0; row < LetterRowBoxes.size(); ++row) {
        int disabled = 0;
        const auto& [array, count] = LetterRowBoxes.at(row);
        for (int index = 0; index < count; ++index)
            disabled += screen->textBox(boxName(array, index))->isEnabled() ? 0 : 1;
        locked += disabled == count ? QString::number(row + 1)
                  : disabled == 0   ? QStringLiteral("-")
                                    : QStringLiteral("?");
    }
    return locked;
}

QString rowText(int row) {
    forms::Screen* screen = ProgramFixture::screen(LetterRows);
    QString letters;
    const auto& [array, count] = LetterRowBoxes.at(row);
    for (int index = 0; index < count; ++index)
        letters += screen->textBox(boxName(array, index))->text();
    return letters;
}

// What one press of a task screen's "Далее" did: the boxes it showed, what the counters
// had moved by while the box was open (plus `extra`) and afterwards, and what is shown.
struct Press {
    QList<testsupport::SeenBox> boxes;
    QString afterwards;
    QStringList shown;
};

Press pressNext(const QString& screen, std::function<QString()> extra = {}) {
    const int right = ProgramFixture::score().RightCount.value();
    const int wrong = ProgramFixture::score().WrongCount.value();
    auto moved = [right, wrong] {
        return QStringLiteral("+%1/+%2")
            .arg(ProgramFixture::score().RightCount.value() - right)
            .arg(ProgramFixture::score().WrongCount.value() - wrong);
    };
    VerdictWatcher watcher;
    watcher.whileOpen = [&] { return extra ? moved() + QLatin1Char('|') + extra() : moved(); };
    testsupport::clickControl(screen, QStringLiteral("Command1"));
    return {watcher.boxes, moved(), ProgramFixture::shownScreens()};
}

// One verdict box with the texts of the verdict, counters moved by one in the given order,
// and the next screen shown alone.
void checkPress(const Press& press, bool right, const QString& whileOpen, const QString& next) {
    testsupport::checkVerdictBox(press.boxes, right, QStringLiteral("НЕВЕРНО!"));
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(press.boxes.first().noted, whileOpen);
    QCOMPARE(press.afterwards, right ? QStringLiteral("+1/+0") : QStringLiteral("+0/+1"));
    QCOMPARE(press.shown, QStringList{next});
}

// "Counted, then shown": the box already sees the moved counter.
void checkCountedThenShown(const Press& press, bool right, const QString& next) {
    checkPress(press, right, right ? QStringLiteral("+1/+0") : QStringLiteral("+0/+1"), next);
}

// From the intro screen through "Старт" and the first three tasks as they are filled in.
void walkToLetterRows() {
    testsupport::clickControl(Intro, QStringLiteral("Command1"));
    for (const QString& task : {Birds, GuessObject, PicturedAnimal}) {
        QCOMPARE(ProgramFixture::shownScreens(), QStringList{task});
        VerdictWatcher watcher;
        testsupport::clickControl(task, QStringLiteral("Command1"));
        QCOMPARE(watcher.boxes.size(), 1);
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

const QList<QStringList> AllWordsByLetter = {{"м", "а", "ш", "и", "н", "а"},
                                             {"б", "а", "б", "о", "ч", "к", "а"},
                                             {"ч", "а", "с", "ы"},
                                             {"т", "е", "л", "е", "ф", "о", "н"}};

} // namespace

class ObjectQuizTest : public QObject {
    Q_OBJECT
    ProgramFixture program;

private Q_SLOTS:
    void init() { program.start(); }

    void introButtons_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("countersAfter");
        QTest::addColumn<int>("endRequests");
        // Every start button zeroes both counters.
        QTest::newRow("Старт") << "Command1" << Birds << "0/0" << 0;
        QTest::newRow("Вернуться в меню") << "Command2" << Menu << "2/3" << 0;
        QTest::newRow("Выход") << "Command3" << Intro << "2/3" << 1;
    }
    void introButtons() {
        QFETCH(QString, button);
        QFETCH(QString, shown);
        QFETCH(QString, countersAfter);
        QFETCH(int, endRequests);
        ProgramFixture::score().RightCount.setForTesting(2);
        ProgramFixture::score().WrongCount.setForTesting(3);
        showScreen(Intro);
        testsupport::clickControl(Intro, button);
        QCOMPARE(ProgramFixture::shownScreens(), QStringList{shown});
        QCOMPARE(counters(), countersAfter);
        QCOMPARE(program.endRequests(), endRequests);
    }

    void enterOrSpaceOnTheFreshIntroStarts_data() {
        QTest::addColumn<int>("key");
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("Space") << int(Qt::Key_Space);
    }
    void enterOrSpaceOnTheFreshIntroStarts() {
        QFETCH(int, key);
        ProgramFixture::score().WrongCount.setForTesting(1);
        forms::Screen* intro = showScreen(Intro);
        QVERIFY(QTest::qWaitForWindowActive(intro));
        QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(key));
        QCOMPARE(ProgramFixture::shownScreens(), QStringList{Birds});
        QCOMPARE(counters(), QStringLiteral("0/0"));
    }

    void handCursorOverTheIntroAndOnEveryNextButton() {
        forms::Screen* intro = ProgramFixture::screen(Intro);
        for (const char* name : {"Command1", "Command2", "Command3", "Image2", "Label1"})
            QVERIFY2(showsHandCursor(intro->control(QLatin1String(name))), name);
        QVERIFY(showsHandCursor(intro));
        for (const QString& task : {Birds, GuessObject, PicturedAnimal, LetterRows}) {
            forms::Screen* screen = ProgramFixture::screen(task);
            QVERIFY2(showsHandCursor(screen->control(QStringLiteral("Command1"))),
                     qPrintable(task));
            QCOMPARE(screen->cursor().shape(), Qt::ArrowCursor);
        }
    }

    void tabOrderAndFirstFocus_data() {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QStringList>("tabOrder");
        QTest::newRow("Form7") << Intro << QStringList{"Command1", "Command2", "Command3"};
        // Tab goes left box, right box, middle box of the composition column.
        QTest::newRow("Form8") << Birds << (BirdBoxes + QStringList{"Command1"});
        QTest::newRow("Form9") << GuessObject
                               << QStringList{"Text1(0)", "Text1(1)", "Text2", "Command1"};
        QTest::newRow("Form11") << PicturedAnimal << (AnimalBoxes + QStringList{"Command1"});
        QStringList letters = {"Text1(0)", "Text2(0)", "Text3(0)", "Text4(0)", "Command1"};
        for (const auto& [array, count] : LetterRowBoxes)
            for (int index = 1; index < count; ++index)
                letters.append(boxName(array, index));
        QTest::newRow("Form12") << LetterRows << letters;
    }
    void tabOrderAndFirstFocus() {
        QFETCH(QString, screen);
        QFETCH(QStringList, tabOrder);
        forms::Screen* shown = showScreen(screen);
        QVERIFY(QTest::qWaitForWindowActive(shown));
        QStringList visited;
        for (qsizetype step = 0; step <= tabOrder.size(); ++step) {
            visited.append(QApplication::focusWidget() ? QApplication::focusWidget()->objectName()
                                                       : QStringLiteral("nothing"));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        // Round the whole order and back to the first.
        QCOMPARE(visited, tabOrder + QStringList{tabOrder.first()});
    }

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

    void birdsAnswers_data() {
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<bool>("right");
        QTest::newRow("in order") << QStringList{"1", "2", "4", "5", "6", "7"} << true;
        QTest::newRow("any order") << QStringList{"4", "1", "2", "7", "5", "6"} << true;
        // Each column holds each of its numbers once.
        QTest::newRow("repeats") << QStringList{"1", "1", "1", "5", "5", "5"} << false;
        QTest::newRow("one repeat in the actions")
            << QStringList{"1", "2", "4", "5", "6", "6"} << false;
        QTest::newRow("3 in the composition") << QStringList{"1", "3", "4", "5", "6", "7"} << false;
        QTest::newRow("3 in the actions") << QStringList{"1", "2", "4", "5", "6", "3"} << false;
        QTest::newRow("three numbers in one box")
            << QStringList{"124", "2", "4", "5", "6", "7"} << false;
        QTest::newRow("composition number in an action box")
            << QStringList{"1", "2", "4", "1", "6", "7"} << false;
        QTest::newRow("action number in a composition box")
            << QStringList{"1", "2", "5", "5", "6", "7"} << false;
        QTest::newRow("blank before") << QStringList{"1", "2", "4", " 5", "6", "7"} << false;
        QTest::newRow("leading zero") << QStringList{"1", "02", "4", "5", "6", "7"} << false;
        QTest::newRow("full-width digit") << QStringList{"1", "2", "４", "5", "6", "7"} << false;
        QTest::newRow("one box empty") << QStringList{"1", "2", "4", "5", "6", ""} << false;
        QTest::newRow("all empty") << QStringList{} << false;
    }
    void birdsAnswers() {
        QFETCH(QStringList, typed);
        QFETCH(bool, right);
        showScreen(Birds);
        typeBoxes(Birds, BirdBoxes, typed);
        checkCountedThenShown(pressNext(Birds), right, GuessObject);
    }

    void guessObjectAnswers_data() {
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<bool>("right");
        for (const char* word : {"самолёт", "самолет", "Самолёт", "Самолет", "САМОЛЕТ", "САМОЛЁТ"})
            QTest::addRow("%s", word) << QStringList{QString::fromUtf8(word), "1", "3"} << true;
        QTest::newRow("numbers the other way") << QStringList{"САМОЛЕТ", "3", "1"} << true;
        // Two actions are two different ones.
        QTest::newRow("1 and 1") << QStringList{"самолет", "1", "1"} << false;
        QTest::newRow("3 and 3") << QStringList{"самолет", "3", "3"} << false;
        QTest::newRow("capital Ё inside") << QStringList{"самолЁт", "1", "3"} << false;
        QTest::newRow("full stop after") << QStringList{"Самолет.", "1", "3"} << false;
        QTest::newRow("Latin C first") << QStringList{"Cамолет", "1", "3"} << false;
        QTest::newRow("plural") << QStringList{"самолеты", "1", "3"} << false;
        QTest::newRow("blank after") << QStringList{"самолет ", "1", "3"} << false;
        QTest::newRow("2 in the first box") << QStringList{"самолет", "2", "3"} << false;
        QTest::newRow("2 in the second box") << QStringList{"самолет", "1", "2"} << false;
        QTest::newRow("no word") << QStringList{"", "1", "3"} << false;
        QTest::newRow("both numbers in one box") << QStringList{"самолет", "13", ""} << false;
    }
    void guessObjectAnswers() {
        QFETCH(QStringList, typed);
        QFETCH(bool, right);
        showScreen(GuessObject);
        typeBoxes(GuessObject, GuessBoxes, typed);
        checkCountedThenShown(pressNext(GuessObject), right, PicturedAnimal);
    }

    void picturedAnimalAnswers_data() {
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<bool>("right");
        QTest::newRow("in order") << QStringList{"3", "4", "8", "2", "6", "7"} << true;
        QTest::newRow("any order") << QStringList{"8", "3", "4", "7", "2", "6"} << true;
        QTest::newRow("repeats") << QStringList{"3", "3", "3", "6", "6", "6"} << false;
        QTest::newRow("one repeat in the composition")
            << QStringList{"3", "4", "4", "2", "6", "7"} << false;
        QTest::newRow("1 in the composition") << QStringList{"3", "1", "8", "2", "6", "7"} << false;
        QTest::newRow("5 in the actions") << QStringList{"3", "4", "8", "2", "5", "7"} << false;
        QTest::newRow("composition number in an action box")
            << QStringList{"3", "4", "8", "3", "6", "7"} << false;
        QTest::newRow("action number in a composition box")
            << QStringList{"2", "4", "8", "2", "6", "7"} << false;
        QTest::newRow("three numbers in one box")
            << QStringList{"348", "4", "8", "2", "6", "7"} << false;
        QTest::newRow("one box empty") << QStringList{"3", "4", "8", "2", "6", ""} << false;
        QTest::newRow("blank after") << QStringList{"3", "4", "8 ", "2", "6", "7"} << false;
        QTest::newRow("leading zero") << QStringList{"3", "4", "8", "02", "6", "7"} << false;
        QTest::newRow("full-width digit") << QStringList{"３", "4", "8", "2", "6", "7"} << false;
    }
    void picturedAnimalAnswers() {
        QFETCH(QStringList, typed);
        QFETCH(bool, right);
        showScreen(PicturedAnimal);
        typeBoxes(PicturedAnimal, AnimalBoxes, typed);
        checkCountedThenShown(pressNext(PicturedAnimal), right, LetterRows);
    }

    void letterRowsAnswers_data() {
        QTest::addColumn<QList<QStringList>>("rows");
        QTest::addColumn<bool>("right");
        // Rows locked after the press (and already while the verdict box is open).
        QTest::addColumn<QString>("locked");
        const QList<QStringList> all = AllWordsByLetter;
        QTest::newRow("one letter a box") << all << true << "1234";
        QTest::newRow("each row its own spelling")
            << QList<QStringList>{{"М", "А", "Ш", "И", "Н", "А"},
                                  {"Б", "а", "б", "о", "ч", "к", "а"},
                                  {"ч", "а", "с", "ы"},
                                  {"Т", "Е", "Л", "Е", "Ф", "О", "Н"}}
            << true << "1234";
        QList<QStringList> whole = all;
        whole[0] = {"машина"};
        QTest::newRow("whole word in the first box") << whole << true << "1234";
        QList<QStringList> split = all;
        split[0] = {"маш", "", "", "", "ина"};
        QTest::newRow("маш and ина with gaps") << split << true << "1234";
        QList<QStringList> secondCapital = all;
        secondCapital[0][1] = QStringLiteral("А");
        QTest::newRow("second letter upper case") << secondCapital << false << "-234";
        QList<QStringList> blank = all;
        blank[1][6] = QStringLiteral("а ");
        QTest::newRow("a blank after the last letter") << blank << false << "1-34";
        QList<QStringList> blankBox = all;
        blankBox[0] = {"маш", " ", "ина"};
        QTest::newRow("a blank box inside") << blankBox << false << "-234";
        QList<QStringList> reversed = all;
        reversed[2] = {"ы", "с", "а", "ч"};
        QTest::newRow("reversed letters") << reversed << false << "12-4";
        QList<QStringList> emptyRow = all;
        emptyRow[3] = {};
        QTest::newRow("an empty row") << emptyRow << false << "123-";
        QTest::newRow("all empty") << QList<QStringList>{} << false << "----";
    }
    void letterRowsAnswers() {
        QFETCH(QList<QStringList>, rows);
        QFETCH(bool, right);
        QFETCH(QString, locked);
        showScreen(LetterRows);
        typeLetterRows(rows);
        // A right answer is shown before it is counted, a wrong one counted first.
        checkPress(pressNext(LetterRows, lockedRows), right,
                   (right ? QStringLiteral("+0/+0|") : QStringLiteral("+0/+1|")) + locked, Results);
        QCOMPARE(lockedRows(), locked);
    }

    // Solved rows stay locked for the rest of the pass; the next pass starts with every
    // row empty and open, and needs every word typed again.
    void solvedRowsStayLockedForThePassOnly() {
        showScreen(Intro);
        walkToLetterRows();
        QList<QStringList> threeRight = AllWordsByLetter;
        threeRight[3] = {"т", "е", "л", "е", "ф", "о"};
        typeLetterRows(threeRight);
        checkPress(pressNext(LetterRows, lockedRows), false, QStringLiteral("+0/+1|123-"), Results);
        forms::Screen* letters = ProgramFixture::screen(LetterRows);
        // Keys sent to a locked box change nothing.
        testsupport::typeKeys(letters->textBox(QStringLiteral("Text1(0)")), QStringLiteral("х"));
        QCOMPARE(rowText(0), QStringLiteral("машина"));

        backToIntro();
        walkToLetterRows();
        QCOMPARE(lockedRows(), QStringLiteral("----"));
        QCOMPARE(rowText(0) + rowText(1) + rowText(2) + rowText(3), QString());
        checkPress(pressNext(LetterRows, lockedRows), false, QStringLiteral("+0/+1|----"), Results);

        backToIntro();
        walkToLetterRows();
        typeLetterRows(AllWordsByLetter);
        checkPress(pressNext(LetterRows, lockedRows), true, QStringLiteral("+0/+0|1234"), Results);
    }

    void wholePass_data() {
        QTest::addColumn<bool>("answerRight");
        QTest::addColumn<QStringList>("figures");
        QTest::newRow("all right") << true << QStringList{" 4", " 0", " 5"};
        QTest::newRow("all empty") << false << QStringList{" 0", " 4", " 1"};
    }
    void wholePass() {
        QFETCH(bool, answerRight);
        QFETCH(QStringList, figures);
        // Counts from an earlier test do not carry into this one.
        ProgramFixture::score().RightCount.setForTesting(3);
        ProgramFixture::score().WrongCount.setForTesting(2);
        showScreen(Intro);
        testsupport::clickControl(Intro, QStringLiteral("Command1"));
        const QList<QPair<QString, QStringList>> tasks = {
            {Birds, {"2", "4", "1", "6", "7", "5"}},
            {GuessObject, {"Самолёт", "3", "1"}},
            {PicturedAnimal, {"4", "8", "3", "6", "2", "7"}}};
        const QList<QStringList> boxes = {BirdBoxes, GuessBoxes, AnimalBoxes};
        QStringList seen;
        for (qsizetype i = 0; i < tasks.size(); ++i) {
            seen += ProgramFixture::shownScreens();
            if (answerRight)
                typeBoxes(tasks.at(i).first, boxes.at(i), tasks.at(i).second);
            pressNext(tasks.at(i).first);
        }
        seen += ProgramFixture::shownScreens();
        if (answerRight)
            typeLetterRows({{"Ма", "шина"}, {"бабочка"}, {"Ч", "А", "С", "Ы"}, {"телефон"}});
        pressNext(LetterRows);
        seen += ProgramFixture::shownScreens();
        QCOMPARE(seen, (QStringList{Birds, GuessObject, PicturedAnimal, LetterRows, Results}));
        QCOMPARE(testsupport::resultFigures(ProgramFixture::screen(Results)), figures);
    }
};

QUIZ_TEST_MAIN(ObjectQuizTest)
#include "test_object_quiz.moc"
