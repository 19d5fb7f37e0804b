// Writes the plan that run.sh carries out with real input events on the real program,
// with the window caption to find and the point to click in window coordinates, worked
// out from the very layouts and answer keys the program uses (headless, at 1280×1024).
// The whole plan is one pass through the first test of the chooser, one task left with an
// empty box so that a wrong answer's box is met as well as a right one's; it also renders
// the results screen as that pass leaves it, for the screenshot to be compared with. The
// short plan, for an X server without a window manager, goes from the title to the topic
// chooser and leaves.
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
//                (NOTE, "right" or "wrong", names its screenshot); Enter closes it
//   press-hold   the same, but Return is held down on the box for a while: nothing but
//                the box may answer it
//   shot         screenshot of the window, compared with EXPECTED_PNG
//   exit         click "Выход" at X,Y; the process must end with status 0
#include "forms/screen.h"
#include "scoring/verdict_box.h"
#include "shell/application.h"
#include "support/answers.h"
#include "support/program_fixture.h"

#include <QApplication>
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
    ProgramFixture::program().navigator().SwitchScreen(ProgramFixture::shownScreen(), name);
    return ProgramFixture::screen(name);
}

// The title's reveal, then "Далее" on to the topic chooser.
void fromTitleToMenu() {
    forms::Screen* title = ProgramFixture::screen(shell::TitleScreenName);
    line("wait-window", title);
    line("reveal", title, {}, QStringLiteral("4500"));
    testsupport::manualClock().advance(4000);
    line("click", title, centreOf(title, QStringLiteral("Command2")));
    forms::Screen* menu = go(shell::MenuScreenName);
    line("wait-window", menu);
}

// One test from the chooser to its results, every task answered right but the second,
// whose first box is left empty; the first verdict box is closed by a held Return.
forms::Screen* passThroughOneTest(const shell::TestRoute& route) {
    const shell::Catalogue& catalogue = ProgramFixture::program().catalogue();
    forms::Screen* menu = ProgramFixture::screen(shell::MenuScreenName);
    line("click", menu, centreOf(menu, route.topic));

    forms::Screen* intro = go(route.intro);
    line("wait-window", intro);
    line("click", intro, centreOf(intro, route.startButton));

    int right = 0, wrong = 0;
    for (qsizetype taskNumber = 1; taskNumber <= route.tasks.size(); ++taskNumber) {
        forms::Screen* task = go(route.tasks.at(taskNumber - 1));
        const quizzes::AnswerRule& rule = *catalogue.answerRule(task->name());
        line("wait-window", task);
        const bool answerRight = taskNumber != 2;
        QList<QPair<QString, QString>> typed = testsupport::rightAnswer(rule);
        if (!answerRight)
            typed.removeFirst();
        for (const auto& [box, text] : std::as_const(typed))
            line("type", task, centreOf(task, box), text);
        line(taskNumber == 1 ? "press-hold" : "press", task, centreOf(task, rule.button),
             answerRight ? scoring::RightTitle : scoring::WrongTitle,
             answerRight ? "right" : "wrong");
        ++(answerRight ? right : wrong);
    }

    // The results screen as this pass leaves it.
    ProgramFixture::score().RightCount.setForTesting(static_cast<qint16>(right));
    ProgramFixture::score().WrongCount.setForTesting(static_cast<qint16>(wrong));
    forms::Screen* results = go(route.results);
    if (!QTest::qWaitFor([results] { return results->size() == QSize(1280, 1024); }))
        qFatal("%s is not maximized: %dx%d", qPrintable(results->name()), results->width(),
               results->height());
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
        forms::Screen* menu = ProgramFixture::screen(shell::MenuScreenName);
        line("exit", menu, centreOf(menu, QStringLiteral("Command4")));
    } else {
        forms::Screen* results =
            passThroughOneTest(ProgramFixture::program().catalogue().routes().first());
        if (!results->grab().save(QString::fromLocal8Bit(argv[1])))
            qFatal("cannot write %s", argv[1]);
    }
    return 0;
}
