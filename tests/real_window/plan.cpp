// Writes the plan that run.sh carries out with real input events on the real program:
// every click and every typed answer of one whole pass through the sets test, with the
// window caption to find and the point to click in window coordinates, worked out from
// the very layouts and answer keys the program uses (headless, at 1280×1024). It also
// renders the results screen as a perfect pass leaves it, for the screenshot to be
// compared with.
//
// Usage: real_window_plan EXPECTED_PNG > plan.tsv
// Plan lines, fields separated by the unit separator (0x1F; a caption may be empty):
//   ACTION CAPTION X Y TEXT
//   wait-window  the program's shown window gets this caption
//   reveal       the title reveals itself: wait TEXT milliseconds
//   click        click at X,Y of the window
//   type         click the box at X,Y, then type TEXT
//   press        click the judging button at X,Y; a verdict box titled TEXT must appear
//   shot         screenshot of the window, compared with EXPECTED_PNG
//   exit         click "Выход" at X,Y; the process must end with status 0
#include "forms/screen.h"
#include "scoring/verdict_box.h"
#include "shell/application.h"
#include "shell/program.h"
#include "support/answers.h"
#include "support/program_fixture.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <cstdio>

using testsupport::ProgramFixture;

namespace {

void line(const char* action, forms::Screen* screen, QPoint at = {}, const QString& text = {}) {
    std::printf("%s\x1f%s\x1f%d\x1f%d\x1f%s\n", action, qPrintable(screen->windowTitle()), at.x(),
                at.y(), qPrintable(text));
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

} // namespace

int main(int argc, char** argv) {
    testsupport::prepareEnvironment();
    QApplication app(argc, argv);
    shell::prepareApplication(app);
    if (argc != 2) {
        std::fprintf(stderr, "usage: real_window_plan EXPECTED_PNG\n");
        return 2;
    }
    ProgramFixture program;
    program.start();
    const shell::Catalogue& catalogue = ProgramFixture::program().catalogue();
    const shell::TestRoute& route = catalogue.routes().first();

    forms::Screen* title = ProgramFixture::screen(shell::TitleScreenName);
    line("wait-window", title);
    line("reveal", title, {}, QStringLiteral("4500"));
    testsupport::manualClock().advance(4000);
    line("click", title, centreOf(title, QStringLiteral("Command2")));

    forms::Screen* menu = go(shell::MenuScreenName);
    line("wait-window", menu);
    line("click", menu, centreOf(menu, route.topic));

    forms::Screen* intro = go(route.intro);
    line("wait-window", intro);
    line("click", intro, centreOf(intro, route.startButton));

    for (const QString& name : route.tasks) {
        forms::Screen* task = go(name);
        const quizzes::AnswerRule& rule = *catalogue.answerRule(name);
        line("wait-window", task);
        for (const auto& [box, text] : testsupport::rightAnswer(rule))
            line("type", task, centreOf(task, box), text);
        line("press", task, centreOf(task, rule.button), scoring::RightTitle);
    }

    // The results screen as a perfect pass leaves it.
    ProgramFixture::score().RightCount.setForTesting(qint16(route.tasks.size()));
    ProgramFixture::score().WrongCount.setForTesting(0);
    const QString name = route.results;
    forms::Screen* results = go(name);
    if (!QTest::qWaitFor([results] { return results->size() == QSize(1280, 1024); }))
        qFatal("%s is not maximized: %dx%d", qPrintable(name), results->width(), results->height());
    line("wait-window", results);
    line("shot", results);
    line("exit", results, centreOf(results, QStringLiteral("Command1")));
    if (!results->grab().save(QString::fromLocal8Bit(argv[1])))
        qFatal("cannot write %s", argv[1]);
    return 0;
}
