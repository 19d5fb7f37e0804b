#pragma once

#include "scoring/record_verdict.h"

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

namespace quizzes {

// One term of a task's answer: the texts of its boxes joined in box order (most terms
// have a single box) must equal one of the accepted literals exactly. A term marked
// lockWhenSolved disables its boxes once it holds its answer.
struct AnswerTerm {
    QStringList boxes;
    QStringList accepts;
    bool lockWhenSolved = false;
};

// A task screen's answer key, read from its answers file: the button that judges, the
// terms (all joined by And), the verdict texts and order, and the screen that follows.
struct AnswerRule {
    QString button;
    QString wrongPrompt;
    scoring::VerdictOrder order = scoring::VerdictOrder::CountThenShow;
    QString next;
    QList<AnswerTerm> terms;

    static AnswerRule fromJson(const QJsonObject& object);
};

} // namespace quizzes
