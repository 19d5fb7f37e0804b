#include "shell/screen_factory.h"

#include "forms/image_control.h"
#include "forms/screen.h"
#include "quizzes/task_screen.h"
#include "scoring/results_screen.h"
#include "scoring/start_test.h"
#include "shell/about_screen.h"
#include "shell/screen_registry.h"
#include "shell/title_screen.h"

#include <QPushButton>

namespace shell {

forms::Screen* createScreen(const QJsonObject& layout) {
    const QString behaviour = layout.value(QLatin1String("behaviour")).toString();
    if (behaviour == QLatin1String("title"))
        return new TitleScreen(layout);
    if (behaviour == QLatin1String("about"))
        return new AboutScreen(layout);
    if (behaviour == QLatin1String("task"))
        return new quizzes::TaskScreen(layout);
    if (behaviour == QLatin1String("results"))
        return new scoring::ResultsScreen(layout);
    return new forms::Screen(layout);
}

void wireClicks(forms::Screen& screen) {
    const QJsonObject clicks = screen.layout().value(QLatin1String("clicks")).toObject();
    for (auto it = clicks.constBegin(); it != clicks.constEnd(); ++it) {
        const QStringList words = it.value().toString().split(QLatin1Char(' '));
        const QString command = words.value(0);
        const QString target = words.mid(1).join(QLatin1Char(' '));
        forms::Screen* self = &screen;
        std::function<void()> action;
        if (command == QLatin1String("switchTo"))
            action = [self, target] { SwitchScreen(self, target); };
        else if (command == QLatin1String("backToMenu"))
            action = [self] { BackToMenu(self); };
        else if (command == QLatin1String("endProgram"))
            action = [] { EndProgram(); };
        else if (command == QLatin1String("startTest"))
            action = [self, target] { scoring::StartTest(self, target); };
        else
            qFatal("Unknown click %s on %s", qPrintable(command), qPrintable(screen.name()));

        QWidget* control = screen.control(it.key());
        if (auto* button = qobject_cast<QPushButton*>(control)) {
            QObject::connect(button, &QPushButton::clicked, self, action);
        } else if (auto* image = qobject_cast<forms::ImageControl*>(control)) {
            image->setClickable(true);
            QObject::connect(image, &forms::ImageControl::clicked, self, action);
        } else {
            qFatal("No clickable %s on %s", qPrintable(it.key()), qPrintable(screen.name()));
        }
    }
}

} // namespace shell
