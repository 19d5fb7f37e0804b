#include "scoring/verdict_box.h"

#include <QMessageBox>

namespace scoring {

void VerdictBox(QWidget* parent, const QString& prompt, const QString& title) {
    QMessageBox box(QMessageBox::Information, title, prompt, QMessageBox::Ok, parent);
    box.setObjectName(QStringLiteral("VerdictBox"));
    box.exec();
}

} // namespace scoring
