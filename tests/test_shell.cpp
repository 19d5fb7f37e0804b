// The title screen's reveal, About, the topic chooser, the screen lifecycle and the cursors.
#include "forms/label_control.h"
#include "forms/screen.h"
#include "forms/timer_control.h"
#include "shell/screen_registry.h"
#include "support/task_driver.h"
#include "support/test_main.h"

#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

using testsupport::ProgramFixture;
using testsupport::revealAndGoToMenu;

namespace {

// These strings are the keys that ProgramFixture::screen() looks screens up by and that
// shownScreens() is compared with, so they must match the program's names to the letter: the About
// key has no space, unlike the button's caption.
const QString Title = QStringLiteral("Главная");
const QString About = QStringLiteral("Опрограмме");
const QString Menu = QStringLiteral("Далее");

// How the About text ends, its resolution sentence on a line of its own after it.
const QString AboutEnd = QStringLiteral("знакомство с окнами и меню.\r\nРекомендуемое разрешение "
                                        "экрана 1280*1024.");

// Which of the title's four items show: title, "О программе", "Далее", "Выход".
QString revealed() {
    // isHidden() tells whether the item itself was hidden, not whether its window is on view, so
    // the result also holds while another screen covers the title. After 2500 ms it is "++--".
    forms::Screen* title = ProgramFixture::screen(Title);
    QString shown;
    for (const char* name : {"Label1", "Command1", "Command2", "Command3"})
        shown +=
            title->control(QLatin1String(name))->isHidden() ? QLatin1Char('-') : QLatin1Char('+');
    return shown;
}

// Records the size of the first frame painted after it is reset.
class FirstPaintSize : public QObject {
public:
    // Invalid until a frame arrives. Assigning QSize() arms the recorder again for the next
    // showing.
    QSize size;

protected:
    // Runs before the watched object handles the event and returns false, so painting goes on as
    // usual. The cast needs a QWidget, so install this on widgets only.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !size.isValid())
            size = static_cast<QWidget*>(watched)->size();
        return false;
    }
};

} // namespace

// Time here moves only where a test advances the manual clock, and a title button has to be
// revealed before it is clicked: that is why tests advance 2000 ms before using Command1 and 4000
// ms before Command3. Waits with QTRY_ or qWaitFor are for the window system, which works in real
// time.
class ShellTest : public QObject {
    Q_OBJECT
    ProgramFixture program;

private Q_SLOTS:
    // Qt Test calls this before each test function and each data row. The rows' times, counted
    // from zero, and the expected end request counts rely on start() giving a fresh program.
    void init() { program.start(); }

    void startsOnTheTitleScreenAlone() {
        QCOMPARE(ProgramFixture::shownScreens(), QStringList{Title});
        QVERIFY(ProgramFixture::screen(Title)->isMaximized());
        // The window system may deliver the maximized size later than the state, so this polls
        // instead of comparing once. The tests need a 1280x1024 display.
        QTRY_COMPARE(ProgramFixture::screen(Title)->size(), QSize(1280, 1024));
    }

    // Each item shows at its whole second and not a millisecond before.
    void revealsOneItemASecond_data() {
        QTest::addColumn<int>("ms");
        QTest::addColumn<QString>("shown");
        QTest::newRow("start") << 0 << "----";
        QTest::newRow("0.999 s") << 999 << "----";
        QTest::newRow("1 s: title") << 1000 << "+---";
        QTest::newRow("1.999 s") << 1999 << "+---";
        QTest::newRow("2 s: О программе") << 2000 << "++--";
        QTest::newRow("2.999 s") << 2999 << "++--";
        QTest::newRow("3 s: Далее") << 3000 << "+++-";
        QTest::newRow("3.999 s") << 3999 << "+++-";
        QTest::newRow("4 s: Выход") << 4000 << "++++";
        // Far past the last reveal: nothing may be hidden again or toggled by later ticks.
        QTest::newRow("a minute") << 60000 << "++++";
    }
    void revealsOneItemASecond() {
        QFETCH(int, ms);
        QFETCH(QString, shown);
        // Each row makes its whole advance in one call, so the later rows also check that several
        // reveals falling due within one jump all take effect.
        testsupport::manualClock().advance(ms);
        QCOMPARE(revealed(), shown);
    }

    void revealGoesOnWhileTheScreenIsHidden() {
        // Two items show at 2500 ms. The next 1000 ms pass with About in front, so the third item
        // falls due at 3000 while the title is hidden. The last 500 ms land exactly on 4000, which
        // shows that the time spent away counted in full.
        testsupport::manualClock().advance(2500);
        testsupport::clickControl(Title, QStringLiteral("Command1"));
        QCOMPARE(ProgramFixture::shownScreens(), QStringList{About});
        testsupport::manualClock().advance(1000);
        testsupport::clickControl(About, QStringLiteral("Command1"));
        QCOMPARE(ProgramFixture::shownScreens(), QStringList{Title});
        QCOMPARE(revealed(), QStringLiteral("+++-"));
        testsupport::manualClock().advance(500);
        QCOMPARE(revealed(), QStringLiteral("++++"));
    }

    void titleButtonsArePaintedInTheirOwnColour() {
        testsupport::manualClock().advance(4000);
        forms::Screen* title = ProgramFixture::screen(Title);
        // The hex value lists blue, green, red, so its FF is the blue part, while QColor takes red
        // first.
        const QColor layoutColour(192, 192, 255); // &H00FFC0C0&
        for (const char* name : {"Command1", "Command2", "Command3"}) {
            QPushButton* button = title->button(QLatin1String(name));
            const QImage shown = button->grab().toImage();
            // Every pixel inside the border that the caption does not cover.
            const QRect inside = button->rect().adjusted(2, 2, -2, -2);
            // Repeats the button's centred, wrapped caption layout and widens it by 2 pixels, so
            // that the soft edges of the letters are not compared with the face colour.
            const QRect caption =
                QFontMetrics(button->font())
                    .boundingRect(inside, Qt::AlignCenter | Qt::TextWordWrap, button->text())
                    .adjusted(-2, -2, 2, 2);
            int faceSeen = 0;
            for (int y = inside.top(); y <= inside.bottom(); ++y)
                for (int x = inside.left(); x <= inside.right(); ++x) {
                    if (caption.contains(x, y))
                        continue;
                    QVERIFY2(shown.pixelColor(x, y) == layoutColour,
                             qPrintable(QStringLiteral("%1 at %2,%3").arg(name).arg(x).arg(y)));
                    ++faceSeen;
                }
            // Guards against an empty check: were the caption rectangle to cover nearly the whole
            // button, the loop would skip its pixels and pass without having looked at the face.
            QVERIFY(faceSeen > inside.width() * inside.height() / 2);
        }
    }

    void revealTimersTickOnceEach() {
        testsupport::manualClock().advance(4000);
        forms::Screen* title = ProgramFixture::screen(Title);
        // A timer still enabled after its reveal would keep ticking.
        for (const char* name : {"Timer1", "Timer2", "Timer3", "Timer4", "Timer5"})
            QVERIFY2(!title->timer(QLatin1String(name))->isEnabled(), name);
        // Coming back from About does not start the reveal again.
        testsupport::clickControl(Title, QStringLiteral("Command1"));
        testsupport::clickControl(About, QStringLiteral("Command1"));
        QCOMPARE(revealed(), QStringLiteral("++++"));
    }

    void exitEndsTheProgramOnceRevealed() {
        testsupport::manualClock().advance(4000);
        testsupport::clickControl(Title, QStringLiteral("Command3"));
        // The end is only counted, and the test process runs on to read the count.
        QCOMPARE(program.endRequests(), 1);
    }

    // The About text is built once, however often the screen is shown: the resolution
    // sentence once, on a line of its own right after the text, with no blank line between.
    void aboutTextIsBuiltOnceWithTheResolutionOnItsOwnLine() {
        testsupport::manualClock().advance(2000);
        // Repeated visits expose text that is appended on each showing: the third would then hold
        // the resolution sentence three times.
        for (int visit = 0; visit < 3; ++visit) {
            testsupport::clickControl(Title, QStringLiteral("Command1"));
            const QString shown =
                ProgramFixture::screen(About)->label(QStringLiteral("Label1"))->caption();
            QVERIFY2(shown.startsWith(QStringLiteral("Программа с контрольными работами по "
                                                     "информатике создана")),
                     qPrintable(shown));
            QVERIFY(shown.contains(QStringLiteral(" 'Информатика в играх и задачах' ")));
            QVERIFY2(shown.endsWith(AboutEnd), qPrintable(shown));
            QCOMPARE(shown.count(QStringLiteral("разрешение")), 1);
            // AboutEnd already holds one CR LF pair, so a count of one for each character rules
            // out any other line break in the text.
            QCOMPARE(shown.count(QLatin1Char('\n')), 1);
            QCOMPARE(shown.count(QLatin1Char('\r')), 1);
            testsupport::clickControl(About, QStringLiteral("Command1"));
        }
    }

    void aboutBackButtonHasTheFirstFocus() {
        testsupport::manualClock().advance(2000);
        testsupport::clickControl(Title, QStringLiteral("Command1"));
        forms::Screen* about = ProgramFixture::screen(About);
        QVERIFY(QTest::qWaitForWindowActive(about));
        // The key goes to whatever holds the focus, without naming the button, so the window must
        // be active first.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QCOMPARE(ProgramFixture::shownScreens(), QStringList{Title});
    }

    void topicPicturesStartTheirTests_data() {
        QTest::addColumn<QString>("picture");
        QTest::addColumn<QPoint>("where");
        QTest::addColumn<QString>("intro");
        QTest::newRow("sets, centre") << "Image1" << QPoint(136, 106) << "Form1";
        // Points are relative to the picture control. The corner rows require the whole rectangle
        // to react, transparent parts included.
        QTest::newRow("sets, transparent corner") << "Image1" << QPoint(1, 1) << "Form1";
        QTest::newRow("algorithms, centre") << "Image2" << QPoint(136, 106) << "Множества";
        QTest::newRow("algorithms, transparent corner")
            << "Image2" << QPoint(270, 210) << "Множества";
        QTest::newRow("objects, centre") << "Image3" << QPoint(136, 110) << "Form7";
        QTest::newRow("objects, transparent corner") << "Image3" << QPoint(1, 218) << "Form7";
    }
    void topicPicturesStartTheirTests() {
        QFETCH(QString, picture);
        QFETCH(QPoint, where);
        QFETCH(QString, intro);
        revealAndGoToMenu();
        // The pointer is used again after the round trip, so the test also relies on the menu
        // keeping its controls.
        QWidget* image = ProgramFixture::screen(Menu)->control(picture);
        QTest::mouseClick(image, Qt::LeftButton, Qt::NoModifier, where);
        QCOMPARE(ProgramFixture::shownScreens(), QStringList{intro});
        // Back in the menu, the same topic finds its intro screen as it was.
        forms::Screen* introScreen = ProgramFixture::screen(intro);
        testsupport::click(introScreen->control(QStringLiteral("Command2")));
        QCOMPARE(ProgramFixture::shownScreens(), QStringList{Menu});
        QTest::mouseClick(image, Qt::LeftButton, Qt::NoModifier, where);
        // Compares addresses: a new screen under the same name would not do.
        QCOMPARE(ProgramFixture::screen(intro), introScreen);
    }

    void clicksBesideThePicturesDoNothing() {
        revealAndGoToMenu();
        forms::Screen* menu = ProgramFixture::screen(Menu);
        for (const char* name : {"Image6", "Label1"})
            testsupport::click(menu->control(QLatin1String(name)));
        QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, QPoint(640, 990));
        QCOMPARE(ProgramFixture::shownScreens(), QStringList{Menu});
        QCOMPARE(program.endRequests(), 0);
    }

    void spaceOrEnterOnTheFreshMenuEndsTheProgram_data() {
        QTest::addColumn<int>("key");
        QTest::newRow("Space") << int(Qt::Key_Space);
        // Key_Return is the main Enter key; the keypad's is Key_Enter, which is not covered here.
        QTest::newRow("Enter") << int(Qt::Key_Return);
    }
    void spaceOrEnterOnTheFreshMenuEndsTheProgram() {
        QFETCH(int, key);
        revealAndGoToMenu();
        forms::Screen* menu = ProgramFixture::screen(Menu);
        QVERIFY(QTest::qWaitForWindowActive(menu));
        // Checked before the key is sent, so that a wrong first focus is reported as such and not
        // as a missing end request.
        QCOMPARE(QApplication::focusWidget(), menu->control(QStringLiteral("Command4")));
        QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(key));
        QCOMPARE(program.endRequests(), 1);
    }

    void closingAWindowEndsTheProgramAndKeepsTheScreen() {
        forms::Screen* title = ProgramFixture::screen(Title);
        title->close();
        QCOMPARE(program.endRequests(), 1);
        // Closing must neither delete the screen nor make the program build another: the lookup
        // has to return the same object.
        QCOMPARE(ProgramFixture::screen(Title), title);
    }

    void aScreenIsCreatedOnceAndKeepsItsState() {
        revealAndGoToMenu();
        forms::Screen* menu = ProgramFixture::screen(Menu);
        auto* greeting = menu->label(QStringLiteral("Label1"));
        // This caption exists only in the running label, so it is lost if the menu is rebuilt or
        // its texts are set again on the way back.
        greeting->setCaption(QStringLiteral("changed"));
        testsupport::click(menu->control(QStringLiteral("Image1")));
        testsupport::click(
            ProgramFixture::screen(QStringLiteral("Form1"))->control(QStringLiteral("Command2")));
        QCOMPARE(ProgramFixture::screen(Menu), menu);
        QCOMPARE(greeting->caption(), QStringLiteral("changed"));
    }

    void everyShowingIsDrawnFullSizeFromItsFirstFrame() {
        testsupport::manualClock().advance(2000);
        forms::Screen* title = ProgramFixture::screen(Title);
        // Filters on the stack are enough, because Qt removes an event filter when its object is
        // destroyed, even though the screens outlive it.
        FirstPaintSize aboutPaint, titlePaint;
        ProgramFixture::screen(About)->installEventFilter(&aboutPaint);
        title->installEventFilter(&titlePaint);
        for (int visit = 0; visit < 2; ++visit) {
            // Both are armed before leaving the title, since the first frame can be painted as
            // soon as the event loop runs. The second round covers screens that were shown before
            // and hidden.
            aboutPaint.size = titlePaint.size = QSize();
            testsupport::clickControl(Title, QStringLiteral("Command1"));
            QTRY_VERIFY(aboutPaint.size.isValid());
            QCOMPARE(aboutPaint.size, QSize(1280, 1024));
            testsupport::clickControl(About, QStringLiteral("Command1"));
            QTRY_VERIFY(titlePaint.size.isValid());
            QCOMPARE(titlePaint.size, QSize(1280, 1024));
        }
        // What reaches the screen is the whole screen, not a stale or empty store.
        QTest::qWait(20);
        // grabWindow() reads what the window system displays, while title->grab() renders the
        // widget afresh, so a difference means that the display lags behind the widget.
        const QImage onScreen = title->screen()->grabWindow(title->winId()).toImage();
        QCOMPARE(onScreen.size(), QSize(1280, 1024));
        // QImage comparison depends on the pixel format, hence the conversion. The bottom 24 rows
        // are left out.
        QCOMPARE(onScreen.copy(0, 0, 1280, 1000),
                 title->grab().toImage().copy(0, 0, 1280, 1000).convertToFormat(onScreen.format()));
        // Showing the shown screen only brings it to the front.
        ProgramFixture::program().navigator().SwitchScreen(title, Title);
        QCOMPARE(ProgramFixture::shownScreens(), QStringList{Title});
        QTRY_COMPARE(title->size(), QSize(1280, 1024));
    }

    void switchingShowsExactlyOneScreen() {
        testsupport::manualClock().advance(4000);
        ProgramFixture::program().navigator().SwitchScreen(ProgramFixture::screen(Title), Menu);
        // Repeats the switch with a title that is already hidden. The menu must stay the one shown
        // screen, listed once.
        ProgramFixture::program().navigator().SwitchScreen(ProgramFixture::screen(Title), Menu);
        QCOMPARE(ProgramFixture::shownScreens(), QStringList{Menu});
    }
};

// The moc include after this is needed because the Q_OBJECT class is defined in a .cpp file;
// without it the class's meta-object code would not be linked.
QUIZ_TEST_MAIN(ShellTest)
#include "test_shell.moc"
