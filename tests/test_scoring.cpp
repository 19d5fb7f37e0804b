// Counters, exact comparison, the verdict box, and the results screens with their grade.
#include "forms/picture_store.h"
#include "forms/screen.h"
#include "forms/title_bar_room.h"
#include "scoring/exact_match.h"
#include "scoring/number_text.h"
#include "scoring/record_verdict.h"
#include "scoring/score.h"
#include "scoring/verdict_box.h"
#include "support/task_driver.h"
#include "support/test_main.h"
#include "support/verdict_watcher.h"

#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

using testsupport::counters;
using testsupport::ProgramFixture;
using testsupport::resultFigures;
using testsupport::VerdictWatcher;

// Checks scoring from the single comparison up to the finished results screen: exact matching,
// counters that stop at a limit, the verdict box, the order of counting and showing, and the
// figures and grade a pass ends with. The lower parts are called directly, while the screens are
// driven through the shared ProgramFixture and its one score. A verdict box is modal and holds up
// the code that opened it, so a VerdictWatcher or a timer must be in place before the call that
// opens one. The results tests go through showResults, which sets the counters first and shows the
// screen afterwards.
Q_DECLARE_METATYPE(scoring::VerdictOrder)
Q_DECLARE_METATYPE(VerdictWatcher::CloseBy)

namespace {

// Shows a results screen as the last task of a pass does.
forms::Screen* showResults(const QString& name, int right, int wrong) {
    // Resetting first makes the final counts exactly the arguments, whatever an earlier call in
    // the same test left behind.
    ProgramFixture::score().RightCount.reset();
    ProgramFixture::score().WrongCount.reset();
    // The counts are built up with addOne(), the step a judged answer takes, and not planted with
    // setForTesting().
    for (int i = 0; i < right; ++i)
        ProgramFixture::score().RightCount.addOne();
    for (int i = 0; i < wrong; ++i)
        ProgramFixture::score().WrongCount.addOne();
    // Showing comes last because the figures are those of the counters at the time the screen is
    // shown; counts added later would not be what the tests expect to read.
    return testsupport::showScreen(name);
}

} // namespace

class ScoringTest : public QObject {
    Q_OBJECT
    ProgramFixture program;

private Q_SLOTS:
    // Runs before each test function and each data row, so a test that leaves a results screen or
    // a task open does not decide where the next one begins.
    void init() { program.start(); }

    // At start-up both counters are 0, and nothing but a test's start or a judged answer
    // moves them: not the title's reveal, the menu, an intro or the way back from it.
    void countersAreZeroFromStartUpToATestsStart() {
        // Creating and starting are separate calls here so that the counters can be read in
        // between, before start() has had a chance to touch them.
        program.create();
        QCOMPARE(counters(), QStringLiteral("0/0"));
        ProgramFixture::program().start();
        testsupport::revealAndGoToMenu();
        for (const char* topic : {"Image1", "Image2", "Image3"}) {
            testsupport::clickControl(QStringLiteral("Далее"), QLatin1String(topic));
            // The way back has the same control name, Command2, on all three intros, so the loop
            // can press it on whichever screen is shown. Each round must end on the menu, since
            // the next one clicks a picture there.
            testsupport::click(ProgramFixture::shownScreen()->control(QStringLiteral("Command2")));
            QCOMPARE(ProgramFixture::shownScreens(), QStringList{QStringLiteral("Далее")});
        }
        QCOMPARE(counters(), QStringLiteral("0/0"));
    }

    void exactComparison_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("literal");
        QTest::addColumn<bool>("matches");
        QTest::newRow("same word") << "да"
                                   << "да" << true;
        QTest::newRow("capital first letter") << "Да"
                                              << "да" << false;
        QTest::newRow("all capitals") << "ДА"
                                      << "да" << false;
        QTest::newRow("blank before") << " да"
                                      << "да" << false;
        QTest::newRow("blank after") << "да "
                                     << "да" << false;
        QTest::newRow("е for ё") << "самолет"
                                 << "самолёт" << false;
        QTest::newRow("ё for е") << "самолёт"
                                 << "самолет" << false;
        QTest::newRow("leading zero") << "05"
                                      << "5" << false;
        QTest::newRow("plus sign") << "+5"
                                   << "5" << false;
        QTest::newRow("full-width digit") << "５"
                                          << "5" << false;
        // The two words look alike but differ in their first letter: the typed one begins with
        // Latin C, U+0043, the literal with Cyrillic С, U+0421.
        QTest::newRow("Latin look-alike") << "Cамолет"
                                          << "Самолет" << false;
        QTest::newRow("empty box") << ""
                                   << "5" << false;
        // Equal strings would normally match, but an empty literal has to be the exception, or a
        // box left blank would count as a right answer.
        QTest::newRow("empty literal matches nothing") << ""
                                                       << "" << false;
        // The typed text is и followed by a combining breve, two code units, while the literal is
        // the single letter й. They are canonically equivalent in Unicode, so the expected
        // mismatch shows that no normalisation takes place.
        QTest::newRow("decomposed й") << QString::fromUtf8("и\u0306") << "й" << false;
    }
    void exactComparison() {
        QFETCH(QString, typed);
        QFETCH(QString, literal);
        QFETCH(bool, matches);
        QCOMPARE(scoring::matchesExactly(typed, literal), matches);
    }

    void severalLiteralsAreAnOr() {
        const QStringList accepted{QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("9")};
        QVERIFY(scoring::matchesAny(QStringLiteral("9"), accepted));
        // "349" is the three accepted answers run together. It must fail, because each literal is
        // compared with the whole text and not searched for inside it.
        QVERIFY(!scoring::matchesAny(QStringLiteral("349"), accepted));
        QVERIFY(!scoring::matchesAny(QString(), accepted));
    }

    void counterStopsAtTheLimit() {
        scoring::AnswerCounter counter;
        // Starting one below the limit tests both sides of it: the first addOne() reaches 32767,
        // the largest qint16, and the second must stay there and not wrap round to -32768.
        counter.setForTesting(32766);
        counter.addOne();
        QCOMPARE(counter.value(), qint16(32767));
        counter.addOne();
        QCOMPARE(counter.value(), qint16(32767));
    }

    // A full counter must not stop the quiz: the verdict box still opens once, the right count
    // stays at 32767 and the answer does not spill over into the wrong count.
    void aPressAtTheLimitGoesOn() {
        ProgramFixture::score().RightCount.setForTesting(32767);
        VerdictWatcher watcher;
        scoring::RecordVerdict(ProgramFixture::score(), true, QStringLiteral("НЕВЕРНО!"),
                               scoring::VerdictOrder::CountThenShow, nullptr);
        QCOMPARE(watcher.boxes.size(), 1);
        QCOMPARE(ProgramFixture::score().RightCount.value(), qint16(32767));
        QCOMPARE(ProgramFixture::score().WrongCount.value(), qint16(0));
    }

    void recordVerdictCountsAndShowsInItsOrder_data() {
        // A column type must be known to Qt's meta-type system, hence the Q_DECLARE_METATYPE for
        // this enum, which has to stand outside any namespace.
        QTest::addColumn<scoring::VerdictOrder>("order");
        QTest::addColumn<bool>("right");
        QTest::addColumn<QString>("whileOpen");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QString>("prompt");
        QTest::addColumn<QString>("title");
        using O = scoring::VerdictOrder;
        // The third and fourth values are the counters while the box is open and after it has
        // closed. Counting first gives 1/0 both times; showing first gives 0/0 and then 1/0.
        QTest::newRow("count first, right") << O::CountThenShow << true << "1/0"
                                            << "1/0"
                                            << "МОЛОДЕЦ!"
                                            << "ВЕРНО!";
        QTest::newRow("count first, wrong") << O::CountThenShow << false << "0/1"
                                            << "0/1"
                                            << "НЕВЕРНО!"
                                            << "НЕВЕРНО!";
        QTest::newRow("show first, right") << O::ShowThenCount << true << "0/0"
                                           << "1/0"
                                           << "МОЛОДЕЦ!"
                                           << "ВЕРНО!";
        // The only row whose prompt differs from its title. It shows that the caller's
        // wrong-answer prompt reaches the box while the title stays "НЕВЕРНО!".
        QTest::newRow("show first, wrong") << O::ShowThenCount << false << "0/0"
                                           << "0/1"
                                           << "ОШИБКА"
                                           << "НЕВЕРНО!";
        // With ShowFirstIfRight the order depends on the answer: a right one is still uncounted
        // while its box is open, 0/0, but a wrong one already stands at 0/1 in the next row.
        QTest::newRow("right shown first") << O::ShowFirstIfRight << true << "0/0"
                                           << "1/0"
                                           << "МОЛОДЕЦ!"
                                           << "ВЕРНО!";
        QTest::newRow("wrong counted first") << O::ShowFirstIfRight << false << "0/1"
                                             << "0/1"
                                             << "НЕВЕРНО!"
                                             << "НЕВЕРНО!";
    }
    void recordVerdictCountsAndShowsInItsOrder() {
        QFETCH(scoring::VerdictOrder, order);
        QFETCH(bool, right);
        QFETCH(QString, whileOpen);
        QFETCH(QString, after);
        QFETCH(QString, prompt);
        QFETCH(QString, title);
        VerdictWatcher watcher;
        // The watcher calls this function while the box is open and keeps the result in noted.
        // That is the only moment at which the two orders can be told apart, since both end with
        // the same counts.
        watcher.whileOpen = counters;
        // For a right answer an empty prompt is passed, yet the box is expected to say "МОЛОДЕЦ!",
        // so that text has to come from RecordVerdict itself. The prompt argument matters only for
        // wrong answers.
        scoring::RecordVerdict(ProgramFixture::score(), right, right ? QString() : prompt, order,
                               nullptr);
        QCOMPARE(watcher.boxes.size(), 1);
        QCOMPARE(watcher.boxes[0].noted, whileOpen);
        QCOMPARE(counters(), after);
        QCOMPARE(watcher.boxes[0].text, prompt);
        QCOMPARE(watcher.boxes[0].title, title);
    }

    void verdictBoxClosesEveryWayAlike_data() {
        QTest::addColumn<VerdictWatcher::CloseBy>("closeBy");
        QTest::newRow("OK") << VerdictWatcher::CloseBy::OkButton;
        QTest::newRow("Escape") << VerdictWatcher::CloseBy::Escape;
        QTest::newRow("Enter") << VerdictWatcher::CloseBy::Enter;
        QTest::newRow("close control") << VerdictWatcher::CloseBy::CloseControl;
    }
    void verdictBoxClosesEveryWayAlike() {
        QFETCH(VerdictWatcher::CloseBy, closeBy);
        // The watcher has to exist before the box opens, because VerdictBox returns only once
        // something has closed it.
        VerdictWatcher watcher(closeBy);
        scoring::VerdictBox(nullptr, QStringLiteral("МОЛОДЕЦ!"), QStringLiteral("ВЕРНО!"));
        QCOMPARE(watcher.boxes.size(), 1);
        QCOMPARE(watcher.boxes[0].icon, QMessageBox::Information);
        QCOMPARE(watcher.boxes[0].buttons, 1);
        QCOMPARE(watcher.boxes[0].buttonText, QStringLiteral("OK"));
        // A modal widget left behind would block input to the other windows, so each way of
        // closing must leave none active.
        QVERIFY(QApplication::activeModalWidget() == nullptr);
    }

    // The box makes room for its whole title whatever its prompt, and sizes itself no lower.
    void verdictBoxIsWideEnoughForItsTitle_data() {
        QTest::addColumn<QString>("prompt");
        QTest::addColumn<QString>("title");
        QTest::newRow("right") << "МОЛОДЕЦ!"
                               << "ВЕРНО!";
        QTest::newRow("wrong") << "НЕВЕРНО!"
                               << "НЕВЕРНО!";
        // Same title as the row above with a shorter prompt, so the width cannot be owed to the
        // prompt alone.
        QTest::newRow("wrong, other prompt") << "ОШИБКА"
                                             << "НЕВЕРНО!";
    }
    void verdictBoxIsWideEnoughForItsTitle() {
        QFETCH(QString, prompt);
        QFETCH(QString, title);
        VerdictWatcher watcher;
        scoring::VerdictBox(nullptr, prompt, title);
        QCOMPARE(watcher.boxes.size(), 1);
        const testsupport::SeenBox& seen = watcher.boxes[0];
        // The lower bound comes from titleBarRoom for the same title, not from a fixed pixel
        // count, so it follows the fonts of the machine running the test. Both widths are printed
        // on failure.
        QVERIFY2(seen.size.width() >= forms::titleBarRoom(title),
                 qPrintable(QStringLiteral("%1 px for %2 px")
                                .arg(seen.size.width())
                                .arg(forms::titleBarRoom(title))));
        QCOMPARE(seen.title, title);
        QCOMPARE(seen.text, prompt);
        QCOMPARE(seen.icon, QMessageBox::Information);
        QCOMPARE(seen.buttons, 1);
        // Not stretched tall: the same height as a box of the prompt alone.
        QMessageBox plain(QMessageBox::Information, QString(), prompt, QMessageBox::Ok);
        // show() lays the box out and returns at once, unlike exec(), so its real height can be
        // read on the next line. Before that the size would not yet be the final one.
        plain.show();
        QCOMPARE(seen.size.height(), plain.height());
    }

    void numberText_data() {
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("text");
        // A number that is not negative gets a blank where the minus sign would stand: 4 becomes "
        // 4" and -3 becomes "-3". Text boxes holding figures are therefore compared with the blank
        // included.
        QTest::newRow("zero") << 0 << " 0";
        QTest::newRow("four") << 4 << " 4";
        QTest::newRow("twelve") << 12 << " 12";
        QTest::newRow("negative") << -3 << "-3";
        QTest::newRow("limit") << 32767 << " 32767";
    }
    void numberText() {
        QFETCH(int, value);
        QFETCH(QString, text);
        QCOMPARE(scoring::NumberText(value), text);
    }

    void resultsShowCountsAndGrade_data() {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<int>("right");
        QTest::addColumn<int>("wrong");
        QTest::addColumn<QString>("grade");
        // Four answers are shared out between right and wrong, and the grade is 5 less the wrong
        // ones: one wrong gives 3 right and " 4", four wrong give 0 right and " 1".
        for (int wrong = 0; wrong <= 4; ++wrong) {
            QTest::addRow("Form6, %d wrong", wrong)
                << "Form6" << 4 - wrong << wrong << QStringLiteral(" %1").arg(5 - wrong);
            QTest::addRow("Form13, %d wrong", wrong)
                << "Form13" << 4 - wrong << wrong << QStringLiteral(" %1").arg(5 - wrong);
        }
        // This screen closes a pass of five answers, so the grade is 6 less the wrong ones, from "
        // 6" with none wrong down to " 1" with five. In all these tables that equals the right
        // answers plus one.
        for (int wrong = 0; wrong <= 5; ++wrong)
            QTest::addRow("Седьмая, %d wrong", wrong)
                << "Седьмая" << 5 - wrong << wrong << QStringLiteral(" %1").arg(6 - wrong);
    }
    void resultsShowCountsAndGrade() {
        QFETCH(QString, screen);
        QFETCH(int, right);
        QFETCH(int, wrong);
        QFETCH(QString, grade);
        forms::Screen* results = showResults(screen, right, wrong);
        // The extra parentheses around the list are needed because the preprocessor splits macro
        // arguments at commas inside braces.
        QCOMPARE(resultFigures(results), (QStringList{QStringLiteral(" %1").arg(right),
                                                      QStringLiteral(" %1").arg(wrong), grade}));
        QCOMPARE(ProgramFixture::shownScreens(), QStringList{screen});
    }

    void aSecondPassShowsItsOwnFigures() {
        forms::Screen* results = showResults(QStringLiteral("Седьмая"), 5, 0);
        // setText() writes to the box from code, whatever the keyboard may do there. The stray
        // text has to be gone after the second pass, which shows that the figures are written
        // again at each showing.
        results->textBox(QStringLiteral("Text2"))->setText(QStringLiteral("typed by a pupil"));
        testsupport::click(results->control(QStringLiteral("Command2")));
        // The return value is dropped and the earlier pointer read instead, so the test relies on
        // one screen object being reused for both passes.
        showResults(QStringLiteral("Седьмая"), 2, 3);
        QCOMPARE(resultFigures(results),
                 (QStringList{QStringLiteral(" 2"), QStringLiteral(" 3"), QStringLiteral(" 3")}));
    }

    void resultsFiguresAreWrittenBeforeTheFirstFrame() {
        forms::Screen* results = ProgramFixture::screen(QStringLiteral("Form6"));
        // The screen already exists before it is first shown, hidden and with an empty box. This
        // sets the starting point, so the " 4" below, 5 less one wrong answer, must come from the
        // showing.
        QVERIFY(!results->isVisible());
        QCOMPARE(results->textBox(QStringLiteral("Text1"))->text(), QString());
        showResults(QStringLiteral("Form6"), 3, 1);
        QCOMPARE(results->textBox(QStringLiteral("Text3"))->text(), QStringLiteral(" 4"));
    }

    void backToMenuHidesOnlyTheResults_data() {
        QTest::addColumn<QString>("screen");
        QTest::newRow("Form6") << "Form6";
        QTest::newRow("Седьмая") << "Седьмая";
        QTest::newRow("Form13") << "Form13";
    }
    void backToMenuHidesOnlyTheResults() {
        QFETCH(QString, screen);
        forms::Screen* results = showResults(screen, 1, 1);
        QCOMPARE(results->button(QStringLiteral("Command1"))->text(), QStringLiteral("Выход"));
        QCOMPARE(results->button(QStringLiteral("Command2"))->text(),
                 QStringLiteral("Вернуться в меню"));
        testsupport::click(results->control(QStringLiteral("Command2")));
        QCOMPARE(ProgramFixture::shownScreens(), QStringList{QStringLiteral("Далее")});
        QCOMPARE(counters(), QStringLiteral("1/1"));
        // Checking for zero here ties the single request expected at the end to the exit button
        // and not to the way back to the menu.
        QCOMPARE(program.endRequests(), 0);
        // The way back has hidden the results, so they must be shown again before the exit button
        // can be pressed.
        showResults(screen, 1, 1);
        testsupport::click(results->control(QStringLiteral("Command1")));
        QCOMPARE(program.endRequests(), 1);
    }

    // The figures are the teacher's to read: typing, deleting or pasting changes none.
    void resultFiguresCannotBeTypedOver_data() {
        QTest::addColumn<QString>("screen");
        QTest::newRow("Form6") << "Form6";
        QTest::newRow("Седьмая") << "Седьмая";
        QTest::newRow("Form13") << "Form13";
    }
    void resultFiguresCannotBeTypedOver() {
        QFETCH(QString, screen);
        forms::Screen* results = showResults(screen, 2, 3);
        // Keyboard focus is reported only for an active window, and the focus check in the loop
        // would fail without this wait.
        QVERIFY(QTest::qWaitForWindowActive(results));
        const QStringList figures = resultFigures(results);
        // The clipboard is filled beforehand, since pasting from an empty one would change nothing
        // and prove nothing.
        QGuiApplication::clipboard()->setText(QStringLiteral("5"));
        for (const char* name : {"Text1", "Text2", "Text3"}) {
            QLineEdit* box = results->textBox(QLatin1String(name));
            testsupport::click(box);
            // The box still accepts focus, so the keys that follow really arrive at it. Without
            // this check the test could pass because they went elsewhere.
            QCOMPARE(QApplication::focusWidget(), box);
            // End with Backspace aims at the last character and Home with Delete at the first, so
            // in an editable box both would find something to remove.
            QTest::keyClick(box, Qt::Key_End);
            QTest::keyClick(box, Qt::Key_Backspace);
            QTest::keyClick(box, Qt::Key_Home);
            QTest::keyClick(box, Qt::Key_Delete);
            testsupport::typeKeys(box, QStringLiteral("5"));
            QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
            QTest::keyClick(box, Qt::Key_X, Qt::ControlModifier);
        }
        // Confirms that the remembered figures are real ones. If the boxes had been blank from the
        // start, comparing before with after would succeed without meaning anything.
        QCOMPARE(figures.at(1), QStringLiteral(" 3"));
        QCOMPARE(resultFigures(results), figures);
    }

    // A child holding a key on the verdict box: the press closes it, and the key's repeats
    // press nothing on the task that follows. A new press afterwards works as ever.
    void aHeldKeyOnTheVerdictBoxJudgesNothingMore_data() {
        QTest::addColumn<int>("key");
        QTest::newRow("Return") << int(Qt::Key_Return);
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
        QTest::newRow("Escape") << int(Qt::Key_Escape);
    }
    void aHeldKeyOnTheVerdictBoxJudgesNothingMore() {
        QFETCH(int, key);
        // A real key event carries text too: Return and keypad Enter both give a carriage return,
        // Escape gives its control character.
        const QString text = key == Qt::Key_Escape ? QStringLiteral("\x1b") : QStringLiteral("\r");
        // Events are built by hand because QTest::keyClick sends a press and its release together
        // and cannot mark either as an auto-repeat, which is what a held key needs.
        auto send = [&](QWidget* to, QEvent::Type type, bool repeat) {
            QKeyEvent event(type, key, Qt::NoModifier, text, repeat);
            QApplication::sendEvent(to, &event);
        };
        forms::Screen* first = testsupport::showScreen(QStringLiteral("Form2"));
        QVERIFY(QTest::qWaitForWindowActive(first));
        // The key goes down on the box, and stays down.
        int boxes = 0;
        // The click further down does not return while the box is open. The timer still fires
        // inside the box's own event loop and can press the key there.
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            QWidget* box = QApplication::activeModalWidget();
            // A box met before is skipped, so several timer ticks on the same box count it once
            // and press it once. A box without the property yields an invalid QVariant, which
            // reads as false.
            if (!box || box->property("heldSeen").toBool())
                return;
            box->setProperty("heldSeen", true);
            // Counted before the key is sent, since that press may close the box.
            ++boxes;
            // Only the press is sent; the matching release follows after the repeats. The key goes
            // to the box's focus widget, or to the box itself if nothing in it has focus.
            send(box->focusWidget() ? box->focusWidget() : box, QEvent::KeyPress, false);
        });
        poll.start(5);
        testsupport::click(first->button(QStringLiteral("Command1")));
        QCOMPARE(boxes, 1);
        forms::Screen* next = ProgramFixture::screen(QStringLiteral("Form3"));
        QCOMPARE(ProgramFixture::shownScreens(), QStringList{next->name()});
        QVERIFY(QTest::qWaitForWindowActive(next));
        // A second and a half of the key's repeats, then the key comes up.
        for (int i = 0; i < 45; ++i) {
            // Each repeat is a release and a press, both flagged as auto-repeat, the way X11
            // reports a held key. The 45 pairs are sent without pauses.
            send(QApplication::focusWidget(), QEvent::KeyRelease, true);
            send(QApplication::focusWidget(), QEvent::KeyPress, true);
            // Lets queued events run between repeats. Should a repeat open another box, the timer
            // is still active, closes it and raises the count to two, so the test fails instead of
            // hanging.
            QCoreApplication::processEvents();
        }
        send(QApplication::focusWidget(), QEvent::KeyRelease, false);
        QCOMPARE(boxes, 1);
        // One wrong answer in all: the task judged by the click. A repeat that judged the
        // following task would have raised the total.
        QCOMPARE(counters(), QStringLiteral("0/1"));
        QCOMPARE(ProgramFixture::shownScreens(), QStringList{next->name()});
        // The timer must stop before the watcher takes over, or both would act on the next box.
        poll.stop();
        // Escape is done at this point; only the two Enter keys are expected to judge a task when
        // pressed afresh.
        if (key == Qt::Key_Escape)
            return;
        // A new press judges the next task, as the pupil means it to.
        VerdictWatcher watcher;
        QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(key));
        QCOMPARE(watcher.boxes.size(), 1);
        QCOMPARE(ProgramFixture::shownScreens(), QStringList{QStringLiteral("Form4")});
    }

    void form13HidesTheRowsUnderItsPicture() {
        forms::Screen* results = showResults(QStringLiteral("Form13"), 4, 0);
        QTest::qWait(10);
        const QImage shown = results->grab().toImage();
        // The picture is rendered separately as the reference and converted to the format of the
        // screenshot, because images in different formats do not compare as equal.
        const QImage scene = forms::PictureStore::render(
                                 QStringLiteral(":/scoring/pictures/results_objects_scene.svg"),
                                 {QPoint(0, 0), QSize(1400, 933), QSize(1280, 1024)})
                                 .image.convertToFormat(shown.format());
        // Where the hidden captions stand, the screen shows the picture and nothing else.
        for (const char* name : {"Label1", "Label2(0)", "Label2(1)", "Label3"}) {
            // A hidden label keeps its geometry, so its place can be cut out of both images and
            // compared pixel by pixel. A caption showing through would make the two differ.
            const QRect place = results->control(QLatin1String(name))->geometry();
            QCOMPARE(shown.copy(place), scene.copy(place));
        }
        // The white rectangle of the picture holds the figures.
        const QRect white(560, 210, 396, 506);
        for (const char* name : {"Text1", "Text2", "Text3", "Label4", "Label5(0)", "Label5(1)"})
            QVERIFY2(white.contains(results->control(QLatin1String(name))->geometry()), name);
    }

    void algorithmsResultsStandInTheWhiteFrame() {
        forms::Screen* results = showResults(QStringLiteral("Седьмая"), 0, 0);
        // QRect takes left, top, width and height, so this frame covers x from 175 to 1215 and y
        // from 210 to 890. contains() asks for the whole control to lie within it, not just a
        // corner.
        const QRect white(175, 210, 1041, 681);
        for (const char* name : {"Text1", "Text2", "Text3", "Label1", "Label2", "Label3"})
            QVERIFY2(white.contains(results->control(QLatin1String(name))->geometry()), name);
    }
};

QUIZ_TEST_MAIN(ScoringTest)
#include "test_scoring.moc"
