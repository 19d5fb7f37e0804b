#include "scoring/module2.h"

namespace scoring {

AnswerCounter WrongCount;

} // namespace scoring
