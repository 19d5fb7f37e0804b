#pragma once

#include "forms/screen.h"

namespace scoring {

// A results screen: right answers, wrong answers and the grade, which is GradeBase less
// the wrong answers. The figures are written every time the screen is shown after a
// pass, before it is drawn, so a second pass never shows the figures of the first.
class ResultsScreen : public forms::Screen {
    Q_OBJECT
public:
    using forms::Screen::Screen;

    int gradeBase() const;

protected:
    void beforeShowing() override;
};

} // namespace scoring
