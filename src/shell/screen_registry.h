#pragma once

#include <QHash>
#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <memory>

namespace forms {
class Screen;
}

namespace shell {

// Every screen exists at most once: created at its first reference, built from its
// layout, kept with all its state until the program ends.
class ScreenRegistry {
public:
    static ScreenRegistry& instance();

    forms::Screen* screen(const QString& name);
    forms::Screen* existing(const QString& name) const;
    QStringList screenNames() const;
    QList<forms::Screen*> createdScreens() const;
    QJsonObject layoutOf(const QString& name) const;
    QJsonObject answerOf(const QString& name) const;

    // Renders every picture of every screen in the background.
    void preparePictures() const;
    // Destroys every screen, as the end of the process would (tests start afresh).
    void destroyAll();

private:
    ScreenRegistry();
    void index() const;
    QJsonObject parsed(const QHash<QString, QString>& files, const QString& name) const;

    mutable bool indexed_ = false;
    mutable QHash<QString, QString> layoutFiles_;
    mutable QHash<QString, QString> answerFiles_;
    mutable QHash<QString, QJsonObject> parsed_;
    std::map<QString, std::unique_ptr<forms::Screen>> screens_;
};

// The operations every screen uses.
void SwitchScreen(forms::Screen* from, const QString& to);
void BackToMenu(forms::Screen* from);
void EndProgram();
// Tests record the request instead of ending the process.
void setEndProgramHandler(std::function<void()> handler);

// Start-up: the title screen is created, loaded and shown.
void startProgram();

inline const QString MenuScreen = QStringLiteral("Далее");
inline const QString TitleScreenName = QStringLiteral("Главная");

} // namespace shell
