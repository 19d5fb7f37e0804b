// Times every change of screens in scripted passes through the whole program: from the
// click to the end of the next screen's first painted frame (an event filter sees the
// target window's Paint event; the frame is over when the event loop next turns, after the
// backing store has been flushed). Real clock, real pictures: like a pupil, who cannot
// click before the title's buttons have appeared, the pass starts once the title has
// revealed itself and every picture has been prepared in the background.
//
// Usage: bench_screens [--runs N] [--passes N]
//   Each run is a fresh process (its own first showings); the first pass of a run shows
//   every screen for the first time, later passes show them again. The table gives, per
//   screen, the first showings over all runs and the later showings over all passes.
//   bench_screens --one-run --passes N prints the raw samples of one process;
//   bench_screens --paint-cost times one repaint of every screen and of its controls;
//   bench_screens --pictures lists the memory of every prepared picture.
#include "bench/stats.h"
#include "forms/picture_store.h"
#include "forms/screen.h"
#include "forms/screen_builder.h"
#include "shell/application.h"
#include "shell/program.h"
#include "support/answers.h"
#include "support/process_status.h"
#include "support/program_fixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QJsonArray>
#include <QLineEdit>
#include <QMap>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QSet>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <functional>

using testsupport::ProgramFixture;

namespace {

// Compared with the slowest sample of a row, not its median: a single slow change turns the row to
// NO.
constexpr double FrameBudgetMs = 16.7;

// One click of the road: with `from` alone on screen, clicking `control` must lead to `to`. When
// `task` is set, a verdict box comes in between, and its OK is the click that is timed.
struct Step {
    QString from;
    QString control;
    QString to;
    bool task = false;
};

// Must be started before nowMs() is used. main() starts it and oneRun() starts it afresh, so only
// differences between times taken after the last start mean anything.
QElapsedTimer& benchClock() {
    static QElapsedTimer timer;
    return timer;
}

double nowMs() {
    return double(benchClock().nsecsElapsed()) / 1e6;
}

// Ends the process with code 1. In a child started by report() that code makes the parent fail as
// well, so no table is built from a broken run.
[[noreturn]] void fail(const QString& why) {
    std::fprintf(stderr, "bench_screens: %s\n", qPrintable(why));
    std::exit(1);
}

// Watches for the first frame of one target screen, and for verdict boxes.
class FrameProbe : public QObject {
public:
    // Called with the box once its first frame is over.
    std::function<void(QMessageBox*)> onBoxFrame;

    // Call this before the click that brings the target up, because its Paint may arrive while the
    // click is still being handled. Resetting the times keeps waitForFrame() from taking the
    // previous step's frame for this one's.
    void arm(const QString& target) {
        target_ = target;
        armedAt = nowMs();
        paintAt = frameAt = -1;
    }
    // Runs the event loop until the armed target's first frame is over.
    void waitForFrame() {
        // The frame may be over already if an event loop turned while the click was handled, as a
        // verdict box's does. The quit() has then been spent, and exec() would wait for a frame
        // that has passed.
        if (frameAt >= 0)
            return;
        QTimer timeout;
        timeout.setSingleShot(true);
        // Exit code 1 marks the timeout; the quit() in the event filter makes exec() return 0.
        QObject::connect(&timeout, &QTimer::timeout, &loop_, [this] { loop_.exit(1); });
        timeout.start(10000);
        if (loop_.exec() != 0)
            fail(QStringLiteral("no frame of %1 within 10 s").arg(target_));
    }

    // All four are nowMs() times, with -1 for "not yet". arm() resets the first three; boxFrameAt
    // is cleared by the caller before each step.
    double armedAt = -1;
    double paintAt = -1;
    double frameAt = -1;
    double boxFrameAt = -1;

protected:
    // Installed on the application, this sees an event before the widget does, so paintAt is the
    // moment before painting begins. It returns false throughout, so that the widgets still get
    // their events and really paint.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Paint)
            return false;
        if (!target_.isEmpty() && watched->objectName() == target_ &&
            qobject_cast<forms::Screen*>(watched)) {
            // Makes the probe one-shot: a second Paint of the same screen cannot move paintAt
            // until arm() is called again.
            target_.clear();
            paintAt = nowMs();
            QTimer::singleShot(0, this, [this] {
                frameAt = nowMs();
                loop_.quit();
            });
        } else if (auto* box = qobject_cast<QMessageBox*>(watched);
                   box && !box->property("benchSeen").toBool()) {
            // The mark keeps later repaints of the same box from calling onBoxFrame, and so
            // clicking OK, a second time.
            box->setProperty("benchSeen", true);
            // The box is the timer's context object, so the call is dropped if the box is
            // destroyed before the event loop turns.
            QTimer::singleShot(0, box, [this, box] {
                boxFrameAt = nowMs();
                if (onBoxFrame)
                    onBoxFrame(box);
            });
        }
        return false;
    }

private:
    QString target_;
    QEventLoop loop_;
};

// Gives the first control whose click route carries the verb, or an empty name when there is none.
QString clickWith(const forms::Layout& layout, const QString& verb) {
    for (const forms::ClickRoute& click : layout.clicks)
        if (click.verb == verb)
            return click.control;
    return {};
}

// The road through one test, from the chooser back to the chooser.
QList<Step> testRoad(const shell::TestRoute& route) {
    const shell::Catalogue& catalogue = ProgramFixture::program().catalogue();
    // A route with two tasks gives five steps: chooser to introduction, introduction to the first
    // task, one step for each task to its rule's next screen, and results to chooser. The steps
    // join up only if each rule's `next` is the following task and the last one's is the results
    // screen; oneRun() checks this by looking at what is shown before each click.
    QList<Step> road;
    road.append({shell::MenuScreenName, route.topic, route.intro, false});
    road.append({route.intro, route.startButton, route.tasks.first(), false});
    for (const QString& task : route.tasks) {
        const quizzes::AnswerRule* rule = catalogue.answerRule(task);
        road.append({task, rule->button, rule->next, true});
    }
    road.append({route.results,
                 clickWith(catalogue.layout(route.results), QStringLiteral("backToMenu")),
                 shell::MenuScreenName, false});
    return road;
}

// Types a right answer into every box of a task screen (typing is not what is timed).
void fillRightAnswer(forms::Screen* screen) {
    const quizzes::AnswerRule* rule =
        ProgramFixture::program().catalogue().answerRule(screen->name());
    for (const auto& [name, text] : testsupport::rightAnswer(*rule)) {
        QLineEdit* box = screen->textBox(name);
        // setText() would change a disabled box too, which a pupil could not type in, so such
        // boxes keep what they hold.
        if (box->isEnabled())
            box->setText(text);
    }
}

// Prints tab-separated records: S for a change of screens, B for a verdict box, R for resident
// memory along the way and M for the closing figures. report() picks S, B and M out by letter and
// number of fields, so a field added here must be added there too; R lines serve only those who
// read the raw output.
int oneRun(int passes) {
    benchClock().start();
    ProgramFixture fixture(ProgramFixture::Time::Real);
    fixture.create();
    shell::Program& program = ProgramFixture::program();

    FrameProbe probe;
    // Installed before the title is shown, so that its first Paint is caught as well.
    qApp->installEventFilter(&probe);
    shell::ScreenRegistry& registry = program.screens();

    // Start-up as the program does it: the title, then every picture in the background.
    probe.arm(shell::TitleScreenName);
    const double started = probe.armedAt;
    program.navigator().showTitle();
    const double startHandled = nowMs();
    probe.waitForFrame();
    std::printf("S\t(start)\t%s\tfirst\t%.3f\t%.3f\t%.3f\n", qPrintable(shell::TitleScreenName),
                probe.frameAt - started, startHandled - started, probe.paintAt - started);
    std::printf("R\ttitle shown\t%ld\n", testsupport::statusFieldKb("VmRSS:"));
    program.preparePictures();
    // qWait() keeps the event loop turning, so the title's timed reveal goes on during the pause,
    // which lasts just over its 4 s. Pictures still unfinished after that are waited for next, so
    // background work does not disturb the timed clicks.
    QTest::qWait(4200);
    forms::PictureStore::instance().waitForPrepared();
    std::printf("R\tpictures prepared\t%ld\n", testsupport::statusFieldKb("VmRSS:"));

    QList<Step> titleLoop{
        {shell::TitleScreenName, QStringLiteral("Command1"), QStringLiteral("Опрограмме"), false},
        {QStringLiteral("Опрограмме"), QStringLiteral("Command1"), shell::TitleScreenName, false}};
    QList<Step> road;
    // With 10 passes the road begins with 10 round trips between the title and Опрограмме (20
    // steps), goes once to the chooser, and then takes all the tests 10 times over.
    for (int i = 0; i < passes; ++i)
        road += titleLoop;
    road.append({shell::TitleScreenName, QStringLiteral("Command2"), shell::MenuScreenName, false});
    QList<Step> tests;
    for (const shell::TestRoute& route : program.catalogue().routes())
        tests += testRoad(route);
    for (int i = 0; i < passes; ++i)
        road += tests;

    for (const Step& step : std::as_const(road)) {
        forms::Screen* from = registry.existing(step.from);
        if (!from || ProgramFixture::shownScreens() != QStringList{step.from})
            fail(QStringLiteral("expected only %1 on screen, found %2")
                     .arg(step.from, ProgramFixture::shownScreens().join(QLatin1Char(','))));
        QWidget* control = from->control(step.control);
        if (!control)
            fail(QStringLiteral("%1 has no control %2").arg(step.from, step.control));
        // Asked before the click, which may create the screen. It depends on the target alone: a
        // screen already created by another route counts as a later showing, even if this
        // particular change has not been made before.
        const bool first = registry.existing(step.to) == nullptr;

        double clickAt = 0;
        // arm() leaves this value alone, so without the reset a box from an earlier task would
        // satisfy the check below.
        probe.boxFrameAt = -1;
        if (step.task) {
            fillRightAnswer(from);
            // The box's OK is clicked once the box is on screen; the change of screens is
            // timed from that click.
            probe.onBoxFrame = [&probe, &step](QMessageBox* box) {
                // value(0) gives a null pointer for a box without buttons, where indexing would be
                // out of range.
                QAbstractButton* ok = box->buttons().value(0);
                if (!ok)
                    fail(QStringLiteral("a verdict box without a button on ") + step.from);
                // Arming here starts the timing at OK, which keeps the box's own showing time out
                // of the change's figure; that time goes into the B record instead.
                probe.arm(step.to);
                QTest::mouseClick(ok, Qt::LeftButton);
            };
            clickAt = nowMs();
            // This click has to return only after the box has been shown and answered from within
            // its event loop: the callback is removed and boxFrameAt checked immediately
            // afterwards.
            QTest::mouseClick(control, Qt::LeftButton);
            probe.onBoxFrame = nullptr;
            if (probe.boxFrameAt < 0)
                fail(QStringLiteral("no verdict box on ") + step.from);
        } else {
            probe.arm(step.to);
            clickAt = probe.armedAt;
            QTest::mouseClick(control, Qt::LeftButton);
        }
        // On a task screen armedAt is the OK click, so the handler time runs from there until the
        // click on the task's own button has returned, with the box closed.
        const double handled = nowMs();
        probe.waitForFrame();
        // The target's frame alone is not enough: the old screen must be gone too, or the change
        // is not complete.
        if (ProgramFixture::shownScreens() != QStringList{step.to})
            fail(QStringLiteral("after %1.%2 the screens shown are %3")
                     .arg(step.from, step.control,
                          ProgramFixture::shownScreens().join(QLatin1Char(','))));
        // S to first|later click→frame  click→handled  click→paint
        std::printf("S\t%s\t%s\t%s\t%.3f\t%.3f\t%.3f\n", qPrintable(step.from), qPrintable(step.to),
                    first ? "first" : "later", probe.frameAt - probe.armedAt,
                    handled - probe.armedAt, probe.paintAt - probe.armedAt);
        if (first)
            std::printf("R\t%s\t%ld\n", qPrintable(step.to), testsupport::statusFieldKb("VmRSS:"));
        if (step.task)
            std::printf("B\t%s\t%.3f\n", qPrintable(step.from), probe.boxFrameAt - clickAt);
    }

    // Every road ends on the chooser, so its Command4 can be clicked directly; the program must
    // answer with exactly one request to end.
    QTest::mouseClick(registry.existing(shell::MenuScreenName)->control(QStringLiteral("Command4")),
                      Qt::LeftButton);
    if (fixture.endRequests() != 1)
        fail(QStringLiteral("Выход did not ask for the end of the program"));
    // VmHWM is the kernel's high-water mark for resident memory, so it also covers peaks that fall
    // between two R samples.
    std::printf("M\t%ld\t%ld\t%lld\n", testsupport::statusFieldKb("VmHWM:"),
                testsupport::statusFieldKb("VmRSS:"),
                static_cast<long long>(registry.createdScreens().size()));
    // Output to a pipe is buffered in blocks; this hands the samples over before the teardown
    // starts.
    std::fflush(stdout);
    // As the program ends: background work done, screens released.
    forms::PictureStore::instance().waitForPrepared();
    return 0;
}

// What one full repaint of each screen costs, and its costliest controls: where the time
// of a change of screens goes once the screen is built.
int paintCost() {
    ProgramFixture fixture(ProgramFixture::Time::Real);
    fixture.start();
    shell::Program& program = ProgramFixture::program();
    program.preparePictures();
    // Pictures still being prepared would compete with the repaints for the processor and spoil
    // the timings.
    forms::PictureStore::instance().waitForPrepared();
    const QStringList names = program.catalogue().screenNames();
    std::printf("Repaint of a whole shown screen (median of 15), ms; costliest controls\n");
    for (const QString& name : std::as_const(names)) {
        forms::Screen* screen = program.screens().screen(name);
        program.navigator().SwitchScreen(ProgramFixture::shownScreen(), name);
        // Everything the title reveals, as a pupil sees it after 4 s.
        for (QWidget* child : screen->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (name == shell::TitleScreenName)
                child->show();
        // Lets the events left over from the switch and the show() calls run first, so that they
        // do not land in the samples.
        QTest::qWait(30);
        auto timeRepaint = [](QWidget* widget) {
            QList<double> samples;
            for (int i = 0; i < 15; ++i) {
                const double start = nowMs();
                // repaint() paints before it returns, where update() would only queue the work, so
                // the two clock readings enclose the whole cost.
                widget->repaint();
                samples.append(nowMs() - start);
            }
            return bench::summarize(samples).median;
        };
        // Covers the screen with its visible children. A child's own figure may include the
        // background painted beneath it, so the parts need not add up to this.
        const double whole = timeRepaint(screen);
        QList<QPair<double, QString>> parts;
        for (QWidget* child : screen->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (child->isVisible())
                parts.append({timeRepaint(child), child->objectName()});
        std::sort(parts.begin(), parts.end(), [](auto& a, auto& b) { return a.first > b.first; });
        QStringList top;
        // The bound covers screens with fewer than three visible controls.
        for (qsizetype i = 0; i < std::min<qsizetype>(3, parts.size()); ++i)
            top << QStringLiteral("%1 %2").arg(parts[i].second, bench::fixed(parts[i].first));
        std::printf("  %s %7s   %s\n", qPrintable(name.leftJustified(12)),
                    qPrintable(bench::fixed(whole)), qPrintable(top.join(QStringLiteral(", "))));
    }
    forms::PictureStore::instance().waitForPrepared();
    return 0;
}

// The memory each prepared picture holds, largest first: what the peak is made of.
int pictureMemory() {
    const shell::Catalogue& catalogue = testsupport::catalogue();
    QList<QPair<double, QString>> sizes;
    QSet<QString> seen;
    double total = 0;
    for (const QString& name : catalogue.screenNames()) {
        for (const auto& [path, placement] :
             forms::ScreenBuilder::picturesOf(catalogue.layout(name))) {
            // A picture counts once for each path and position: the same file at the same place on
            // two screens is one entry, listed under the first of them, while at another place it
            // is counted again.
            const QString key = QStringLiteral("%1 %2,%3")
                                    .arg(path)
                                    .arg(placement.onScreen.x())
                                    .arg(placement.onScreen.y());
            if (seen.contains(key))
                continue;
            seen.insert(key);
            const forms::RenderedPicture picture =
                forms::PictureStore::instance().picture(path, placement);
            // Counts the decoded pixels, not the file: 800x600 at four bytes a pixel is 1,920,000
            // bytes, about 1.83 MB.
            const double mb = double(picture.image.sizeInBytes()) / (1024.0 * 1024.0);
            total += mb;
            sizes.append({mb, QStringLiteral("%1 %2x%3 (%4)")
                                  .arg(path.section(QLatin1Char('/'), -1))
                                  .arg(picture.image.width())
                                  .arg(picture.image.height())
                                  .arg(name)});
        }
    }
    // Only the sizes are compared, so pictures of equal size may come in any order.
    std::sort(sizes.begin(), sizes.end(), [](auto& a, auto& b) { return a.first > b.first; });
    std::printf("Prepared pictures: %lld, %.1f MB in all; the largest:\n",
                static_cast<long long>(sizes.size()), total);
    for (qsizetype i = 0; i < std::min<qsizetype>(12, sizes.size()); ++i)
        std::printf("  %6.2f MB  %s\n", sizes[i].first, qPrintable(sizes[i].second));
    forms::PictureStore::instance().clear();
    return 0;
}

// The samples of one change, `from` → `to`, over all runs. Each S record adds one value to three
// of the lists, either the `first` ones or the `later` ones, so the lists of a group stay equally
// long.
struct ScreenSamples {
    QList<double> first, later, laterHandled, laterPaint, firstHandled, firstPaint;
};

// Runs the child processes one after another, so that they do not slow each other down, and pools
// their records into the tables. One failed run ends the whole benchmark instead of leaving a
// table with fewer samples than its heading says.
int report(const QString& self, int runs, int passes) {
    QStringList order;
    QMap<QString, ScreenSamples> byScreen;
    QMap<QString, QList<double>> boxes;
    QStringList boxOrder;
    QList<double> hwm, rss;
    int screensShown = 0;
    for (int run = 0; run < runs; ++run) {
        QProcess child;
        // The child's error output goes straight through, so its fail() message reaches the
        // terminal, while its standard output is kept for parsing.
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(self, {QStringLiteral("--one-run"), QStringLiteral("--passes"),
                           QString::number(passes)});
        // A run gets ten minutes. The exit status is tested as well as the code, because the code
        // means nothing after a crash.
        if (!child.waitForFinished(600000) || child.exitStatus() != QProcess::NormalExit ||
            child.exitCode() != 0)
            fail(QStringLiteral("run %1 failed").arg(run));
        const QList<QByteArray> lines = child.readAllStandardOutput().split('\n');
        for (const QByteArray& line : lines) {
            const QList<QByteArray> f = line.split('\t');
            // The size test keeps f[1] to f[6] in range; a cut-off line, or the empty one after
            // the last newline, matches no branch and is skipped.
            if (f.value(0) == "S" && f.size() == 7) {
                const QString key =
                    QString::fromUtf8(f[1]) + QStringLiteral(" → ") + QString::fromUtf8(f[2]);
                // QMap sorts by key, so this list keeps the changes in the order in which the road
                // first makes them.
                if (!order.contains(key))
                    order.append(key);
                ScreenSamples& s = byScreen[key];
                const bool first = f[3] == "first";
                (first ? s.first : s.later).append(f[4].toDouble());
                (first ? s.firstHandled : s.laterHandled).append(f[5].toDouble());
                (first ? s.firstPaint : s.laterPaint).append(f[6].toDouble());
            } else if (f.value(0) == "B" && f.size() == 3) {
                const QString key = QString::fromUtf8(f[1]);
                if (!boxOrder.contains(key))
                    boxOrder.append(key);
                boxes[key].append(f[2].toDouble());
            } else if (f.value(0) == "M" && f.size() == 4) {
                // The status fields are in kB, the table in MB.
                hwm.append(f[1].toDouble() / 1024.0);
                rss.append(f[2].toDouble() / 1024.0);
                screensShown = f[3].toInt();
            }
        }
    }

    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    std::printf("Screen changes: click to the end of the next screen's first painted frame, ms\n");
    // Options after a colon are cut off, so "offscreen:x" prints as "offscreen". The temporary
    // made by left() lives until printf() has returned, which keeps constData() valid.
    std::printf("  platform %s; %d runs (fresh processes) x %d passes; target: each <= %.1f ms\n",
                platform.left(platform.indexOf(':') < 0 ? platform.size() : platform.indexOf(':'))
                    .constData(),
                runs, passes, FrameBudgetMs);
    std::printf("  handler = click until the click's handler returned (build, load, show);\n"
                "  paint = click until the target's Paint event began; on task screens the\n"
                "  click is the verdict box's OK\n");
    std::printf("  %-26s | %-32s | %-32s | %s\n", "", "first showing", "later showing", "");
    std::printf("  %-26s | %4s %7s %7s %7s %7s | %4s %7s %7s %7s %7s | %s\n", "change", "n",
                "median", "max", "handler", "paint", "n", "median", "max", "handler", "paint",
                "within");
    double worst = 0;
    QString worstKey;
    for (const QString& key : std::as_const(order)) {
        const ScreenSamples& s = byScreen[key];
        const auto f = bench::summarize(s.first);
        const auto l = bench::summarize(s.later);
        const double rowMax = std::max(f.max, l.max);
        // The strict comparison names the earliest row of the road when several share the same
        // worst time.
        if (rowMax > worst) {
            worst = rowMax;
            worstKey = key;
        }
        auto cells = [](const bench::Summary& x, const QList<double>& handled,
                        const QList<double>& paint) {
            // 36 blanks are as wide as a filled cell: 4 + 4 x 7 characters and 4 spaces between
            // them. The way back from Опрограмме to the title needs this, because the title
            // already exists from the start and has no first showing there.
            if (x.count == 0)
                return QStringLiteral("%1").arg(QString(), 36);
            return QStringLiteral("%1 %2 %3 %4 %5")
                .arg(x.count, 4)
                .arg(bench::fixed(x.median), 7)
                .arg(bench::fixed(x.max), 7)
                .arg(bench::fixed(bench::summarize(handled).median), 7)
                .arg(bench::fixed(bench::summarize(paint).median), 7);
        };
        // Screen names are Cyrillic: pad by characters, not bytes.
        std::printf("  %s | %s | %s | %s\n", qPrintable(key.leftJustified(26)),
                    qPrintable(cells(f, s.firstHandled, s.firstPaint)),
                    qPrintable(cells(l, s.laterHandled, s.laterPaint)),
                    rowMax <= FrameBudgetMs ? "yes" : "NO");
    }
    std::printf("  slowest single change: %s, %.2f ms (target %s)\n", qPrintable(worstKey), worst,
                worst <= FrameBudgetMs ? "met" : "MISSED");
    std::printf(
        "\nVerdict box: click on a task's button to the end of the box's first frame, ms\n");
    std::printf("  %-12s %4s %7s %7s\n", "task", "n", "median", "max");
    for (const QString& key : std::as_const(boxOrder)) {
        const auto b = bench::summarize(boxes[key]);
        std::printf("  %s %4d %7s %7s\n", qPrintable(key.leftJustified(12)), b.count,
                    qPrintable(bench::fixed(b.median)), qPrintable(bench::fixed(b.max)));
    }
    // Each process adds one value to each list, so these medians are taken over runs, not over
    // passes.
    const auto h = bench::summarize(hwm);
    const auto r = bench::summarize(rss);
    std::printf("\nPeak memory of a process that has shown all %d screens (VmHWM), MB\n",
                screensShown);
    // The target is judged on the hungriest process, not on the median.
    std::printf("  median %.1f, max %.1f (VmRSS at the end: median %.1f); target <= 100 MB: %s\n",
                h.median, h.max, r.median, h.max <= 100.0 ? "met" : "MISSED");
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    // Comes before QApplication is built, since Qt reads settings such as QT_QPA_PLATFORM at that
    // point and would not notice a later change.
    testsupport::prepareEnvironment();
    QApplication app(argc, argv);
    shell::prepareApplication(app);
    QCommandLineParser options;
    const QCommandLineOption oneOption(QStringLiteral("one-run"),
                                       QStringLiteral("Print the raw samples of one process."));
    const QCommandLineOption paintOption(QStringLiteral("paint-cost"),
                                         QStringLiteral("Time one repaint of every screen."));
    const QCommandLineOption picturesOption(
        QStringLiteral("pictures"), QStringLiteral("List the memory of every prepared picture."));
    const QCommandLineOption runsOption(QStringLiteral("runs"), QStringLiteral("Processes."),
                                        QStringLiteral("N"), QStringLiteral("5"));
    const QCommandLineOption passesOption(QStringLiteral("passes"),
                                          QStringLiteral("Passes a process."), QStringLiteral("N"),
                                          QStringLiteral("10"));
    options.addOptions({oneOption, paintOption, picturesOption, runsOption, passesOption});
    // process() ends the program itself on an unknown option, so the values below come from a
    // valid command line.
    options.process(app);
    const int runs = options.value(runsOption).toInt();
    const int passes = options.value(passesOption).toInt();
    const bool one = options.isSet(oneOption);
    const bool paint = options.isSet(paintOption);
    const bool pictures = options.isSet(picturesOption);
    // toInt() gives 0 for text that is not a number, so "--runs abc" ends here as well. Two passes
    // are the least because the first one holds the first showings and the second fills the later
    // columns.
    if (passes < 2 || runs < 1) {
        std::fprintf(stderr, "usage: bench_screens [--runs N] [--passes N>=2]\n");
        return 2;
    }
    // Needed by paintCost(), which reads nowMs() without starting the clock itself.
    benchClock().start();
    if (paint)
        return paintCost();
    if (pictures)
        return pictureMemory();
    // The children run this same executable and inherit its environment, so they use the same
    // platform as the one named in the report.
    return one ? oneRun(passes) : report(QCoreApplication::applicationFilePath(), runs, passes);
}
