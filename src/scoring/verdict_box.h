#pragma once

#include <QString>

class QWidget;

namespace scoring {

inline const QString RightPrompt = QStringLiteral("МОЛОДЕЦ!");
inline const QString RightTitle = QStringLiteral("ВЕРНО!");
inline const QString WrongTitle = QStringLiteral("НЕВЕРНО!");

// The modal verdict message box: information icon, one OK button. Returns when closed,
// however it is closed.
void VerdictBox(QWidget* parent, const QString& prompt, const QString& title);
// Loads what the first box would wait for (its icon, its fonts) while nothing waits.
void prepareVerdictBox();

} // namespace scoring
