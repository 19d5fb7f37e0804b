#include "scoring/results_screen.h"

#include "scoring/number_text.h"
#include "scoring/score.h"

#include <QLineEdit>

namespace scoring {

ResultsScreen::ResultsScreen(const forms::Layout& layout, const Score& score)
    : forms::Screen(layout), score_(score) {
    // The figures are for the teacher to read: nothing typed may change a grade.
    for (const char* figure : {"Text1", "Text2", "Text3"})
        textBox(QLatin1String(figure))->setReadOnly(true);
}

void ResultsScreen::beforeShowing() {
    const int wrong = score_.WrongCount.value();
    textBox(QStringLiteral("Text1"))->setText(NumberText(score_.RightCount.value()));
    textBox(QStringLiteral("Text2"))->setText(NumberText(wrong));
    textBox(QStringLiteral("Text3"))->setText(NumberText(layout().gradeBase - wrong));
}

} // namespace scoring
