#pragma once

#include <QString>
#include <QStringList>

namespace shell {

// One test of the program as its screens chain it: the chooser's picture that opens its
// intro, the intro's start button, the task screens in order and the results screen.
struct TestRoute {
    QString topic;
    QString intro;
    QString startButton;
    QStringList tasks;
    QString results;
};

} // namespace shell
