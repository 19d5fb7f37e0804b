#include "quizzes/task_screen.h"

#include "scoring/exact_match.h"
#include "shell/screen_registry.h"

#include <QLineEdit>
#include <QPushButton>

namespace quizzes {

TaskScreen::TaskScreen(const QJsonObject& layout)
    : forms::Screen(layout), rule_(AnswerRule::fromJson(shell::ScreenRegistry::instance().answerOf(
                                 layout.value(QLatin1String("name")).toString()))) {
    QPushButton* next = button(rule_.button);
    if (!next)
        qFatal("Task %s has no button %s", qPrintable(name()), qPrintable(rule_.button));
    connect(next, &QPushButton::clicked, this, &TaskScreen::onNext);
}

bool TaskScreen::judge() {
    bool allRight = true;
    for (const AnswerTerm& term : std::as_const(rule_.terms)) {
        QString letters;
        for (const QString& box : term.boxes)
            letters += textBox(box)->text();
        const bool solved = scoring::matchesAny(letters, term.accepts);
        if (solved && term.lockWhenSolved)
            for (const QString& box : term.boxes)
                textBox(box)->setEnabled(false);
        allRight = allRight && solved;
    }
    return allRight;
}

void TaskScreen::onNext() {
    const bool right = judge();
    scoring::RecordVerdict(right, rule_.wrongPrompt, rule_.order, this);
    shell::SwitchScreen(this, rule_.next);
}

} // namespace quizzes
