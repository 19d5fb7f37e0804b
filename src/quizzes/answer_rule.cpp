#include "quizzes/answer_rule.h"

#include <QJsonArray>

namespace quizzes {

namespace {

QStringList stringsOf(const QJsonValue& value) {
    QStringList strings;
    for (const QJsonValue& entry : value.toArray())
        strings.append(entry.toString());
    return strings;
}

} // namespace

AnswerRule AnswerRule::fromJson(const QJsonObject& object) {
    AnswerRule rule;
    rule.button = object.value(QLatin1String("button")).toString();
    rule.wrongPrompt = object.value(QLatin1String("wrongPrompt")).toString();
    rule.order = scoring::verdictOrderFromName(object.value(QLatin1String("order")).toString());
    rule.next = object.value(QLatin1String("next")).toString();
    for (const QJsonValue& value : object.value(QLatin1String("terms")).toArray()) {
        const QJsonObject term = value.toObject();
        rule.terms.append({stringsOf(term.value(QLatin1String("boxes"))),
                           stringsOf(term.value(QLatin1String("accepts"))),
                           term.value(QLatin1String("lockWhenSolved")).toBool()});
    }
    return rule;
}

} // namespace quizzes
