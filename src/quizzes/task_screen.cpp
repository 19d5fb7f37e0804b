/*
 * Connects a task screen's button to the judging of its boxes. The rule and the score are held by
 * reference and must outlive the screen.
 */
#include "quizzes/task_screen.h"

#include "scoring/record_verdict.h"

#include <QLineEdit>
#include <QPushButton>

namespace quizzes {

TaskScreen::TaskScreen(const forms::Layout& layout, const AnswerRule& rule, scoring::Score& score)
    : forms::Screen(layout), rule_(rule), score_(score) {
    connect(button(rule_.button), &QPushButton::clicked, this, &TaskScreen::onNext);
}

void TaskScreen::onNext() {
    QHash<QString, QString> texts;
    for (const QString& box : rule_.boxes())
        texts.insert(box, textBox(box)->text());
    const Judgement judgement = rule_.judge(texts);
    // Done before the verdict is shown, so solved boxes are already disabled behind the message
    // box.
    for (const QString& box : judgement.boxesToLock)
        textBox(box)->setEnabled(false);
    scoring::RecordVerdict(score_, judgement.right, rule_.wrongPrompt, rule_.order, this);
    // Reached only once the verdict box is closed and the answer counted.
    Q_EMIT answered(rule_.next);
}

} // namespace quizzes
