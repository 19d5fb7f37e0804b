#include "shell/about_screen.h"

#include "forms/label_control.h"

namespace shell {

void AboutScreen::load() {
    const QJsonObject texts = layout().value(QLatin1String("texts")).toObject();
    forms::LabelControl* text = label(QStringLiteral("Label1"));
    text->setCaption(texts.value(QLatin1String("about")).toString() + QStringLiteral("\r\n"));
    text->setCaption(text->caption() + texts.value(QLatin1String("resolution")).toString());
}

} // namespace shell
