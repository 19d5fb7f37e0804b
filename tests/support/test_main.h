#pragma once

#include "shell/application.h"
#include "support/program_fixture.h"

#include <QApplication>
#include <QTest>

// Like QTEST_MAIN, with the program's own headless screen, style and test clock.
#define QUIZ_TEST_MAIN(TestClass)                                                                  \
    int main(int argc, char** argv) {                                                              \
        testsupport::prepareEnvironment();                                                         \
        QApplication app(argc, argv);                                                              \
        shell::prepareApplication(app);                                                            \
        testsupport::manualClock();                                                                \
        TestClass test;                                                                            \
        return QTest::qExec(&test, argc, argv);                                                    \
    }
