#include "forms/picture_store.h"
#include "shell/application.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    shell::prepareEnvironment();
    QApplication app(argc, argv);
    shell::prepareApplication(app);
    const bool quitAfterFirstFrame = app.arguments().contains(QStringLiteral("--first-frame"));
    shell::launch(quitAfterFirstFrame);
    const int status = QApplication::exec();
    shell::shutdown();
    return status;
}
