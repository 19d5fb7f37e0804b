// What every screen shows that a layout could get wrong without a picture showing it: its
// window caption, its pointers, and the size of each of its pictures. The table below is
// written from the screens' descriptions, not read from the layouts, so a careless edit of
// a layout disagrees with it.
#include "forms/hand_cursor.h"
#include "forms/picture_box.h"
#include "forms/picture_store.h"
#include "forms/screen.h"
#include "forms/screen_builder.h"
#include "support/task_driver.h"
#include "support/test_main.h"

#include <QPushButton>
#include <QScreen>
#include <algorithm>

using testsupport::ProgramFixture;

namespace {

// Pointers are compared by name: pointerName has to return these very strings for a live cursor,
// and a failed comparison then prints words instead of enum numbers.
const QString Hand = QStringLiteral("hand");
const QString Arrow = QStringLiteral("arrow");
const QString FourWayArrow = QStringLiteral("four-way arrow");
// The screen's own background picture, as against a control's.
const QString Background = QStringLiteral("background");

// The control is given by the name that Screen::control finds it under, the pointer by one of the
// three pointer names above.
struct ControlPointer {
    QString control;
    QString pointer;
};

// Here shownBy is a control's name or Background. The pixels are the picture's natural size,
// before it is fitted to its box, so a control may be larger or smaller than what is stated.
struct PictureSize {
    QString shownBy;
    QSize pixels;
};

// One row of the table. The screen name is the key; captions cannot serve, since several screens
// share one: Далее, Form2 and Вторая are all captioned "Form2".
struct ScreenFacts {
    QString screen;
    QString caption;
    // The pointer over the screen itself, checked apart from those of its controls.
    QString surfacePointer;
    // Every button of the screen, and its clickable pictures.
    QList<ControlPointer> pointers;
    // Every picture the screen shows.
    QList<PictureSize> pictures;
};

// Scalable pictures are given in twips; they come out at the nearest whole pixel.
QSize fromTwips(int width, int height) {
    // At 96 dots per inch a pixel is 15 twips. Image1 of Далее, 4090 by 3178 twips, gives 272.67
    // by 211.87 and so 273 by 212 pixels; integer division would cut that to 272 by 211.
    return {qRound(width / 15.0), qRound(height / 15.0)};
}

// The table is built on the first call and lives until the program ends, so references into it,
// such as those factsOf returns, stay valid throughout the run. A new screen needs an entry here,
// or everyScreenIsStated fails.
const QList<ScreenFacts>& screenFacts() {
    // Buttons that set no pointer of their own show their screen's.
    static const QList<ScreenFacts> facts = {
        // Set to the hand with no image of its own: the surface shows the arrow.
        {"Главная",
         "главная",
         Arrow,
         {{"Command1", Hand}, {"Command2", Hand}, {"Command3", Hand}, {"Label1", Arrow}},
         {{Background, {1400, 1050}}}},
        {"Опрограмме", "О программе", Arrow, {{"Command1", Hand}}, {}},
        {"Далее",
         "Form2",
         Arrow,
         {{"Command4", Hand},
          {"Image1", Hand},
          {"Image2", Hand},
          {"Image3", Hand},
          {"Image6", Arrow}},
         {{Background, {1599, 1000}},
          {"Image1", fromTwips(4090, 3178)},
          {"Image2", fromTwips(4090, 3178)},
          {"Image3", fromTwips(4090, 3298)},
          {"Image6", fromTwips(6326, 4176)}}},
        {"Form1",
         "Form1",
         Arrow,
         {{"Command1", Hand}, {"Command2", Hand}},
         {{Background, {1500, 1125}}}},
        {"Form2",
         "Form2",
         Arrow,
         {{"Command1", FourWayArrow}},
         {{"Picture1", {955, 852}}, {"Image1", {312, 358}}}},
        {"Form3",
         "Form3",
         Arrow,
         {{"Command1", Hand}},
         {{"Image2", {739, 393}}, {"Image1", {500, 574}}}},
        {"Form4",
         "",
         Arrow,
         {{"Command1", Hand}},
         {{"Picture1", {369, 372}}, {"Image1", {500, 618}}}},
        {"Form5",
         "Form5",
         Arrow,
         {{"Command1", Hand}},
         {{"Picture1", {211, 497}}, {"Image1", {437, 639}}}},
        {"Form6",
         "Form6",
         Arrow,
         {{"Command1", Hand}, {"Command2", Hand}},
         {{Background, {1500, 1125}}}},
        {"Множества",
         "Form1",
         Arrow,
         {{"Command1", Hand}, {"Command2", Hand}, {"Command4", Hand}},
         {{Background, {757, 792}}}},
        {"Вторая", "Form2", Arrow, {{"Command2", Hand}}, {{"Image1", {436, 577}}}},
        {"Третья", "Form3", Arrow, {{"Command1", Hand}}, {{"Image1", {490, 546}}}},
        {"Четвертая", "Form4", Arrow, {{"Command2", Hand}}, {{"Image1", {491, 698}}}},
        {"Пятая", "Form5", Hand, {{"Command2", Hand}}, {{"Image1", {625, 867}}}},
        {"Шестая", "Form6", Hand, {{"Command2", Hand}}, {{"Image2", {686, 341}}}},
        {"Седьмая",
         "Form7",
         Hand,
         {{"Command1", Hand}, {"Command2", Hand}},
         {{Background, {1400, 1000}}}},
        {"Form7",
         "Form7",
         Hand,
         {{"Command1", Hand},
          {"Command2", Hand},
          {"Command3", Hand},
          {"Image2", Hand},
          {"Label1", Hand}},
         {{"Image2", {750, 633}}}},
        {"Form8",
         "Form8",
         Arrow,
         {{"Command1", Hand}},
         {{"Image2", {150, 113}},
          {"Image6", {150, 120}},
          {"Image4", {101, 140}},
          {"Image3", {150, 120}},
          {"Image5", {108, 121}},
          {"Image1", {499, 394}}}},
        {"Form9", "Form9", Arrow, {{"Command1", Hand}}, {{"Image1", {682, 1024}}}},
        {"Form11",
         "Form11",
         Arrow,
         {{"Command1", Hand}},
         {{"Image2", {200, 206}}, {"Image1", {1000, 833}}}},
        // Its Image1 covers the screen and has no picture.
        {"Form12", "Form12", Arrow, {{"Command1", Hand}}, {{"Image2", {1500, 1250}}}},
        {"Form13",
         "Form13",
         Arrow,
         {{"Command1", Hand}, {"Command2", Hand}},
         {{"Image1", {1400, 933}}}},
    };
    return facts;
}

// Looks a screen up by its exact name, case included. The data rows come from the same table, so a
// test that fetches its screen from them always finds an entry.
const ScreenFacts& factsOf(const QString& screen) {
    const QList<ScreenFacts>& facts = screenFacts();
    const auto found = std::find_if(facts.cbegin(), facts.cend(),
                                    [&](const ScreenFacts& fact) { return fact.screen == screen; });
    // There is no entry to return a reference to, so the run is aborted instead of one test being
    // failed.
    if (found == facts.cend())
        qFatal("No facts stated for %s", qPrintable(screen));
    return *found;
}

// Gives a data-driven test one row per table entry, tagged with the screen's name, so a failure
// names its screen and the other screens are still tested.
void addRowPerScreen() {
    QTest::addColumn<QString>("screen");
    for (const ScreenFacts& facts : screenFacts())
        QTest::newRow(qPrintable(facts.screen)) << facts.screen;
}

// The program's drawn hand is a bitmap with its hot spot at the fingertip, 12 pixels from
// the left and 1 from the top.
QString pointerName(const QCursor& cursor) {
    // Pointers other than the three named ones come back as a description that equals none of
    // them, so the comparison fails and shows what was found. The system's own pointing hand, for
    // instance, gives "shape 13" and does not pass for the drawn one.
    switch (cursor.shape()) {
    case Qt::ArrowCursor:
        return Arrow;
    case Qt::SizeAllCursor:
        return FourWayArrow;
    case Qt::BitmapCursor: {
        // Images of different pixel formats do not compare equal, so both sides are brought to
        // ARGB32 before their pixels are compared.
        const QImage hand = forms::handCursorImage().convertToFormat(QImage::Format_ARGB32);
        const bool drawnHand =
            cursor.pixmap().toImage().convertToFormat(QImage::Format_ARGB32) == hand;
        if (drawnHand && cursor.hotSpot() == QPoint(12, 1))
            return Hand;
        return QStringLiteral("another bitmap, hot spot %1,%2")
            .arg(cursor.hotSpot().x())
            .arg(cursor.hotSpot().y());
    }
    default:
        return QStringLiteral("shape %1").arg(int(cursor.shape()));
    }
}

// Where a picture is shown: the background over the whole display, an image from its own
// corner, a picture box's from the corner of its inner area.
QRect pictureArea(forms::Screen* screen, const QString& shownBy) {
    // The background belongs to no control, so it must be handled before the lookup by name.
    if (shownBy == Background)
        return {QPoint(0, 0), screen->screen()->size()};
    QWidget* control = screen->control(shownBy);
    // An unknown name gives a null rectangle, at 0,0 and of size 0x0, which pictureSizes then
    // fails to match with any picture placed in a real box.
    if (!control)
        return {};
    // A picture box may have a border, which contentsRect leaves out; other controls are taken
    // whole.
    const QRect area =
        qobject_cast<forms::PictureBox*>(control) ? control->contentsRect() : control->rect();
    // Placements are in the screen's coordinates, while the area is in the control's own. mapTo
    // also adds up the offsets of any containers in between.
    return {control->mapTo(screen, area.topLeft()), area.size()};
}

// Puts the name beside the size, as in "Image1 273x212", so a failed comparison tells which
// picture is wrong.
QString describedSize(const QString& shownBy, QSize pixels) {
    return QStringLiteral("%1 %2x%3").arg(shownBy).arg(pixels.width()).arg(pixels.height());
}

} // namespace

class ScreenFactsTest : public QObject {
    Q_OBJECT
    ProgramFixture program;

private Q_SLOTS:
    // Runs before every test function and again before every data row.
    void init() { program.start(); }

    void everyScreenIsStated() {
        QStringList stated;
        for (const ScreenFacts& facts : screenFacts())
            stated << facts.screen;
        // The table and the catalogue may list the screens in different orders; only the names
        // have to agree. A name entered twice still fails, as the lists then differ in length.
        stated.sort();
        QStringList built = testsupport::catalogue().screenNames();
        built.sort();
        QCOMPARE(built, stated);
        // Comparing the lists alone would pass if a screen vanished from both, so the number is
        // stated too and changes whenever a screen is added or removed.
        QCOMPARE(stated.size(), 22);
    }

    void caption_data() { addRowPerScreen(); }
    void caption() {
        QFETCH(QString, screen);
        QCOMPARE(ProgramFixture::screen(screen)->windowTitle(), factsOf(screen).caption);
    }

    void pointers_data() { addRowPerScreen(); }
    void pointers() {
        QFETCH(QString, screen);
        const ScreenFacts& facts = factsOf(screen);
        forms::Screen* shown = testsupport::showScreen(screen);
        QCOMPARE(pointerName(shown->cursor()), facts.surfacePointer);

        QStringList stated;
        for (const auto& [control, pointer] : facts.pointers) {
            QWidget* widget = shown->control(control);
            // The macro leaves the test when the control is not found, so the pointer is not used
            // when null.
            QVERIFY2(widget, qPrintable(control));
            // The control's name is added to both sides only to make the failure message say which
            // control it was.
            QCOMPARE(pointerName(widget->cursor()) + QLatin1Char(' ') + control,
                     pointer + QLatin1Char(' ') + control);
            stated << control;
        }
        // The other direction: a button found on the screen but not listed fails as well. Only
        // push buttons are searched for, so clickable pictures are checked just where the table
        // lists them.
        for (const QPushButton* button : shown->findChildren<QPushButton*>())
            QVERIFY2(stated.contains(button->objectName()),
                     qPrintable(button->objectName() + QStringLiteral(" is not in the table")));
    }

    void pictureSizes_data() { addRowPerScreen(); }
    void pictureSizes() {
        QFETCH(QString, screen);
        const ScreenFacts& facts = factsOf(screen);
        forms::Screen* shown = testsupport::showScreen(screen);
        const auto placed =
            forms::ScreenBuilder::picturesOf(testsupport::catalogue().layout(screen));
        // With the counts equal, a picture added to a layout fails here, even though the loop
        // below looks only for the stated ones.
        QCOMPARE(placed.size(), facts.pictures.size());

        for (const auto& [shownBy, pixels] : facts.pictures) {
            const QRect area = pictureArea(shown, shownBy);
            // A picture is recognised by where it is placed: both its corner and its box must
            // equal the area of the control that shows it. Moving or resizing only one of the two
            // makes the search fail.
            const auto found =
                std::find_if(placed.cbegin(), placed.cend(), [&](const auto& picture) {
                    return picture.second.onScreen == area.topLeft() &&
                           picture.second.box == area.size();
                });
            QVERIFY2(found != placed.cend(), qPrintable(shownBy + QStringLiteral(" shows none")));
            const forms::RenderedPicture rendered =
                forms::PictureStore::render(found->first, found->second);
            QCOMPARE(describedSize(shownBy, rendered.naturalSize), describedSize(shownBy, pixels));
        }
    }
};

QUIZ_TEST_MAIN(ScreenFactsTest)
#include "test_screen_facts.moc"
