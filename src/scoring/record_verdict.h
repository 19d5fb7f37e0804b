#pragma once

#include "scoring/verdict_order.h"

#include <QString>

class QWidget;

namespace scoring {

class Score;

// Adds one to RightCount or WrongCount and shows the verdict box with the screen's texts,
// in the screen's order.
void RecordVerdict(Score& score, bool right, const QString& wrongPrompt, VerdictOrder order,
                   QWidget* parent);

} // namespace scoring
