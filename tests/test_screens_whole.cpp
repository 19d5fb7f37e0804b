// Checks over every screen at once: every picture a layout names is there, and what a
// pupil must read is not cut off.
#include "forms/image_control.h"
#include "forms/label_control.h"
#include "forms/screen.h"
#include "forms/screen_builder.h"
#include "support/test_main.h"

#include <QFontMetrics>
#include <QPushButton>

using testsupport::ProgramFixture;

namespace {

// A label under an image that lies above it and covers it is never seen.
bool isCoveredByAPicture(QWidget* label) {
    // Qt keeps sibling widgets in stacking order, lowest first, so the ones after the label lie
    // above it.
    const QObjectList& siblings = label->parentWidget()->children();
    for (qsizetype i = siblings.indexOf(label) + 1; i < siblings.size(); ++i) {
        auto* image = qobject_cast<forms::ImageControl*>(siblings.at(i));
        // An image control without a picture hides nothing, and one that covers just part of the
        // label leaves the rest to be read, so neither excuses the label from the check.
        if (image && !image->picture().isNull() && image->geometry().contains(label->geometry()))
            return true;
    }
    return false;
}

} // namespace

class WholeScreensTest : public QObject {
    Q_OBJECT
    ProgramFixture program;

private Q_SLOTS:
    // Once for all tests, as these only look at the screens and do not operate them.
    void initTestCase() { program.start(); }

    void everyPictureIsThere() {
        for (const QString& name : testsupport::catalogue().screenNames()) {
            const auto pictures =
                forms::ScreenBuilder::picturesOf(testsupport::catalogue().layout(name));
            for (const auto& [path, placement] : pictures) {
                const forms::RenderedPicture picture = forms::PictureStore::render(path, placement);
                // The message gives screen and path, and the test ends at the first picture that
                // fails.
                QVERIFY2(!picture.naturalSize.isEmpty(),
                         qPrintable(name + QLatin1Char(' ') + path));
                QVERIFY2(!picture.image.isNull(), qPrintable(name + QLatin1Char(' ') + path));
            }
        }
    }

    void everyCaptionFitsItsBox_data() {
        QTest::addColumn<QString>("screen");
        for (const QString& name : testsupport::catalogue().screenNames())
            QTest::newRow(qPrintable(name)) << name;
    }
    void everyCaptionFitsItsBox() {
        QFETCH(QString, screen);
        forms::Screen* shown = ProgramFixture::screen(screen);
        // Collects every text that does not fit, so one run reports all of a screen's.
        QStringList cut;
        for (auto* label : shown->findChildren<forms::LabelControl*>()) {
            // isHidden tells whether the label itself was hidden; isVisible would also depend on
            // the screen being shown.
            if (label->isHidden() || isCoveredByAPicture(label))
                continue;
            const QFontMetrics metrics(label->font());
            // Trailing line breaks show nothing; a descender may touch the bottom edge.
            QString text = label->drawnText();
            // Each trailing break would add an empty line to the measured height.
            while (text.endsWith(QLatin1Char('\n')))
                text.chop(1);
            // The text is wrapped at the label's width, so too much text shows as extra height,
            // and extra width means a single word is wider than the box.
            const QRect needed = metrics.boundingRect(
                label->rect(), int(label->alignment()) | Qt::TextWordWrap, text);
            // With a descent of 4, a text needing 24 pixels passes in a label 20 high, and one
            // needing 25 is cut.
            if (needed.height() - metrics.descent() > label->height() ||
                needed.width() > label->width())
                cut << QStringLiteral("%1 needs %2x%3 in %4x%5")
                           .arg(label->objectName())
                           .arg(needed.width())
                           .arg(needed.height())
                           .arg(label->width())
                           .arg(label->height());
        }
        for (auto* button : shown->findChildren<QPushButton*>()) {
            const QFontMetrics metrics(button->font());
            // The text is wrapped 4 pixels inside each edge but may measure up to 4 less than the
            // full size: a button of 100 by 30 wraps at 92 and passes up to 96 by 26.
            const QRect needed =
                metrics.boundingRect(button->rect().adjusted(4, 4, -4, -4),
                                     Qt::AlignCenter | Qt::TextWordWrap, button->text());
            if (needed.height() > button->height() - 4 || needed.width() > button->width() - 4)
                cut << button->objectName() + QStringLiteral(" (button)");
        }
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("; "))));
    }
};

QUIZ_TEST_MAIN(WholeScreensTest)
#include "test_screens_whole.moc"
