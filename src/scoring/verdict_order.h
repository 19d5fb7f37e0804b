#pragma once

namespace scoring {

// Which comes first on a task screen: counting the answer or showing its verdict.
enum class VerdictOrder {
    CountThenShow,
    ShowThenCount,
    // A right answer is shown first and then counted; a wrong one counted first.
    ShowFirstIfRight,
};

} // namespace scoring
