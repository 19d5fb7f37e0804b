// The screen layer on small hand-made layouts: colours, fonts, stacking, pen modes,
// focus and keys.
#include "forms/fonts.h"
#include "forms/label_control.h"
#include "forms/picture_store.h"
#include "forms/screen.h"
#include "forms/system_colors.h"
#include "support/test_main.h"

#include <QAccessible>
#include <QFontInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QSignalSpy>
#include <QSvgRenderer>

namespace {

// A small hand-made layout; what a test leaves out is empty.
forms::Layout layoutFrom(const QByteArray& json) {
    // Text that is not valid JSON gives an empty object here and no error, so a slip in a
    // hand-made layout only shows once the parser or a check misses something.
    QJsonObject object = QJsonDocument::fromJson(json).object();
    for (const char* key : {"caption"})
        if (!object.contains(QLatin1String(key)))
            object.insert(QLatin1String(key), QString());
    // The default is put in only when the key is absent, so a test that gives its own tabOrder
    // keeps it.
    if (!object.contains(QLatin1String("tabOrder")))
        object.insert(QLatin1String("tabOrder"), QJsonArray());
    // The completed object is written out again and goes through the parser as bytes. "test.json"
    // is only the name passed along with them; no such file is read.
    return forms::parseLayout(QJsonDocument(object).toJson(), QStringLiteral("test.json"));
}

// Takes a point in pixels, not in the twips used by the layouts. grab() draws the screen together
// with its child widgets, so the colour is what remains after all stacking and pen modes.
QColor pixelAt(QWidget& screen, QPoint point) {
    return QColor(screen.grab().toImage().pixel(point));
}

} // namespace

// Layout places are in twips, 15 to a pixel at 96 dpi, while the checks are in pixels: a place of
// 1500 is pixel 100. Colours in the layouts run blue, green, red, the reverse of the arguments of
// QColor.
class FormsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void colorNotation_data() {
        QTest::addColumn<QString>("notation");
        QTest::addColumn<QColor>("expected");
        QTest::newRow("blue in the high byte") << "&H00FF0000&" << QColor(0, 0, 255);
        QTest::newRow("red in the low byte") << "&H000000FF&" << QColor(255, 0, 0);
        // C0 is blue, the first FF green and the last FF red, which gives QColor(255, 255, 192).
        QTest::newRow("light yellow") << "&H00C0FFFF&" << QColor(255, 255, 192);
        QTest::newRow("dark purple") << "&H00400040&" << QColor(64, 0, 64);
        // The leading 80 marks a system colour, so 18 is an index into a table and not an amount
        // of red.
        QTest::newRow("tooltip system colour") << "&H80000018&" << QColor(255, 255, 225);
    }
    void colorNotation() {
        QFETCH(QString, notation);
        QFETCH(QColor, expected);
        const std::optional<forms::ColorRef> color = forms::parseColorNotation(notation);
        // The parser returns an optional, which must hold a value before it is dereferenced below.
        QVERIFY(color);
        QCOMPARE(forms::colorOf(*color), expected);
    }

    void fontsMapToInstalledFamilies_data() {
        QTest::addColumn<QString>("layoutFamily");
        QTest::addColumn<QString>("installed");
        QTest::newRow("Arial") << "Arial"
                               << "Liberation Sans";
        QTest::newRow("MS Sans Serif") << "MS Sans Serif"
                                       << "Liberation Sans";
        QTest::newRow("Calibri") << "Calibri"
                                 << "Carlito";
    }
    void fontsMapToInstalledFamilies() {
        QFETCH(QString, layoutFamily);
        QFETCH(QString, installed);
        // QFontInfo tells which family was really found, not which was asked for, so this also
        // fails on a machine where the substitute font is not installed.
        QCOMPARE(QFontInfo(forms::layoutFont(layoutFamily, 12, true)).family(), installed);
    }

    // A point is 1/72 inch, so at 96 dpi the size grows by 96/72: 21.75 points become 29 pixels
    // and 13.5 become 18.
    void pointsBecomePixelsAt96Dpi_data() {
        QTest::addColumn<double>("points");
        QTest::addColumn<int>("pixels");
        QTest::newRow("21.75") << 21.75 << 29;
        QTest::newRow("27.75") << 27.75 << 37;
        QTest::newRow("13.5") << 13.5 << 18;
        QTest::newRow("72") << 72.0 << 96;
    }
    void pointsBecomePixelsAt96Dpi() {
        QFETCH(double, points);
        QFETCH(int, pixels);
        // pixelSize() returns -1 for a font whose size was set in points, so the font must be
        // given its size in pixels for this to hold.
        QCOMPARE(forms::layoutFont(QStringLiteral("Arial"), points, true).pixelSize(), pixels);
    }

    // Dividing by 15 gives 4680 / 15 = 312, 4320 / 15 = 288 and 735 / 15 = 49.
    void controlsArePlacedInTwips() {
        const forms::Layout screenLayout = layoutFrom(R"J({"name": "S", "controls": [
            {"name": "Text1(3)", "kind": "textbox", "place": [4680, 4320, 735, 735]}]})J");
        forms::Screen screen(screenLayout);
        QCOMPARE(screen.control(QStringLiteral("Text1(3)"))->geometry(), QRect(312, 288, 49, 49));
    }

    void windowedControlsLieAboveGraphicOnes() {
        // The label is listed above the box, yet the box is a window and covers it.
        const forms::Layout screenLayout =
            layoutFrom(R"J({"name": "S", "backColor": "&H00FFFFFF&", "controls": [
            {"name": "Label1", "kind": "label", "place": [0, 0, 1500, 1500], "caption": "",
             "backColor": "&H000000FF&"},
            {"name": "Text1", "kind": "textbox", "place": [0, 0, 750, 750], "backColor": "&H0000FF00&"}]})J");
        forms::Screen screen(screenLayout);
        screen.showScreen();
        // The label covers 100 by 100 pixels and the box the top left 50 by 50. Point 25 lies in
        // both and shows the box's green; point 80 lies only in the label and shows its red.
        QCOMPARE(pixelAt(screen, {25, 25}), QColor(0, 255, 0));
        QCOMPARE(pixelAt(screen, {80, 80}), QColor(255, 0, 0));
    }

    // The control listed first ends on top. The red shape is 100 pixels wide and the blue one 200,
    // so red shows at 50 and blue at 150; with the order turned round, blue would cover both
    // points.
    void graphicControlsStackInLayoutOrder() {
        const forms::Layout screenLayout = layoutFrom(R"J({"name": "S", "controls": [
            {"name": "Shape1", "kind": "shape", "shape": "rectangle", "place": [0, 0, 1500, 1500], "fillStyle": "solid",
             "fillColor": "&H000000FF&", "borderColor": "&H000000FF&"},
            {"name": "Shape2", "kind": "shape", "shape": "rectangle", "place": [0, 0, 3000, 3000], "fillStyle": "solid",
             "fillColor": "&H00FF0000&", "borderColor": "&H00FF0000&"}]})J");
        forms::Screen screen(screenLayout);
        screen.showScreen();
        QCOMPARE(pixelAt(screen, {50, 50}), QColor(255, 0, 0));
        QCOMPARE(pixelAt(screen, {150, 150}), QColor(0, 0, 255));
    }

    void maskPenAndsWithWhatLiesBeneath() {
        // Yellow ground, a black label beneath a pink mask-pen rectangle: pink inside, black text.
        const forms::Layout screenLayout =
            layoutFrom(R"J({"name": "S", "backColor": "&H00C0FFFF&", "controls": [
            {"name": "Shape1", "kind": "shape", "shape": "rectangle", "place": [0, 0, 3000, 3000], "fillStyle": "solid",
             "fillColor": "&H00C0C0FF&", "opaque": true, "backColor": "&H00C0FFFF&",
             "borderColor": "&H00C0FFFF&", "borderWidth": 4, "penMode": "mask"},
            {"name": "Label1", "kind": "label", "place": [300, 300, 750, 750], "caption": "",
             "backColor": "&H00000000&"}]})J");
        forms::Screen screen(screenLayout);
        screen.showScreen();
        // The mask pen combines the colours bit by bit with AND. The pink fill (255, 192, 192)
        // over the yellow ground (255, 255, 192) gives 255, 192, 192, which is the pink itself.
        QCOMPARE(pixelAt(screen, {150, 150}), QColor(255, 192, 192));
        // The label covers pixels 20 to 69, so this point lies in it. Black has no bits set, and
        // AND with the pink leaves it black.
        QCOMPARE(pixelAt(screen, {30, 30}), QColor(0, 0, 0));
        // This point lies in the border, whose colour equals the ground. A colour combined with
        // itself by AND is unchanged, so the border cannot be seen.
        QCOMPARE(pixelAt(screen, {1, 1}), QColor(255, 255, 192));
    }

    // The line runs at pixel row 100 and is 6 pixels wide, so row 100 must be white although the
    // layout asks for a blue, and row 110 must still be the black ground.
    void whitePenIgnoresTheLineColour() {
        const forms::Layout screenLayout =
            layoutFrom(R"J({"name": "S", "backColor": "&H00000000&", "controls": [
            {"name": "Line1", "kind": "line", "from": [150, 1500], "to": [3000, 1500],
             "color": "&H00C00000&", "width": 6, "penMode": "white"}]})J");
        forms::Screen screen(screenLayout);
        screen.showScreen();
        QCOMPARE(pixelAt(screen, {100, 100}), QColor(Qt::white));
        QCOMPARE(pixelAt(screen, {100, 110}), QColor(Qt::black));
    }

    void labelKeepsItsCaptionExactly() {
        const QString caption =
            QStringLiteral("1. Множество животных.\r\n     Множество леопардов.\r\n");
        // In the raw string the \r\n is an escape that the JSON parser decodes, while in the
        // literal above the C++ compiler does so. Both end up as the same two characters.
        const forms::Layout screenLayout = layoutFrom(R"J({"name": "S", "controls": [
            {"name": "Label2", "kind": "label", "place": [0, 0, 6000, 3000],
             "caption": "1. Множество животных.\r\n     Множество леопардов.\r\n"}]})J");
        forms::Screen screen(screenLayout);
        auto* label = screen.label(QStringLiteral("Label2"));
        QCOMPARE(label->caption(), caption);
        // The text of the label and its accessible name must keep the carriage returns too, so the
        // double break has to be dealt with in drawing and not by changing the string.
        QCOMPARE(label->text(), caption);
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(label);
        QVERIFY(accessible);
        QCOMPARE(accessible->text(QAccessible::Name), caption);
    }

    // A caption with \r\n breaks looks exactly as the same caption broken by \n alone.
    void crLfBreaksALineOnce_data() {
        // The rows vary what could make a carriage return show: alignment, blanks before a break,
        // an empty line, word wrap, and a size large enough for the caption to be kept as a
        // picture.
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("align");
        QTest::addColumn<double>("points");
        QTest::newRow("left, trailing break")
            << "1. Множество животных.\r\n     Множество леопардов.\r\n"
            << "left" << 21.75;
        QTest::newRow("left, blank line and blanks before the break")
            << "2. Множество пятнистых    животных.\r\n     Множество хищных животных. \r\n\r\n"
            << "left" << 21.75;
        QTest::newRow("centred") << "Один\r\nДва три\r\nЧетыре"
                                 << "center" << 21.75;
        QTest::newRow("right") << "Один\r\nДва три"
                               << "right" << 18.0;
        QTest::newRow("wrapped and broken")
            << "Программа с контрольными работами по информатике создана\r\nРекомендуемое "
               "разрешение экрана 1280*1024."
            << "left" << 18.0;
        QTest::newRow("large, kept as a picture") << "Один\r\nДва"
                                                  << "center" << 54.0;
    }
    void crLfBreaksALineOnce() {
        QFETCH(QString, caption);
        QFETCH(QString, align);
        QFETCH(double, points);
        // The layout is built from JSON values instead of raw text, so the line breaks in the
        // caption are escaped by Qt when it is written out.
        QJsonObject row{
            {QStringLiteral("name"), QStringLiteral("Label1")},
            {QStringLiteral("kind"), QStringLiteral("label")},
            {QStringLiteral("place"), QJsonArray{0, 0, 6000, 3000}},
            {QStringLiteral("caption"), caption},
            {QStringLiteral("align"), align},
            {QStringLiteral("font"), QJsonArray{QStringLiteral("Arial"), points, true}}};
        const forms::Layout screenLayout =
            layoutFrom(QJsonDocument(QJsonObject{{QStringLiteral("name"), QStringLiteral("S")},
                                                 {QStringLiteral("controls"), QJsonArray{row}}})
                           .toJson());
        forms::Screen screen(screenLayout);
        screen.showScreen();
        auto* label = screen.label(QStringLiteral("Label1"));
        const QImage withCrLf = label->grab().toImage();
        QString lineFeedsOnly = caption;
        lineFeedsOnly.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        // The same label is used for both pictures, so size, font and alignment are equal and only
        // the kind of line break can make a difference.
        label->setCaption(lineFeedsOnly);
        QCOMPARE(label->grab().toImage(), withCrLf);
    }

    // Draws the same caption twice, by the screen's own label and by a plain QLabel laid over the
    // same place, and compares the whole screen pixel by pixel.
    void aLargeCaptionKeptAsAPictureLooksTheSame() {
        const char* layout = R"J({"name": "S", "backColor": "&H00FFFFC0&", "controls": [
            {"name": "Label1", "kind": "label", "place": [0, 0, 16815, 5535], "transparent": true,
             "caption": "Контрольные работы по информатике для 3 класса",
             "font": ["Arial", 72, true], "foreColor": "&H00400040&", "align": "center"}]})J";
        const forms::Layout screenLayout = layoutFrom(layout);
        forms::Screen screen(screenLayout);
        screen.showScreen();
        // At the size it is shown at, not the restored one it has before it is maximized.
        QTRY_COMPARE(screen.size(), QSize(1280, 1024));
        auto* label = screen.label(QStringLiteral("Label1"));
        QLabel plain(&screen);
        // Geometry, font, palette and alignment are taken from the label itself, so the two can
        // differ only in the way they are drawn.
        plain.setGeometry(label->geometry());
        plain.setFont(label->font());
        plain.setPalette(label->palette());
        plain.setAlignment(label->alignment());
        plain.setWordWrap(true);
        plain.setText(label->text());
        plain.hide();
        const QImage kept = screen.grab().toImage();
        // A second grab must match the first exactly, so drawing again from the kept picture
        // changes nothing.
        QCOMPARE(screen.grab().toImage(), kept);
        label->hide();
        plain.show();
        const QImage direct = screen.grab().toImage();
        // Holds the largest difference found in any colour channel of any pixel, so one bad pixel
        // is enough to fail and is not averaged away.
        int worst = 0;
        for (int y = 0; y < kept.height(); ++y)
            for (int x = 0; x < kept.width(); ++x) {
                const QColor a = kept.pixelColor(x, y), b = direct.pixelColor(x, y);
                worst = qMax(worst, qMax(qAbs(a.red() - b.red()), qMax(qAbs(a.green() - b.green()),
                                                                       qAbs(a.blue() - b.blue()))));
            }
        // Two steps out of 255 are allowed, since blending the smooth edges of letters by way of a
        // picture may round differently from drawing them directly.
        QVERIFY(worst <= 2);
        // What it keeps follows its caption: another caption shows, and the first one again.
        plain.hide();
        label->show();
        const QImage first = label->grab().toImage();
        // The label is grabbed on its own here: 16815 / 15 = 1121 and 5535 / 15 = 369.
        QCOMPARE(first.size(), QSize(1121, 369));
        label->setCaption(QStringLiteral("иначе"));
        const QImage other = label->grab().toImage();
        // Images of different sizes are never equal, so the sizes are compared first; the
        // inequality below then speaks for the content.
        QCOMPARE(other.size(), first.size());
        QVERIFY(other != first);
        // The plain label still holds the first caption. Going back to it must give the first
        // picture again, not the one kept for the other caption.
        label->setCaption(plain.text());
        QCOMPARE(label->grab().toImage(), first);
    }

    void aGraphicalButtonIsItsOwnColourInARaisedBorder() {
        const forms::Layout screenLayout = layoutFrom(R"J({"name": "S", "controls": [
            {"name": "Command1", "kind": "button", "graphical": true, "place": [0, 0, 3000, 1200],
             "caption": "", "backColor": "&H0000C0FF&"}]})J");
        forms::Screen screen(screenLayout);
        screen.showScreen();
        auto* button = screen.button(QStringLiteral("Command1"));
        // The layout's &H0000C0FF& read as blue 0, green 192, red 255.
        const QColor face(255, 192, 0);
        const QImage raised = button->grab().toImage();
        // The border takes two pixels on each side, so the face of this 200 by 80 button is 196 by
        // 76. The caption is empty, so no letters disturb the single colour expected there.
        const QRect inside = button->rect().adjusted(2, 2, -2, -2);
        for (int y = inside.top(); y <= inside.bottom(); ++y)
            for (int x = inside.left(); x <= inside.right(); ++x)
                QCOMPARE(raised.pixelColor(x, y), face);
        // Raised: lit from the top left; held down, the border turns the other way round.
        const QPoint topLeft(0, 0), bottomRight(button->width() - 1, button->height() - 1);
        // Only the lightness of two opposite corners is compared, so the exact border shades may
        // change without breaking the test.
        QVERIFY(raised.pixelColor(topLeft).lightness() >
                raised.pixelColor(bottomRight).lightness());
        // setDown() changes the look of the button without a click, as Qt emits neither pressed()
        // nor clicked() for it.
        button->setDown(true);
        const QImage pressed = button->grab().toImage();
        QVERIFY(pressed != raised);
        QVERIFY(pressed.pixelColor(topLeft).lightness() <
                pressed.pixelColor(bottomRight).lightness());
        QCOMPARE(pressed.pixelColor(inside.center()), face);
    }

    // A button without "graphical" must look just like a plain QPushButton of the same size,
    // whatever style is in use, so no fixed colours are expected here.
    void aStandardButtonIsDrawnByTheStyle() {
        const forms::Layout screenLayout = layoutFrom(R"J({"name": "S", "controls": [
            {"name": "Command1", "kind": "button", "place": [0, 0, 3000, 1200], "caption": ""}]})J");
        forms::Screen screen(screenLayout);
        screen.showScreen();
        auto* button = screen.button(QStringLiteral("Command1"));
        QPushButton plain(&screen);
        // autoDefault is off for a button outside a dialog, and the style is told of it when it
        // draws, so it is turned on here for a like comparison.
        plain.setAutoDefault(true);
        plain.setGeometry(button->geometry());
        // A child created after its parent was shown stays hidden until it is shown itself. It
        // lies over the first button, but each is grabbed alone.
        plain.show();
        QCOMPARE(button->grab().toImage(), plain.grab().toImage());
    }

    void textBoxHasNoLengthLimit() {
        const forms::Layout screenLayout = layoutFrom(R"J({"name": "S", "controls": [
            {"name": "Text1", "kind": "textbox", "place": [0, 0, 1500, 600]}]})J");
        forms::Screen screen(screenLayout);
        QLineEdit* box = screen.textBox(QStringLiteral("Text1"));
        // QLineEdit holds 32767 characters unless told otherwise, so 100000 would be cut short if
        // the box kept that default. insert() obeys the limit as typing does.
        const QString longText(100000, QLatin1Char('7'));
        box->insert(longText);
        // Comparing the sizes keeps a failure readable; comparing the texts would print them.
        QCOMPARE(box->text().size(), longText.size());
    }

    // The tab order begins with a hidden button and a disabled box, so the focus must pass over
    // both to Text3. Text3 also stands before Text2 there but after it in the control list, which
    // shows that the tab order decides.
    void firstFocusSkipsHiddenAndDisabledControls() {
        const forms::Layout screenLayout = layoutFrom(R"J({"name": "S", "controls": [
            {"name": "Command1", "kind": "button", "place": [0, 0, 1500, 600], "caption": "", "hidden": true},
            {"name": "Text1", "kind": "textbox", "place": [0, 900, 1500, 600], "disabled": true},
            {"name": "Text2", "kind": "textbox", "place": [0, 1800, 1500, 600]},
            {"name": "Text3", "kind": "textbox", "place": [0, 2700, 1500, 600]}],
            "tabOrder": ["Command1", "Text1", "Text3", "Text2"]})J");
        forms::Screen screen(screenLayout);
        screen.showScreen();
        // The application has no focus widget until one of its windows is active, so the checks
        // below must wait for this.
        QVERIFY(QTest::qWaitForWindowActive(&screen));
        QCOMPARE(QApplication::focusWidget(), screen.control(QStringLiteral("Text3")));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), screen.control(QStringLiteral("Text2")));
    }

    // Qt gives the main Enter and the keypad Enter separate key codes, so each needs its own row.
    // Space clicks a QPushButton anyway, whereas Enter does so only if the button is a default or
    // autoDefault one.
    void spaceAndEnterOnAFocusedButtonClickIt_data() {
        QTest::addColumn<int>("key");
        QTest::newRow("Space") << int(Qt::Key_Space);
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
    }
    void spaceAndEnterOnAFocusedButtonClickIt() {
        QFETCH(int, key);
        const forms::Layout screenLayout = layoutFrom(R"J({"name": "S", "controls": [
            {"name": "Command1", "kind": "button", "place": [0, 0, 1500, 600], "caption": "Далее"}],
            "tabOrder": ["Command1"]})J");
        forms::Screen screen(screenLayout);
        screen.showScreen();
        QVERIFY(QTest::qWaitForWindowActive(&screen));
        QSignalSpy clicks(screen.button(QStringLiteral("Command1")), &QPushButton::clicked);
        // Command1 is the only entry in the tab order, so it has the focus and receives the key.
        QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(key));
        // Exactly one click is expected: a key handled by both the button and the screen would
        // count twice.
        QCOMPARE(clicks.count(), 1);
    }

    // QLineEdit lets the Enter key travel on to its parent, and a QDialog would answer it by
    // pressing a button. The spy shows that the screen does not do this.
    void enterInATextBoxPressesNoButton() {
        const forms::Layout screenLayout = layoutFrom(R"J({"name": "S", "controls": [
            {"name": "Command1", "kind": "button", "place": [0, 0, 1500, 600], "caption": "Далее"},
            {"name": "Text1", "kind": "textbox", "place": [0, 900, 1500, 600]}],
            "tabOrder": ["Text1", "Command1"]})J");
        forms::Screen screen(screenLayout);
        screen.showScreen();
        QVERIFY(QTest::qWaitForWindowActive(&screen));
        QSignalSpy clicks(screen.button(QStringLiteral("Command1")), &QPushButton::clicked);
        QTest::keyClick(screen.textBox(QStringLiteral("Text1")), Qt::Key_Return);
        QCOMPARE(clicks.count(), 0);
    }

    // Renders the picture through the store and draws the same SVG directly, then expects
    // identical pixels.
    void aBakedPictureShowsWhatItsDrawingShows() {
        const QString path = QStringLiteral(":/shell/pictures/title_background.svg");
        const forms::RenderedPicture shown =
            forms::PictureStore::render(path, {QPoint(0, 0), QSize(1280, 1024), QSize(1280, 1024)});
        // The natural size is that of the drawing itself and stays 1400 by 1050, although the
        // image is made at 1280 by 1024.
        QCOMPARE(shown.naturalSize, QSize(1400, 1050));
        QCOMPARE(shown.image.size(), QSize(1280, 1024));
        QSvgRenderer renderer(path);
        const QImage drawn = forms::drawPicture(renderer, QRect(0, 0, 1280, 1024));
        // QImage treats images of different formats as unequal even when they look alike, so the
        // format is matched before comparing.
        QCOMPARE(shown.image.convertToFormat(drawn.format()), drawn);
    }

    void pictureBoxChildrenSitInItsInnerArea() {
        const forms::Layout screenLayout = layoutFrom(R"J({"name": "S", "controls": [
            {"name": "Picture1", "kind": "picturebox", "place": [240, 2760, 7695, 8055], "children": [
                {"name": "Text1(6)", "kind": "textbox", "place": [600, 600, 735, 735]}]}]})J");
        forms::Screen screen(screenLayout);
        QWidget* box = screen.control(QStringLiteral("Text1(6)"));
        // The child is placed from inside the box's border of 2 pixels. Across, 240 / 15 = 16 for
        // the box, 2 for the border and 600 / 15 = 40 for the child make 58; down, 184 + 2 + 40
        // make 226.
        QCOMPARE(box->mapTo(&screen, QPoint(0, 0)), QPoint(16 + 2 + 40, 184 + 2 + 40));
    }
};

QUIZ_TEST_MAIN(FormsTest)
#include "test_forms.moc"
