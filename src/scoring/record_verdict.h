#pragma once

#include <QString>

class QWidget;

namespace scoring {

// Which comes first on a task screen: counting the answer or showing its verdict.
enum class VerdictOrder {
    CountThenShow,
    ShowThenCount,
    // A right answer is shown first and then counted; a wrong one counted first.
    ShowFirstIfRight,
};

VerdictOrder verdictOrderFromName(const QString& name);

// Adds one to RightCount or WrongCount and shows the verdict box with the screen's texts.
void RecordVerdict(bool right, const QString& wrongPrompt, VerdictOrder order, QWidget* parent);

} // namespace scoring
