#pragma once

#include "forms/screen.h"
#include "quizzes/answer_rule.h"

namespace quizzes {

// A task screen: its button judges the boxes by the screen's answer key, records the
// verdict and moves on to the next screen. The pupil gets no second try.
class TaskScreen : public forms::Screen {
    Q_OBJECT
public:
    explicit TaskScreen(const QJsonObject& layout);

    const AnswerRule& rule() const { return rule_; }
    // Judges the boxes as they are now, locking every solved term that asks for it.
    bool judge();

private:
    void onNext();

    AnswerRule rule_;
};

} // namespace quizzes
