/*
 * Joins two of the layout's texts in one label when the screen loads; a missing text counts as
 * empty.
 */
#include "shell/about_screen.h"

#include "forms/label_control.h"

namespace shell {

void AboutScreen::load() {
    const QHash<QString, QString>& texts = layout().texts;
    forms::LabelControl* text = label(QStringLiteral("Label1"));
    text->setCaption(texts.value(QStringLiteral("about")) + QStringLiteral("\r\n"));
    text->setCaption(text->caption() + texts.value(QStringLiteral("resolution")));
}

} // namespace shell
