/*
 * Counts an answer and shows its verdict, in the order the screen asks for. The box is modal, so
 * when it comes first the counter changes only after it is closed.
 */
#include "scoring/record_verdict.h"

#include "scoring/score.h"
#include "scoring/verdict_box.h"

namespace scoring {

void RecordVerdict(Score& score, bool right, const QString& wrongPrompt, VerdictOrder order,
                   QWidget* parent) {
    auto show = [&] {
        VerdictBox(parent, right ? RightPrompt : wrongPrompt, right ? RightTitle : WrongTitle);
    };
    // With ShowFirstIfRight a right answer is shown, then counted; a wrong one is counted, then
    // shown.
    const bool countFirst =
        order == VerdictOrder::CountThenShow || (order == VerdictOrder::ShowFirstIfRight && !right);
    if (countFirst) {
        score.count(right);
        show();
    } else {
        show();
        score.count(right);
    }
}

} // namespace scoring
