// Writes the plan that run.sh carries out with real input events on the real program,
// with the window caption to find and the point to click in window coordinates, worked
// out from the very layouts and answer keys the program uses (headless, at 1280×1024).
// The whole plan is one pass through the sets test, one task left unanswered so that a
// wrong answer's box is met as well as a right one's; it also renders the results screen
// as that pass leaves it, for the screenshot to be compared with. The short plan, for an
// X server without a window manager, goes from the title to the topic chooser and leaves.
//
// Usage: real_window_plan EXPECTED_PNG > plan.tsv
//        real_window_plan --short > plan.tsv
// Plan lines, fields separated by the unit separator (0x1F; a caption may be empty):
//   ACTION CAPTION X Y TEXT NOTE
//   wait-window  the program's shown window gets this caption
//   reveal       the title reveals itself: wait TEXT milliseconds
//   click        click at X,Y of the window
//   type         click the box at X,Y, then type TEXT
//   press        click the judging button at X,Y; a verdict box titled TEXT must appear
//                (NOTE, "right" or "wrong", names its screenshot)
//   shot         screenshot of the window, compared with EXPECTED_PNG
//   exit         click "Выход" at X,Y; the process must end with status 0
#include "forms/screen.h"
#include "quizzes/task_screen.h"
#include "scoring/module1.h"
#include "scoring/module2.h"
#include "scoring/verdict_box.h"
#include "shell/application.h"
#include "shell/screen_registry.h"
#include "support/program_fixture.h"

#include <QApplication>
#include <QHash>
#include <QLineEdit>
#include <QTest>
#include <cstdio>
#include <cstring>

using testsupport::ProgramFixture;

namespace {

void line(const char* action, forms::Screen* screen, QPoint at = {}, const QString& text = {},
          const char* note = "") {
    std::printf("%s\x1f%s\x1f%d\x1f%d\x1f%s\x1f%s\n", action, qPrintable(screen->windowTitle()),
                at.x(), at.y(), qPrintable(text), note);
}

QPoint centreOf(forms::Screen* screen, const QString& control) {
    QWidget* widget = screen->control(control);
    if (!widget)
        qFatal("%s has no control %s", qPrintable(screen->name()), qPrintable(control));
    return widget->mapTo(screen, widget->rect().center());
}

forms::Screen* go(const QString& name) {
    shell::SwitchScreen(ProgramFixture::shownScreen(), name);
    return ProgramFixture::screen(name);
}

// The title's reveal, then "Далее" on to the topic chooser.
void fromTitleToMenu() {
    forms::Screen* title = ProgramFixture::screen(shell::TitleScreenName);
    line("wait-window", title);
    line("reveal", title, {}, QStringLiteral("4500"));
    testsupport::manualClock().advance(4000);
    line("click", title, centreOf(title, QStringLiteral("Command2")));
    forms::Screen* menu = go(shell::MenuScreen);
    line("wait-window", menu);
}

// The sets test from the chooser to its results, every task answered right but the
// second, whose first box is left empty.
forms::Screen* passThroughTheSetsTest() {
    forms::Screen* menu = ProgramFixture::screen(shell::MenuScreen);
    line("click", menu, centreOf(menu, QStringLiteral("Image1")));

    const QString introName = QStringLiteral("Form1");
    forms::Screen* intro = go(introName);
    line("wait-window", intro);
    line("click", intro, centreOf(intro, QStringLiteral("Command1")));

    QString name = QStringLiteral("Form2");
    int right = 0, wrong = 0;
    for (int taskNumber = 1;; ++taskNumber) {
        auto* task = qobject_cast<quizzes::TaskScreen*>(ProgramFixture::screen(name));
        if (!task)
            break;
        go(name);
        line("wait-window", task);
        const bool answerRight = taskNumber != 2;
        // Terms that accept the same words (a set's members in any order) get different
        // ones, as a pupil would write them.
        QHash<QString, int> used;
        bool leftEmpty = false;
        for (const quizzes::AnswerTerm& term : task->rule().terms) {
            int& nth = used[term.accepts.join(QLatin1Char('|'))];
            const QString word = term.accepts.value(nth++, term.accepts.first());
            for (qsizetype i = 0; i < term.boxes.size(); ++i) {
                if (!answerRight && !leftEmpty) {
                    leftEmpty = true;
                    continue;
                }
                line("type", task, centreOf(task, term.boxes.at(i)),
                     term.boxes.size() == 1 ? word : word.mid(i, 1));
            }
        }
        line("press", task, centreOf(task, task->rule().button),
             answerRight ? scoring::RightTitle : scoring::WrongTitle,
             answerRight ? "right" : "wrong");
        ++(answerRight ? right : wrong);
        name = task->rule().next;
    }

    // The results screen as this pass leaves it.
    scoring::RightCount.setForTesting(static_cast<qint16>(right));
    scoring::WrongCount.setForTesting(static_cast<qint16>(wrong));
    forms::Screen* results = go(name);
    if (!QTest::qWaitFor([results] { return results->size() == QSize(1280, 1024); }))
        qFatal("%s is not maximized: %dx%d", qPrintable(name), results->width(), results->height());
    line("wait-window", results);
    line("shot", results);
    line("exit", results, centreOf(results, QStringLiteral("Command1")));
    return results;
}

} // namespace

int main(int argc, char** argv) {
    testsupport::prepareEnvironment();
    QApplication app(argc, argv);
    shell::prepareApplication(app);
    const bool isShort = argc == 2 && std::strcmp(argv[1], "--short") == 0;
    if (argc != 2) {
        std::fprintf(stderr, "usage: real_window_plan EXPECTED_PNG | --short\n");
        return 2;
    }
    ProgramFixture program;
    program.start();
    fromTitleToMenu();
    if (isShort) {
        forms::Screen* menu = ProgramFixture::screen(shell::MenuScreen);
        line("exit", menu, centreOf(menu, QStringLiteral("Command4")));
    } else {
        forms::Screen* results = passThroughTheSetsTest();
        if (!results->grab().save(QString::fromLocal8Bit(argv[1])))
            qFatal("cannot write %s", argv[1]);
    }
    shell::ScreenRegistry::instance().destroyAll();
    return 0;
}
