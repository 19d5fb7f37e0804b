#include "scoring/results_screen.h"

#include "scoring/module1.h"
#include "scoring/module2.h"
#include "scoring/number_text.h"

#include <QLineEdit>

namespace scoring {

int ResultsScreen::gradeBase() const {
    return layout().value(QLatin1String("gradeBase")).toInt();
}

void ResultsScreen::beforeShowing() {
    textBox(QStringLiteral("Text1"))->setText(NumberText(RightCount.value()));
    textBox(QStringLiteral("Text2"))->setText(NumberText(WrongCount.value()));
    textBox(QStringLiteral("Text3"))->setText(NumberText(gradeBase() - WrongCount.value()));
}

} // namespace scoring
