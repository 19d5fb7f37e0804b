#pragma once

#include "scoring/answer_counter.h"

namespace scoring {

// The only state the screens share: the right and wrong answers of the pass being taken.
// A test's start sets both to 0, each judged answer adds one to one of them, the results
// screens read them.
class Score {
public:
    AnswerCounter RightCount;
    AnswerCounter WrongCount;

    void startPass() {
        WrongCount.reset();
        RightCount.reset();
    }
    void count(bool right) { (right ? RightCount : WrongCount).addOne(); }
};

} // namespace scoring
