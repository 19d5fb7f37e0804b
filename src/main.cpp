/*
 * Prepares the environment before QApplication is built, as Qt reads environment variables while
 * starting, then runs the shell.
 */
#include "shell/application.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    shell::prepareEnvironment();
    QApplication app(argc, argv);
    shell::prepareApplication(app);
    return shell::run();
}
