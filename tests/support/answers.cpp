/*
 * Turns an answer rule into box and text pairs, term by term in the rule's order.
 */
#include "support/answers.h"

#include "quizzes/answer_rule.h"

#include <QHash>

namespace testsupport {

QList<QPair<QString, QString>> rightAnswer(const quizzes::AnswerRule& rule) {
    QList<QPair<QString, QString>> typed;
    QHash<QString, int> used;
    for (const quizzes::AnswerTerm& term : rule.terms) {
        if (term.anyOrder) {
            for (qsizetype i = 0; i < term.boxes.size(); ++i)
                typed.append({term.boxes.at(i), term.accepts.at(i)});
            continue;
        }
        // Terms with the same accepts list share one counter: the second of them gets the second
        // word, and the first word returns once the list runs out.
        int& nth = used[term.accepts.join(QLatin1Char('|'))];
        const QString word = term.accepts.value(nth++, term.accepts.first());
        for (qsizetype i = 0; i < term.boxes.size(); ++i)
            typed.append({term.boxes.at(i), term.boxes.size() == 1 ? word : word.mid(i, 1)});
    }
    return typed;
}

} // namespace testsupport
