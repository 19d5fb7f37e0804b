// The keyboard focus on every screen: where it starts, the round that Tab makes, the title's
// buttons once they show, and the control a screen shown again gives the focus back to.
#include "forms/screen.h"
#include "support/task_driver.h"
#include "support/task_statements.h"
#include "support/test_main.h"

using testsupport::numbered;
using testsupport::ProgramFixture;

namespace {

// The name of the focused control, once each after the other as Tab moves it `steps` times.
QStringList tabRound(qsizetype steps) {
    QStringList visited;
    for (qsizetype step = 0; step <= steps; ++step) {
        QWidget* focused = QApplication::focusWidget();
        visited.append(focused ? focused->objectName() : QStringLiteral("nothing"));
        if (!focused)
            break;
        QTest::keyClick(focused, Qt::Key_Tab);
    }
    return visited;
}

} // namespace

class FocusTest : public QObject {
    Q_OBJECT
    ProgramFixture program;

private Q_SLOTS:
    void init() { program.start(); }

    // Every screen's focusable controls in Tab order; the first has the focus when the
    // screen is first shown.
    void tabOrderAndFirstFocus_data() {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QStringList>("order");
        const QStringList results{"Text1", "Text2", "Text3", "Command1", "Command2"};
        const QStringList steps{"Text1", "Text2", "Text3", "Text4", "Text5", "Text6", "Text7"};
        QStringList letterRows{"Text1(0)", "Text2(0)", "Text3(0)", "Text4(0)", "Command1"};
        letterRows += numbered(QStringLiteral("Text1(%1)"), 1, 5) +
                      numbered(QStringLiteral("Text2(%1)"), 1, 6) +
                      numbered(QStringLiteral("Text3(%1)"), 1, 3) +
                      numbered(QStringLiteral("Text4(%1)"), 1, 6);
        const QList<QPair<const char*, QStringList>> rows{
            {"Опрограмме", {"Command1"}},
            {"Далее", {"Command4"}},
            {"Form1", {"Command1", "Command2"}},
            {"Form2", QStringList{"Command1", "Picture1", "Text1(1)", "Text1(0)"} +
                          numbered(QStringLiteral("Text1(%1)"), 2, 8)},
            {"Form3", QStringList{"Command1"} + numbered(QStringLiteral("Text%1"), 1, 12)},
            {"Form4", {"Picture1", "Text1", "Command1"}},
            {"Form5", {"Picture1", "Text1", "Text2", "Text3", "Command1"}},
            {"Form6", results},
            {"Множества", {"Command1", "Command2", "Command4"}},
            {"Вторая", {"Command2", "Text7", "Text6", "Text5", "Text4", "Text3", "Text2", "Text1"}},
            {"Третья", steps.mid(0, 6) + QStringList{"Command1"}},
            {"Четвертая", steps + QStringList{"Command2"}},
            {"Пятая", steps + QStringList{"Command2"}},
            {"Шестая", {"Text1", "Command2"}},
            {"Седьмая", {"Text1", "Text2", "Text3", "Command2", "Command1"}},
            {"Form7", {"Command1", "Command2", "Command3"}},
            // Tab goes left box, right box, middle box of the composition column.
            {"Form8",
             {"Text1(0)", "Text1(1)", "Text1(2)", "Text2(0)", "Text2(1)", "Text2(2)", "Command1"}},
            {"Form9", {"Text1(0)", "Text1(1)", "Text2", "Command1"}},
            {"Form11", steps.mid(0, 6) + QStringList{"Command1"}},
            {"Form12", letterRows},
            {"Form13", results},
        };
        for (const auto& [screen, order] : rows)
            QTest::newRow(screen) << QString::fromUtf8(screen) << order;
    }
    void tabOrderAndFirstFocus() {
        QFETCH(QString, screen);
        QFETCH(QStringList, order);
        QVERIFY(QTest::qWaitForWindowActive(testsupport::showScreen(screen)));
        // Round the whole order and back to the first.
        QCOMPARE(tabRound(order.size()), order + QStringList{order.first()});
    }

    // Nothing has the focus while the title's buttons are hidden; once they show, Tab goes
    // "О программе", "Далее", "Выход" and round again.
    void titleTabOrderOnceRevealed() {
        forms::Screen* title = ProgramFixture::screen(QStringLiteral("Главная"));
        QVERIFY(QTest::qWaitForWindowActive(title));
        QCOMPARE(QApplication::focusWidget(), nullptr);
        testsupport::manualClock().advance(4000);
        QCOMPARE(QApplication::focusWidget(), nullptr);
        QTest::keyClick(title, Qt::Key_Tab);
        QCOMPARE(tabRound(3), (QStringList{"Command1", "Command2", "Command3", "Command1"}));
    }

    // A screen shown again gives the focus back to the control that had it when the screen
    // was left, not to the first of its order.
    void focusComesBackWhereItWas_data() {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<int>("tabs");
        QTest::addColumn<QString>("focused");
        QTest::newRow("Form5") << "Form5" << 2 << "Text2";
        QTest::newRow("Вторая") << "Вторая" << 3 << "Text5";
        QTest::newRow("Form12") << "Form12" << 5 << "Text1(1)";
        QTest::newRow("Form6") << "Form6" << 3 << "Command1";
    }
    void focusComesBackWhereItWas() {
        QFETCH(QString, screen);
        QFETCH(int, tabs);
        QFETCH(QString, focused);
        forms::Screen* shown = testsupport::showScreen(screen);
        QVERIFY(QTest::qWaitForWindowActive(shown));
        for (int i = 0; i < tabs; ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), focused);
        QVERIFY(QTest::qWaitForWindowActive(testsupport::showScreen(QStringLiteral("Далее"))));
        QVERIFY(QTest::qWaitForWindowActive(testsupport::showScreen(screen)));
        QVERIFY(QApplication::focusWidget());
        QCOMPARE(QApplication::focusWidget()->objectName(), focused);
    }
};

QUIZ_TEST_MAIN(FocusTest)
#include "test_focus.moc"
