#include "shell/screen_registry.h"

#include "forms/picture_store.h"
#include "forms/screen.h"
#include "forms/screen_builder.h"
#include "shell/screen_factory.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QFile>
#include <QJsonDocument>

namespace shell {

namespace {

std::function<void()>& endProgramHandler() {
    static std::function<void()> handler = [] { QCoreApplication::exit(0); };
    return handler;
}

QJsonObject readJson(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("Cannot read %s", qPrintable(path));
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    if (error.error != QJsonParseError::NoError)
        qFatal("%s: %s at %d", qPrintable(path), qPrintable(error.errorString()), error.offset);
    return document.object();
}

} // namespace

ScreenRegistry& ScreenRegistry::instance() {
    static ScreenRegistry registry;
    return registry;
}

ScreenRegistry::ScreenRegistry() {
    index();
}

void ScreenRegistry::index() {
    QDirIterator files(QStringLiteral(":/"), {QStringLiteral("*.json")}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        const QJsonObject object = readJson(path);
        if (path.contains(QLatin1String("/layouts/")))
            layouts_.insert(object.value(QLatin1String("name")).toString(), object);
        else if (path.contains(QLatin1String("/answers/")))
            answers_.insert(object.value(QLatin1String("screen")).toString(), object);
    }
}

forms::Screen* ScreenRegistry::screen(const QString& name) {
    auto found = screens_.find(name);
    if (found != screens_.end())
        return found->second.get();
    const auto layout = layouts_.constFind(name);
    if (layout == layouts_.constEnd())
        qFatal("No screen named %s", qPrintable(name));
    forms::Screen* created = createScreen(*layout);
    screens_.emplace(name, std::unique_ptr<forms::Screen>(created));
    QObject::connect(created, &forms::Screen::closeRequested, [] { EndProgram(); });
    wireClicks(*created);
    return created;
}

forms::Screen* ScreenRegistry::existing(const QString& name) const {
    auto found = screens_.find(name);
    return found == screens_.end() ? nullptr : found->second.get();
}

QStringList ScreenRegistry::screenNames() const {
    return layouts_.keys();
}

QList<forms::Screen*> ScreenRegistry::createdScreens() const {
    QList<forms::Screen*> result;
    for (const auto& [name, screen] : screens_)
        result.append(screen.get());
    return result;
}

QJsonObject ScreenRegistry::layoutOf(const QString& name) const {
    return layouts_.value(name);
}

QJsonObject ScreenRegistry::answerOf(const QString& name) const {
    return answers_.value(name);
}

void ScreenRegistry::preparePictures() const {
    QList<QPair<QString, forms::PicturePlacement>> pictures;
    for (const QJsonObject& layout : layouts_)
        pictures.append(forms::ScreenBuilder::picturesOf(layout));
    forms::PictureStore::instance().prepare(pictures);
}

void ScreenRegistry::destroyAll() {
    screens_.clear();
}

void SwitchScreen(forms::Screen* from, const QString& to) {
    if (from)
        from->hideScreen();
    ScreenRegistry::instance().screen(to)->showScreen();
}

void BackToMenu(forms::Screen* from) {
    SwitchScreen(from, MenuScreen);
}

void EndProgram() {
    endProgramHandler()();
}

void setEndProgramHandler(std::function<void()> handler) {
    endProgramHandler() = std::move(handler);
}

void startProgram() {
    ScreenRegistry::instance().screen(TitleScreenName)->showScreen();
}

} // namespace shell
