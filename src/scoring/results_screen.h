#pragma once

#include "forms/screen.h"

namespace scoring {

class Score;

// A results screen: right answers, wrong answers and the grade, which is the screen's
// grade base less the wrong answers. The figures are written every time the screen is
// shown after a pass, before it is drawn, so a second pass never shows those of the first.
class ResultsScreen : public forms::Screen {
    Q_OBJECT
public:
    ResultsScreen(const forms::Layout& layout, const Score& score);

protected:
    void beforeShowing() override;

private:
    const Score& score_;
};

} // namespace scoring
