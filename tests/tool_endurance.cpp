// A seeded random pupil: clicks at random places of the shown screen, presses Tab, Space,
// Enter and Escape, types random text (Cyrillic, Latin, digits, blanks, control characters,
// emoji, right-to-left text, combining marks, now and then a 1 MB paste) into whatever has
// the focus, across every screen, and closes every verdict box. "Выход" is recorded, not
// carried out; after it the road starts afresh. The test clock is moved by hand, so the
// title reveals itself.
//
// After every event: exactly one screen is shown (outside and inside a verdict box); both
// counters lie between 0 and the number of tasks of the current test, and together they
// equal the number of tasks answered since its start; every press of a task's button
// changes exactly one counter by exactly one, shows exactly one verdict box and leads to
// the task's next screen; nothing else changes a counter but a start button. On a
// violation the seed and the event's number are printed and the run fails.
//
// Usage: endurance [--seed N] [--events N | --seconds N] [--quiet]
#include "forms/screen.h"
#include "quizzes/task_screen.h"
#include "scoring/score.h"
#include "shell/application.h"
#include "shell/program.h"
#include "support/answers.h"
#include "support/process_status.h"
#include "support/program_fixture.h"

#include <QApplication>
#include <QClipboard>
#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSet>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <chrono>
#include <cstdio>
#include <random>

using testsupport::ProgramFixture;

namespace {

using Test = shell::TestRoute;

long vmHwmKb() {
    return testsupport::statusFieldKb("VmHWM:");
}

// The headless platform says on every new window that it cannot pass size hints on; with
// hundreds of thousands of windows that would bury anything worth reading.
QtMessageHandler standardHandler = nullptr;

void quietHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.contains(QLatin1String("does not support propagateSizeHints")))
        return;
    if (standardHandler)
        standardHandler(type, context, message);
}

class Driver : public QObject {
public:
    Driver(quint64 seed, quint64 maxEvents, double maxSeconds, bool quiet)
        : seed_(seed), maxEvents_(maxEvents), maxSeconds_(maxSeconds), quiet_(quiet), rng_(seed),
          tests_(testsupport::catalogue().routes()) {
        for (const Test& test : std::as_const(tests_))
            for (const QString& task : test.tasks)
                for (const quizzes::AnswerTerm& term :
                     testsupport::catalogue().answerRule(task)->terms)
                    literals_.append(term.accepts);
    }

    int run();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // ---- what a pupil does ----
    void topLevelEvent();
    void boxSession(QMessageBox* box);
    void randomClick(QWidget* window, bool preferControls);
    void randomKey(QWidget* window);
    void typeText(QWidget* target, const QString& text);
    QString randomText();
    QString megabyteText();
    void paste(QWidget* window);
    void knownAnswer(forms::Screen* screen);

    // ---- what must hold ----
    void checkOneScreen(const char* when);
    void checkCounters(const char* when);
    [[noreturn]] void violation(const QString& what);
    void hookTaskButtons();
    void restart();

    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }
    bool chance(double p) { return std::bernoulli_distribution(p)(rng_); }
    const Test* testOf(const QString& screen) const;

    quint64 seed_;
    quint64 maxEvents_;
    double maxSeconds_;
    bool quiet_;
    std::mt19937_64 rng_;
    QList<Test> tests_;
    QStringList literals_;
    ProgramFixture program_;

    quint64 event_ = 0;
    quint64 boxesShown_ = 0;
    quint64 boxesClosed_ = 0;
    quint64 restarts_ = 0;
    quint64 presses_ = 0;
    quint64 starts_ = 0;
    quint64 pastes_ = 0;
    quint64 rightAnswers_ = 0;
    quint64 wrongAnswers_ = 0;
    QString pressedScreen_;
    QSet<QString> screensSeen_;

    // The test whose start button was used last, and the tasks answered since.
    const Test* current_ = nullptr;
    int answeredSinceStart_ = 0;
    bool inBox_ = false;
    QElapsedTimer wall_;
};

const Test* Driver::testOf(const QString& screen) const {
    for (const Test& test : tests_)
        if (screen == test.intro || screen == test.results || test.tasks.contains(screen))
            return &test;
    return nullptr;
}

void Driver::violation(const QString& what) {
    std::fprintf(stderr,
                 "endurance: VIOLATION at event %llu (seed %llu): %s\n"
                 "  reproduce with: endurance --seed %llu --events %llu\n",
                 static_cast<unsigned long long>(event_), static_cast<unsigned long long>(seed_),
                 qPrintable(what), static_cast<unsigned long long>(seed_),
                 static_cast<unsigned long long>(event_ + 1));
    std::fflush(stderr);
    std::_Exit(1);
}

void Driver::checkOneScreen(const char* when) {
    const QStringList shown = ProgramFixture::shownScreens();
    if (shown.size() != 1)
        violation(QStringLiteral("%1: %2 screens shown (%3)")
                      .arg(QLatin1String(when))
                      .arg(shown.size())
                      .arg(shown.join(QLatin1Char(','))));
    screensSeen_.insert(shown.first());
}

void Driver::checkCounters(const char* when) {
    const int right = ProgramFixture::score().RightCount.value();
    const int wrong = ProgramFixture::score().WrongCount.value();
    const int tasks = current_ ? int(current_->tasks.size()) : 0;
    if (right < 0 || wrong < 0 || right > tasks || wrong > tasks || right + wrong > tasks ||
        right + wrong != answeredSinceStart_)
        violation(QStringLiteral("%1: counters %2 right, %3 wrong; the current test (%4) has %5 "
                                 "tasks and %6 were answered since its start")
                      .arg(QLatin1String(when))
                      .arg(right)
                      .arg(wrong)
                      .arg(current_ ? current_->intro : QStringLiteral("none"))
                      .arg(tasks)
                      .arg(answeredSinceStart_));
}

// Presses of each task's judging button are seen through its own signal.
void Driver::hookTaskButtons() {
    for (forms::Screen* screen : ProgramFixture::program().screens().createdScreens()) {
        auto* task = qobject_cast<quizzes::TaskScreen*>(screen);
        if (!task)
            continue;
        QPushButton* button = task->button(task->rule().button);
        if (!button || button->property("enduranceHooked").toBool())
            continue;
        button->setProperty("enduranceHooked", true);
        const QString name = task->name();
        connect(button, &QPushButton::clicked, this, [this, name] {
            ++presses_;
            pressedScreen_ = name;
        });
    }
}

void Driver::restart() {
    ++restarts_;
    program_.start();
    current_ = nullptr;
    answeredSinceStart_ = 0;
    hookTaskButtons();
}

bool Driver::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Show) {
        if (auto* box = qobject_cast<QMessageBox*>(watched)) {
            ++boxesShown_;
            // Inside the box's own event loop: read it, poke at it, close it.
            QTimer::singleShot(0, box, [this, box] { boxSession(box); });
        }
    }
    return false;
}

QString Driver::randomText() {
    static const QString cyrillic =
        QStringLiteral("абвгдеёжзийклмнопрстуфхцчшщъыьэюяАБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ");
    static const QString latin =
        QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ");
    static const QString digits = QStringLiteral("0123456789");
    static const QStringList blanks{QStringLiteral(" "), QStringLiteral("\u00a0"),
                                    QStringLiteral("\u2003"), QStringLiteral("\u200b"),
                                    QStringLiteral("  ")};
    static const QStringList controls{
        QStringLiteral("\t"),     QStringLiteral("\n"),     QStringLiteral("\r"),
        QString(QChar(0x01)),     QString(QChar(0x08)),     QString(QChar(0x1b)),
        QString(QChar(0x7f)),     QString(QChar(0x00)),     QStringLiteral("\u0085"),
        QStringLiteral("\u2028"), QStringLiteral("\ufeff"), QStringLiteral("\ufffd")};
    static const QStringList emoji{
        QStringLiteral("😀"),        QStringLiteral("🐇"),
        QStringLiteral("👍🏽"), QStringLiteral("👨‍👩‍👧‍👦"),
        QStringLiteral("🇷🇺"),       QStringLiteral("❤️"),
        QStringLiteral("🦔"),     QString(QChar(0xd83d)) /* a lone high surrogate */};
    static const QStringList rightToLeft{
        QStringLiteral("שלום"),      QStringLiteral("مرحبا"), QStringLiteral("\u202eда\u202c"),
        QStringLiteral("\u200fнет"), QStringLiteral("ا1ب2"),  QStringLiteral("\u202b")};
    static const QStringList combining{
        QStringLiteral("е\u0301"),
        QStringLiteral("и\u0306"),
        QStringLiteral("a\u0300\u0301\u0302\u0303"),
        QStringLiteral("\u0301"),
        QStringLiteral("Z\u0351\u036b\u0343\u036a\u0302\u036b\u033d\u034f"),
        QStringLiteral("\u0489")};

    QString text;
    const int pieces = 1 + pick(6);
    for (int i = 0; i < pieces; ++i) {
        switch (pick(9)) {
        case 0:
            text += cyrillic.at(pick(int(cyrillic.size())));
            break;
        case 1:
            text += latin.at(pick(int(latin.size())));
            break;
        case 2:
            text += digits.at(pick(int(digits.size())));
            break;
        case 3:
            text += blanks.at(pick(int(blanks.size())));
            break;
        case 4:
            text += controls.at(pick(int(controls.size())));
            break;
        case 5:
            text += emoji.at(pick(int(emoji.size())));
            break;
        case 6:
            text += rightToLeft.at(pick(int(rightToLeft.size())));
            break;
        case 7:
            text += combining.at(pick(int(combining.size())));
            break;
        // A word a task accepts, so right answers and locked boxes happen too.
        default:
            text += literals_.at(pick(int(literals_.size())));
            break;
        }
    }
    return text;
}

QString Driver::megabyteText() {
    QString text;
    while (text.toUtf8().size() < 1024 * 1024) {
        QString chunk;
        for (int i = 0; i < 4096; ++i)
            chunk += randomText();
        text += chunk;
    }
    return text;
}

void Driver::typeText(QWidget* target, const QString& text) {
    testsupport::typeKeys(target, text);
}

void Driver::paste(QWidget* window) {
    ++pastes_;
    QGuiApplication::clipboard()->setText(megabyteText());
    QTest::keyClick(window->windowHandle(), Qt::Key_V, Qt::ControlModifier);
}

// Now and then the pupil knows the answer: a right one, typed box by box.
void Driver::knownAnswer(forms::Screen* screen) {
    auto* task = qobject_cast<quizzes::TaskScreen*>(screen);
    if (!task)
        return;
    for (const auto& [name, text] : testsupport::rightAnswer(task->rule())) {
        QLineEdit* box = task->textBox(name);
        if (!box->isEnabled())
            continue;
        box->setFocus();
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Delete);
        typeText(box, text);
    }
}

void Driver::randomClick(QWidget* window, bool preferControls) {
    QPoint at(pick(window->width()), pick(window->height()));
    if (preferControls) {
        QList<QWidget*> targets;
        for (QWidget* child : window->findChildren<QWidget*>())
            if (child->isVisible() &&
                (qobject_cast<QAbstractButton*>(child) || qobject_cast<QLineEdit*>(child) ||
                 !child->testAttribute(Qt::WA_TransparentForMouseEvents)))
                targets.append(child);
        if (!targets.isEmpty()) {
            QWidget* target = targets.at(pick(int(targets.size())));
            at = target->mapTo(window, QPoint(pick(std::max(1, target->width())),
                                              pick(std::max(1, target->height()))));
        }
    }
    const Qt::MouseButton button =
        chance(0.9) ? Qt::LeftButton : (chance(0.5) ? Qt::RightButton : Qt::MiddleButton);
    QTest::mouseClick(window->windowHandle(), button, Qt::NoModifier, at);
}

void Driver::randomKey(QWidget* window) {
    static const Qt::Key keys[] = {Qt::Key_Tab,    Qt::Key_Space,  Qt::Key_Return,
                                   Qt::Key_Enter,  Qt::Key_Escape, Qt::Key_Backspace,
                                   Qt::Key_Delete, Qt::Key_Left,   Qt::Key_Home};
    const Qt::Key key = keys[pick(int(std::size(keys)))];
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
    if (key == Qt::Key_Tab && chance(0.3))
        modifiers = Qt::ShiftModifier;
    QTest::keyClick(window->windowHandle(), key, modifiers);
}

void Driver::boxSession(QMessageBox* box) {
    if (inBox_)
        violation(QStringLiteral("a second message box opened over one still open"));
    inBox_ = true;
    if (box != QApplication::activeModalWidget())
        violation(QStringLiteral("a message box that is not the modal one"));
    checkOneScreen("while a verdict box is open");
    // Whatever the pupil does to the box, until it closes or five events have passed.
    const int tries = pick(6);
    for (int i = 0; i < tries && box->isVisible(); ++i) {
        ++event_;
        switch (pick(5)) {
        case 0:
            randomClick(box, chance(0.5));
            break;
        // A click on the screen beneath: the box must keep it away.
        case 1:
            randomClick(ProgramFixture::shownScreen(), true);
            break;
        case 2:
            randomKey(box);
            break;
        case 3:
            if (QWidget* focus = box->focusWidget())
                typeText(focus, randomText());
            break;
        default:
            QTest::keyClick(ProgramFixture::shownScreen()->windowHandle(), Qt::Key_Space);
            break;
        }
        if (box->isVisible())
            checkOneScreen("while a verdict box is open");
    }
    if (box->isVisible()) {
        ++event_;
        switch (pick(4)) {
        case 0:
            box->buttons().value(0)->click();
            break;
        case 1:
            QTest::keyClick(box->windowHandle(), Qt::Key_Escape);
            break;
        case 2:
            QTest::keyClick(box->windowHandle(), Qt::Key_Return);
            break;
        default:
            box->close();
            break;
        }
    }
    if (box->isVisible())
        violation(QStringLiteral("the verdict box did not close"));
    ++boxesClosed_;
    inBox_ = false;
}

void Driver::topLevelEvent() {
    forms::Screen* screen = ProgramFixture::shownScreen();
    const QString before = screen->name();
    const int right = ProgramFixture::score().RightCount.value();
    const int wrong = ProgramFixture::score().WrongCount.value();
    const quint64 boxes = boxesShown_;
    const quint64 presses = presses_;

    const int kind = pick(100);
    if (kind < 45) {
        randomClick(screen, chance(0.6));
    } else if (kind < 70) {
        randomKey(screen);
    } else if (kind < 72) {
        knownAnswer(screen);
    } else if (kind < 88) {
        QWidget* focus = screen->focusWidget();
        if (auto* box = qobject_cast<QLineEdit*>(focus); box && chance(0.3))
            box->selectAll();
        typeText(focus ? focus : screen, randomText());
    } else if (kind < 99) {
        testsupport::manualClock().advance(pick(1500));
    } else if (chance(0.004)) {
        paste(screen);
    } else if (chance(0.1)) {
        // The window's own close control: the program ends, as on "Выход".
        screen->close();
    } else {
        QCoreApplication::processEvents();
    }
    QCoreApplication::processEvents();

    if (program_.endRequests() > 0) {
        restart();
        checkOneScreen("after a fresh start");
        checkCounters("after a fresh start");
        return;
    }
    checkOneScreen("after an event");
    const QString after = ProgramFixture::shownScreen()->name();
    hookTaskButtons();

    const quint64 pressed = presses_ - presses;
    const quint64 shownBoxes = boxesShown_ - boxes;
    const int dRight = ProgramFixture::score().RightCount.value() - right;
    const int dWrong = ProgramFixture::score().WrongCount.value() - wrong;
    if (pressed > 1)
        violation(QStringLiteral("one event pressed %1 task buttons").arg(pressed));
    if (pressed == 1) {
        if (shownBoxes != 1)
            violation(QStringLiteral("a press on %1 showed %2 verdict boxes")
                          .arg(pressedScreen_)
                          .arg(shownBoxes));
        if (!((dRight == 1 && dWrong == 0) || (dRight == 0 && dWrong == 1)))
            violation(QStringLiteral("a press on %1 changed the counters by %2 right, %3 wrong")
                          .arg(pressedScreen_)
                          .arg(dRight)
                          .arg(dWrong));
        const QString next = testsupport::catalogue().answerRule(pressedScreen_)->next;
        if (before != pressedScreen_ || after != next)
            violation(QStringLiteral("a press on %1 (shown: %2) led to %3, not %4")
                          .arg(pressedScreen_, before, after, next));
        ++answeredSinceStart_;
        (dRight == 1 ? rightAnswers_ : wrongAnswers_)++;
    } else {
        if (shownBoxes != 0)
            violation(QStringLiteral("%1 message boxes without a task's press (on %2)")
                          .arg(shownBoxes)
                          .arg(before));
        const Test* started = testOf(before);
        if (started && before == started->intro && after == started->tasks.first()) {
            ++starts_;
            current_ = started;
            answeredSinceStart_ = 0;
            if (ProgramFixture::score().RightCount.value() != 0 ||
                ProgramFixture::score().WrongCount.value() != 0)
                violation(QStringLiteral("the start on %1 left the counters at %2 right, %3 wrong")
                              .arg(before)
                              .arg(ProgramFixture::score().RightCount.value())
                              .arg(ProgramFixture::score().WrongCount.value()));
        } else if (dRight != 0 || dWrong != 0) {
            violation(QStringLiteral("the counters changed by %1 right, %2 wrong with no task "
                                     "pressed (%3 -> %4)")
                          .arg(dRight)
                          .arg(dWrong)
                          .arg(before, after));
        }
    }
    checkCounters("after an event");
}

int Driver::run() {
    qApp->installEventFilter(this);
    wall_.start();
    program_.start();
    hookTaskButtons();
    checkOneScreen("at the start");
    quint64 nextReport = 100000;
    while ((maxEvents_ == 0 || event_ < maxEvents_) &&
           (maxSeconds_ <= 0 || double(wall_.elapsed()) / 1000.0 < maxSeconds_)) {
        ++event_;
        topLevelEvent();
        if (!quiet_ && event_ >= nextReport) {
            nextReport += 100000;
            std::printf("  %llu events, %.0f s, %llu restarts, %llu boxes, VmRSS %ld kB, "
                        "VmHWM %ld kB\n",
                        static_cast<unsigned long long>(event_), double(wall_.elapsed()) / 1000.0,
                        static_cast<unsigned long long>(restarts_),
                        static_cast<unsigned long long>(boxesClosed_),
                        testsupport::statusFieldKb("VmRSS:"), vmHwmKb());
            std::fflush(stdout);
        }
    }
    const double seconds = double(wall_.elapsed()) / 1000.0;
    QStringList seen(screensSeen_.begin(), screensSeen_.end());
    std::sort(seen.begin(), seen.end());
    std::printf(
        "endurance: seed %llu, %llu events in %.1f s (%.0f events/s)\n"
        "  verdict boxes shown %llu, closed %llu; task presses %llu (%llu right, %llu "
        "wrong); test starts %llu\n"
        "  restarts after Выход or the close control %llu; 1 MB pastes %llu\n"
        "  screens seen %lld of %lld: %s\n"
        "  peak memory (VmHWM) %.1f MB\n",
        static_cast<unsigned long long>(seed_), static_cast<unsigned long long>(event_), seconds,
        double(event_) / std::max(seconds, 0.001), static_cast<unsigned long long>(boxesShown_),
        static_cast<unsigned long long>(boxesClosed_), static_cast<unsigned long long>(presses_),
        static_cast<unsigned long long>(rightAnswers_),
        static_cast<unsigned long long>(wrongAnswers_), static_cast<unsigned long long>(starts_),
        static_cast<unsigned long long>(restarts_), static_cast<unsigned long long>(pastes_),
        static_cast<long long>(seen.size()),
        static_cast<long long>(testsupport::catalogue().screenNames().size()),
        qPrintable(seen.join(QLatin1Char(' '))), double(vmHwmKb()) / 1024.0);
    std::fflush(stdout);
    qApp->removeEventFilter(this);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    standardHandler = qInstallMessageHandler(quietHandler);
    testsupport::prepareEnvironment();
    QApplication app(argc, argv);
    shell::prepareApplication(app);
    testsupport::manualClock();

    QCommandLineParser options;
    const QCommandLineOption seedOption(
        QStringLiteral("seed"), QStringLiteral("Seed of the random pupil."), QStringLiteral("N"));
    const QCommandLineOption eventsOption(QStringLiteral("events"),
                                          QStringLiteral("Events to send."), QStringLiteral("N"));
    const QCommandLineOption secondsOption(QStringLiteral("seconds"),
                                           QStringLiteral("Seconds to run."), QStringLiteral("N"));
    const QCommandLineOption quietOption(QStringLiteral("quiet"),
                                         QStringLiteral("No progress lines."));
    options.addOptions({seedOption, eventsOption, secondsOption, quietOption});
    options.process(app);
    const quint64 seed = options.isSet(seedOption) ? options.value(seedOption).toULongLong()
                                                   : quint64(std::random_device{}());
    quint64 events = options.value(eventsOption).toULongLong();
    const double seconds = options.value(secondsOption).toDouble();
    const bool quiet = options.isSet(quietOption);
    if (events == 0 && seconds <= 0)
        events = 10000;
    std::printf("endurance: seed %llu\n", static_cast<unsigned long long>(seed));
    std::fflush(stdout);
    // Said first, so that a run that crashes can be repeated.
    std::fprintf(stderr, "endurance: seed %llu\n", static_cast<unsigned long long>(seed));
    Driver driver(seed, events, seconds, quiet);
    return driver.run();
}
