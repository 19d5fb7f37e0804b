#pragma once

#include "scoring/answer_counter.h"

namespace scoring {

// Wrong answers of the pass being taken.
extern AnswerCounter WrongCount;

} // namespace scoring
