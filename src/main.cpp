#include "shell/application.h"

#include <QApplication>
#include <QCommandLineParser>

int main(int argc, char* argv[]) {
    shell::prepareEnvironment();
    QApplication app(argc, argv);
    shell::prepareApplication(app);
    QCommandLineParser options;
    const QCommandLineOption firstFrame(QStringLiteral("first-frame"),
                                        QStringLiteral("End after the first frame is drawn."));
    options.addOption(firstFrame);
    options.process(app);
    return shell::run(options.isSet(firstFrame));
}
