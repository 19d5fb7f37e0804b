#include "support/test_main.h"

class ShellTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void startsOnTitle() {
        testsupport::ProgramFixture program;
        program.start();
        QCOMPARE(program.shownScreens(), QStringList{QStringLiteral("Главная")});
    }
};

QUIZ_TEST_MAIN(ShellTest)
#include "test_shell.moc"
