// Every screen as the pupil first sees it, compared with its reviewed reference image in
// tests/references: a word changed, a label hidden or moved, a colour or a picture wrong
// shows there, whatever the layouts say. scripts/update-references renders new references
// after a deliberate change.
#include "forms/hand_cursor.h"
#include "forms/screen.h"
#include "image_difference.h"
#include "support/task_driver.h"
#include "support/test_main.h"

#include <QDir>
#include <QFileInfo>
#include <QStyleHints>

using testsupport::ProgramFixture;

namespace {

const QString ReferenceFolder = QStringLiteral(QUIZ_REFERENCES_DIR);
const QString DifferenceFolder = QStringLiteral(QUIZ_REFERENCE_DIFFERENCES_DIR);
// Set by scripts/update-references: the folder that takes the renderings that no longer
// match, or every rendering where QUIZ_NEW_REFERENCES_ALL is set too.
const QString NewReferenceFolder = qEnvironmentVariable("QUIZ_NEW_REFERENCES");
const bool RenderAll = qEnvironmentVariableIsSet("QUIZ_NEW_REFERENCES_ALL");

// A pixel matches if its colour lies within 32 of the colours around its place in the
// other image, so an edge the rasterizer put a pixel further still matches. Measured on
// these screens: against their 256-colour references the renderings leave at most 25 pixels
// of a screen unmatched, as many with no hinting or with the autohinter in place of slight
// hinting, and 29 with subpixel antialiasing. A label moved by two pixels leaves over 4000,
// one letter changed 245, a label hidden 946 and more, a colour moved by 33 in one channel
// over 17000; moved by one pixel, or a colour by 32, it passes.
constexpr testsupport::Tolerance ScreenTolerance{32, 1, 100};

// Every screen is compared under the font rendering the references were made with, whatever
// the machine or its user has set: full hinting lengthens a line of text by up to ten
// pixels (up to 36000 pixels of a screen unmatched) and text without antialiasing leaves up
// to 2400, more than any tolerance could allow and still see a letter changed.
[[maybe_unused]] const bool fontRenderingPinned = [] {
    return qputenv("FONTCONFIG_FILE", QByteArray(QUIZ_REFERENCES_DIR "/fonts.conf"));
}();

QString referencePath(const QString& screen) {
    return QDir(ReferenceFolder).filePath(screen + QStringLiteral(".png"));
}

// The title's reveal over, then the screen as the pupil first sees it: task screens empty,
// About with its text built, results with three right answers and one wrong.
QImage firstSight(const QString& screen) {
    testsupport::manualClock().advance(4000);
    ProgramFixture::score().RightCount.setForTesting(3);
    ProgramFixture::score().WrongCount.setForTesting(1);
    forms::Screen* shown = testsupport::showScreen(screen);
    if (!QTest::qWaitForWindowActive(shown))
        return {};
    return shown->grab().toImage();
}

void writeNewReference(const QString& screen, const QImage& rendering) {
    const QString file = QDir(NewReferenceFolder).filePath(screen + QStringLiteral(".png"));
    QDir().mkpath(QFileInfo(file).path());
    QVERIFY2(rendering.save(file), qPrintable(file));
    qInfo("%s", qPrintable(file));
}

// The rendering, the reference and where they differ, side by side in the build folder.
QString writeDifference(const QString& screen, const QImage& rendering, const QImage& reference,
                        const testsupport::ImageDifference& difference) {
    const QString stem = QDir(DifferenceFolder).filePath(screen);
    QDir().mkpath(QFileInfo(stem).path());
    rendering.save(stem + QStringLiteral(".rendered.png"));
    reference.save(stem + QStringLiteral(".reference.png"));
    difference.marked.save(stem + QStringLiteral(".difference.png"));
    return stem + QStringLiteral(".{rendered,reference,difference}.png");
}

} // namespace

class ScreenReferencesTest : public QObject {
    Q_OBJECT
    ProgramFixture program;

private Q_SLOTS:
    void initTestCase() {
        // A text cursor that blinks would show in some renderings and not in others.
        QGuiApplication::styleHints()->setCursorFlashTime(0);
        QDir(DifferenceFolder).removeRecursively();
    }
    void init() { program.start(); }

    void matchesReference_data() {
        QTest::addColumn<QString>("screen");
        for (const QString& name : testsupport::catalogue().screenNames())
            QTest::newRow(qPrintable(name)) << name;
    }
    void matchesReference() {
        QFETCH(QString, screen);
        const QImage rendering = firstSight(screen);
        QVERIFY2(!rendering.isNull(), "the screen was never active");
        QCOMPARE(rendering.size(), QSize(1280, 1024));

        const QImage reference(referencePath(screen));
        const testsupport::ImageDifference difference =
            testsupport::compareImages(rendering, reference, ScreenTolerance);
        qInfo("%s: %d pixels unmatched (at most %d)", qPrintable(screen), difference.unmatched,
              ScreenTolerance.pixels);
        if (!NewReferenceFolder.isEmpty()) {
            if (RenderAll || reference.isNull() || !difference.within(ScreenTolerance))
                writeNewReference(screen, rendering);
            return;
        }
        QVERIFY2(!reference.isNull(),
                 qPrintable(referencePath(screen) +
                            QStringLiteral(" is missing: run scripts/update-references")));
        if (!difference.within(ScreenTolerance)) {
            const QString written = writeDifference(screen, rendering, reference, difference);
            const QRect at = difference.bounds;
            QFAIL(qPrintable(QStringLiteral("%1 pixels unmatched (at most %2), within %3,%4 "
                                            "%5x%6; see %7")
                                 .arg(difference.unmatched)
                                 .arg(ScreenTolerance.pixels)
                                 .arg(at.x())
                                 .arg(at.y())
                                 .arg(at.width())
                                 .arg(at.height())
                                 .arg(written)));
        }
    }

    // The hand pointer is drawn by the program: it must be the reviewed one, pixel for pixel.
    void handPointerMatchesReference() {
        const QString name = QStringLiteral("pointers/hand");
        const QImage drawn = forms::handCursorImage().convertToFormat(QImage::Format_ARGB32);
        const QImage reference = QImage(referencePath(name)).convertToFormat(QImage::Format_ARGB32);
        if (!NewReferenceFolder.isEmpty()) {
            if (RenderAll || drawn != reference)
                writeNewReference(name, drawn);
            return;
        }
        QVERIFY2(!reference.isNull(),
                 qPrintable(referencePath(name) +
                            QStringLiteral(" is missing: run scripts/update-references")));
        if (drawn != reference) {
            const testsupport::ImageDifference difference =
                testsupport::compareImages(drawn, reference, {});
            QFAIL(qPrintable(QStringLiteral("%1 pixels differ; see %2")
                                 .arg(difference.unmatched)
                                 .arg(writeDifference(name, drawn, reference, difference))));
        }
    }

    void everyReferenceIsAScreen() {
        const QStringList screens = testsupport::catalogue().screenNames();
        for (const QString& file : QDir(ReferenceFolder).entryList({QStringLiteral("*.png")}))
            QVERIFY2(screens.contains(file.chopped(4)),
                     qPrintable(file + QStringLiteral(" is the reference of no screen")));
    }
};

QUIZ_TEST_MAIN(ScreenReferencesTest)
#include "test_screen_references.moc"
