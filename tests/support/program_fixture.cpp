/*
 * Runs the real program inside the test process and drives its widgets with simulated mouse and
 * key events. prepareEnvironment() has to come before the application object, since Qt reads its
 * platform from the environment when that is built. create() builds a new program and makes its
 * fixture the current one, through which the static accessors reach the screens and the score. The
 * manual clock and the catalogue are made on first use and kept for later fixtures.
 */
#include "support/program_fixture.h"

#include "forms/clock.h"
#include "forms/screen.h"
#include "shell/application.h"
#include "shell/program.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

namespace testsupport {

namespace {

ProgramFixture* currentFixture = nullptr;

} // namespace

void prepareEnvironment() {
    shell::prepareEnvironment();
    // A platform already set in the environment is kept, and no screen configuration is written
    // then.
    if (qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        return;
    // A folder of this process's own: suites started side by side never share the file.
    static QTemporaryDir folder;
    const QString config = folder.filePath(QStringLiteral("screen-1280x1024.json"));
    QFile file(config);
    if (file.open(QIODevice::WriteOnly))
        file.write(R"({"windowFrameMargins": false, "screens": [{"name": "s0", "x": 0, "y": 0,
            "width": 1280, "height": 1024, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    file.close();
    qputenv("QT_QPA_PLATFORM", (QStringLiteral("offscreen:configfile=") + config).toLocal8Bit());
}

// The first call hands the clock over to forms::Clock and keeps a raw pointer to it; later calls
// only return it.
ManualClock& manualClock() {
    static ManualClock* clock = [] {
        auto owned = std::make_unique<ManualClock>();
        ManualClock* raw = owned.get();
        forms::Clock::replace(std::move(owned));
        return raw;
    }();
    return *clock;
}

const shell::Catalogue& catalogue() {
    static const shell::Catalogue read = shell::Catalogue::read(QStringLiteral(":/"));
    return read;
}

ProgramFixture::ProgramFixture(Time time) : time_(time) {
    if (time_ == Time::Manual)
        manualClock();
}

ProgramFixture::~ProgramFixture() {
    program_.reset();
    // A later fixture may be current by now, and its registration must survive.
    if (currentFixture == this)
        currentFixture = nullptr;
}

void ProgramFixture::create() {
    // The old run ends before time returns to 0: tick sources hold absolute due times, which
    // rewind() leaves alone.
    program_.reset();
    if (time_ == Time::Manual)
        manualClock().rewind();
    program_ = std::make_unique<shell::Program>(catalogue());
    currentFixture = this;
    // The handler shares the counter rather than capturing this, so the counter lives as long as
    // the handler does.
    std::shared_ptr<int> counter = endRequests_;
    *counter = 0;
    program_->navigator().setEndProgramHandler([counter] { ++*counter; });
}

void ProgramFixture::start() {
    create();
    program_->start();
}

shell::Program& ProgramFixture::program() {
    if (!currentFixture || !currentFixture->program_)
        qFatal("No program started");
    return *currentFixture->program_;
}

scoring::Score& ProgramFixture::score() {
    return program().score();
}

forms::Screen* ProgramFixture::screen(const QString& name) {
    return program().screens().screen(name);
}

QStringList ProgramFixture::shownScreens() {
    QStringList shown;
    for (forms::Screen* screen : program().screens().createdScreens())
        if (screen->isVisible())
            shown.append(screen->name());
    return shown;
}

// Null when nothing is visible; with several visible screens, the last in the order of
// createdScreens().
forms::Screen* ProgramFixture::shownScreen() {
    forms::Screen* shown = nullptr;
    for (forms::Screen* screen : program().screens().createdScreens())
        if (screen->isVisible())
            shown = screen;
    return shown;
}

void click(QWidget* widget) {
    QVERIFY2(widget, "no such control");
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
}

void clickControl(const QString& screen, const QString& control) {
    click(ProgramFixture::screen(screen)->control(control));
}

void typeKeys(QWidget* widget, const QString& text) {
    // QTest::keyClicks drops every character beyond Latin-1, so Cyrillic is typed here.
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A surrogate pair goes out as one key event, and i then skips its second half.
        qsizetype length = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QString character = text.mid(i, length);
        i += length - 1;
        const QChar first = character.at(0);
        // Letters and digits use their capital's code as the key, as Qt::Key does for Latin: "a"
        // gives 0x41, Key_A.
        int key = Qt::Key_unknown;
        if (first == QLatin1Char(' '))
            key = Qt::Key_Space;
        else if (first.isLetterOrNumber() && length == 1)
            key = first.toUpper().unicode();
        QTest::sendKeyEvent(QTest::Click, widget, static_cast<Qt::Key>(key), character,
                            Qt::NoModifier);
        // A key can end the screen it was typed into (Enter on a button): stop there.
        if (!widget->isVisible())
            return;
    }
}

void typeInto(QLineEdit* box, const QString& text) {
    QVERIFY2(box, "no such box");
    box->setFocus();
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Delete);
    typeKeys(box, text);
    // Fails if the box cut or altered the text. It returns from this function alone, so callers
    // test currentTestFailed() before going on.
    QCOMPARE(box->text(), text);
}

void typeInto(const QString& screen, const QString& box, const QString& text) {
    typeInto(ProgramFixture::screen(screen)->textBox(box), text);
}

} // namespace testsupport
