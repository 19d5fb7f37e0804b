// Writes the road that the on-screen benchmark drives the real program along, worked out
// from the program's own layouts and answer keys: the title (its first frame, then its
// reveal), About and back twice, the chooser, and each test from its intro through every
// task and its verdict box to its results screen and back to the chooser; then the three
// tests once more, every screen now shown again; then "Выход". With every step goes the
// picture the display must show once the step is over: the same screen in the same state,
// drawn by the program's own widgets into a picture (not through the window's way to the
// display), under the same X server and window manager as the measured runs, so that its
// size, style and icons are theirs. This is the one part of the benchmark that knows the
// program from inside.
//
// Usage: DISPLAY=... QT_QPA_PLATFORM=xcb bench_onscreen_plan typed|empty FOLDER
//   typed: the first pass types a right answer into every box (the second, a fresh pass,
//   finds them empty again); empty: nothing is ever typed, so every answer is wrong.
// Writes FOLDER/plan.tsv and the pictures (PNG) it names. Lines, fields by tabs:
//   start    PICTURE                       the title's first frame
//   reveal   MS PICTURE                    wait MS; the title then shows PICTURE
//   change   FROM TO X Y first|later PICTURE   click X,Y (window coordinates) on FROM
//   type     SCREEN X Y TEXT               click the box at X,Y, type TEXT
//   verdict  FROM X Y TITLE BOX OKX OKY TO first|later PICTURE
//            click the task's button; a box titled TITLE shows BOX; a click on its OK
//            (box coordinates) leads to TO
//   memory                                 every screen has now been shown once
//   exit     X Y                           click "Выход": the program ends
#include "forms/screen.h"
#include "shell/application.h"
#include "shell/program.h"
#include "support/answers.h"
#include "support/program_fixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSet>
#include <QTest>
#include <QTimer>
#include <cstdio>

using testsupport::ProgramFixture;

namespace {

QDir folder;
QFile plan;
QSet<QString> shownOnce;

void line(const QStringList& fields) {
    plan.write(fields.join(QLatin1Char('\t')).toUtf8() + '\n');
}

// The picture, saved once under a name from its pixels.
QString saved(const QImage& picture) {
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB888);
    const QByteArray bits(reinterpret_cast<const char*>(rgb.constBits()), rgb.sizeInBytes());
    const QString name =
        QString::fromLatin1(QCryptographicHash::hash(bits, QCryptographicHash::Md5).toHex()) +
        QStringLiteral(".png");
    if (!folder.exists(name) && !rgb.save(folder.filePath(name)))
        qFatal("cannot write %s", qPrintable(folder.filePath(name)));
    return name;
}

QString pictureOf(forms::Screen* screen) {
    // The window manager maximizes the window a little after it is shown.
    const QSize screenSize = screen->screen()->size();
    auto maximized = [screen, screenSize] {
        return screen->width() == screenSize.width() &&
               screen->height() > screenSize.height() * 9 / 10;
    };
    if (!QTest::qWaitFor(maximized, 10000))
        qFatal("%s is %dx%d, not maximized", qPrintable(screen->name()), screen->width(),
               screen->height());
    return saved(screen->grab().toImage());
}

QString number(int value) {
    return QString::number(value);
}

QPoint centreOf(forms::Screen* screen, const QString& control) {
    QWidget* widget = screen->control(control);
    if (!widget)
        qFatal("%s has no control %s", qPrintable(screen->name()), qPrintable(control));
    return widget->mapTo(screen, widget->rect().center());
}

void click(QWidget* widget) {
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
}

// Whether the screen is being shown for the first time, noted as it is shown.
QString showing(const QString& name) {
    const bool first = !shownOnce.contains(name);
    shownOnce.insert(name);
    return first ? QStringLiteral("first") : QStringLiteral("later");
}

// A click on a control that leads to another screen.
forms::Screen* change(forms::Screen* from, const QString& control) {
    const QPoint at = centreOf(from, control);
    click(from->control(control));
    forms::Screen* to = ProgramFixture::shownScreen();
    if (!to || ProgramFixture::shownScreens().size() != 1)
        qFatal("%s.%s did not lead to one screen", qPrintable(from->name()), qPrintable(control));
    line({QStringLiteral("change"), from->name(), to->name(), number(at.x()), number(at.y()),
          showing(to->name()), pictureOf(to)});
    return to;
}

QString clickFor(forms::Screen* screen, const QString& verb) {
    for (const forms::ClickRoute& click : screen->layout().clicks)
        if (click.verb == verb)
            return click.control;
    qFatal("%s has no %s click", qPrintable(screen->name()), qPrintable(verb));
}

const quizzes::AnswerRule& ruleOf(forms::Screen* task) {
    return *ProgramFixture::program().catalogue().answerRule(task->name());
}

void typeRightAnswer(forms::Screen* task) {
    for (const auto& [name, text] : testsupport::rightAnswer(ruleOf(task))) {
        QLineEdit* box = task->textBox(name);
        const QPoint at = centreOf(task, name);
        line({QStringLiteral("type"), task->name(), number(at.x()), number(at.y()), text});
        box->setFocus(Qt::MouseFocusReason);
        box->setText(text);
    }
}

// The task's button, its verdict box read and closed by its OK, and the next screen.
forms::Screen* answer(forms::Screen* task) {
    const QString judging = ruleOf(task).button;
    const QPoint at = centreOf(task, judging);
    QString title, box;
    QPoint ok;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        // Read once it is on the display; clicked on every tick until it is gone, as a
        // click that comes too early can be lost.
        auto* shown = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!shown || !shown->windowHandle() || !shown->windowHandle()->isExposed())
            return;
        QAbstractButton* button = shown->buttons().value(0);
        if (title.isEmpty()) {
            title = shown->windowTitle();
            box = saved(shown->grab().toImage());
            ok = button->mapTo(shown, button->rect().center());
        }
        click(button);
    });
    watch.start(5);
    click(task->button(judging));
    watch.stop();
    if (title.isEmpty())
        qFatal("no verdict box on %s", qPrintable(task->name()));
    forms::Screen* to = ProgramFixture::shownScreen();
    line({QStringLiteral("verdict"), task->name(), number(at.x()), number(at.y()), title, box,
          number(ok.x()), number(ok.y()), to->name(), showing(to->name()), pictureOf(to)});
    return to;
}

// From the chooser through one test and back to the chooser.
forms::Screen* takeTest(forms::Screen* menu, const shell::TestRoute& route, bool typing) {
    forms::Screen* intro = change(menu, route.topic);
    forms::Screen* screen = change(intro, route.startButton);
    for (qsizetype i = 0; i < route.tasks.size(); ++i) {
        if (typing)
            typeRightAnswer(screen);
        screen = answer(screen);
    }
    return change(screen, clickFor(screen, QStringLiteral("backToMenu")));
}

} // namespace

int main(int argc, char** argv) {
    shell::prepareEnvironment();
    QApplication app(argc, argv);
    shell::prepareApplication(app);
    const QString variant = QString::fromLocal8Bit(argc == 3 ? argv[1] : "");
    if (variant != QLatin1String("typed") && variant != QLatin1String("empty")) {
        std::fprintf(stderr, "usage: bench_onscreen_plan typed|empty FOLDER\n");
        return 2;
    }
    folder.setPath(QString::fromLocal8Bit(argv[2]));
    folder.mkpath(QStringLiteral("."));
    plan.setFileName(folder.filePath(QStringLiteral("plan.tsv")));
    if (!plan.open(QIODevice::WriteOnly | QIODevice::Truncate))
        qFatal("cannot write %s", qPrintable(plan.fileName()));

    ProgramFixture program;
    program.start();
    forms::Screen* screen = ProgramFixture::screen(shell::TitleScreenName);
    shownOnce.insert(screen->name());
    line({QStringLiteral("start"), pictureOf(screen)});
    testsupport::manualClock().advance(4000);
    line({QStringLiteral("reveal"), QStringLiteral("4500"), pictureOf(screen)});

    for (int i = 0; i < 2; ++i) {
        screen = change(screen, QStringLiteral("Command1"));
        screen = change(screen, QStringLiteral("Command1"));
    }
    screen = change(screen, QStringLiteral("Command2"));
    const shell::Catalogue& catalogue = ProgramFixture::program().catalogue();
    for (const shell::TestRoute& route : catalogue.routes())
        screen = takeTest(screen, route, variant == QLatin1String("typed"));
    if (shownOnce.size() != catalogue.screenNames().size())
        qFatal("the road showed %lld screens of %lld", qlonglong(shownOnce.size()),
               qlonglong(catalogue.screenNames().size()));
    line({QStringLiteral("memory")});
    for (const shell::TestRoute& route : catalogue.routes())
        screen = takeTest(screen, route, false);
    const QPoint exit = centreOf(screen, clickFor(screen, QStringLiteral("endProgram")));
    line({QStringLiteral("exit"), number(exit.x()), number(exit.y())});
    click(screen->control(clickFor(screen, QStringLiteral("endProgram"))));
    if (program.endRequests() != 1)
        qFatal("Выход did not end the program");
    return plan.flush() ? 0 : 1;
}
