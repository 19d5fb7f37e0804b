// Renders every screen, headless at 1280×1024, to PNG files in the folder given
// (default: screens-png), so anyone can look at the layouts without a display.
#include "forms/screen.h"
#include "shell/application.h"
#include "shell/program.h"
#include "support/program_fixture.h"

#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QTest>

int main(int argc, char** argv) {
    testsupport::prepareEnvironment();
    QApplication app(argc, argv);
    shell::prepareApplication(app);
    const QString folder =
        argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("screens-png");
    QDir().mkpath(folder);

    testsupport::ProgramFixture program;
    program.start();
    // The title screen as it stands once its reveal is over.
    testsupport::manualClock().advance(4000);

    shell::Program& run = testsupport::ProgramFixture::program();
    for (const QString& name : run.catalogue().screenNames()) {
        forms::Screen* screen = run.screens().screen(name);
        run.navigator().SwitchScreen(testsupport::ProgramFixture::shownScreen(), name);
        QTest::qWait(20);
        const QString file = QDir(folder).filePath(name + QStringLiteral(".png"));
        if (!screen->grab().save(file))
            qWarning("Could not write %s", qPrintable(file));
        else
            printf("%s\n", qPrintable(file));
    }
    return 0;
}
