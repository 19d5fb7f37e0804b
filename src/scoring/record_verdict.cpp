#include "scoring/record_verdict.h"

#include "scoring/module1.h"
#include "scoring/module2.h"
#include "scoring/verdict_box.h"

namespace scoring {

VerdictOrder verdictOrderFromName(const QString& name) {
    if (name == QLatin1String("showThenCount"))
        return VerdictOrder::ShowThenCount;
    if (name == QLatin1String("showFirstIfRight"))
        return VerdictOrder::ShowFirstIfRight;
    return VerdictOrder::CountThenShow;
}

void RecordVerdict(bool right, const QString& wrongPrompt, VerdictOrder order, QWidget* parent) {
    auto count = [right] { (right ? RightCount : WrongCount).addOne(); };
    auto show = [&] {
        VerdictBox(parent, right ? RightPrompt : wrongPrompt, right ? RightTitle : WrongTitle);
    };
    const bool countFirst =
        order == VerdictOrder::CountThenShow || (order == VerdictOrder::ShowFirstIfRight && !right);
    if (countFirst) {
        count();
        show();
    } else {
        show();
        count();
    }
}

} // namespace scoring
