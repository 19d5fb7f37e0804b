#pragma once

#include "scoring/answer_counter.h"

namespace scoring {

// Right answers of the pass being taken.
extern AnswerCounter RightCount;

} // namespace scoring
