#include "scoring/module1.h"

namespace scoring {

AnswerCounter RightCount;

} // namespace scoring
