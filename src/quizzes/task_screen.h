#pragma once

#include "forms/screen.h"
#include "quizzes/answer_rule.h"

namespace scoring {
class Score;
}

namespace quizzes {

// A task screen: its button judges the boxes by the screen's answer key, records the
// verdict and asks to move on to the next screen. The pupil gets no second try.
class TaskScreen : public forms::Screen {
    Q_OBJECT
public:
    TaskScreen(const forms::Layout& layout, const AnswerRule& rule, scoring::Score& score);

    const AnswerRule& rule() const { return rule_; }

Q_SIGNALS:
    // The verdict is recorded; the screen `next` follows.
    void answered(const QString& next);

private:
    void onNext();

    const AnswerRule& rule_;
    scoring::Score& score_;
};

} // namespace quizzes
