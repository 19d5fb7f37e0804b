#pragma once

#include <QList>
#include <QPair>
#include <QString>

namespace quizzes {
struct AnswerRule;
}

namespace testsupport {

// A right answer to a task as a pupil would type it, box by box: each term's boxes hold one
// of its words (a word of several boxes spread letter by letter; a term in any order its
// words in the order written), and terms that accept the same words get different ones.
QList<QPair<QString, QString>> rightAnswer(const quizzes::AnswerRule& rule);

} // namespace testsupport
