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

QByteArray contentsOf(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("Cannot read %s", qPrintable(path));
    return file.readAll();
}

// The text value of the first occurrence of a key, read without parsing the file.
QString firstValueOf(const QString& path, const char* key) {
    const QByteArray text = contentsOf(path);
    qsizetype at = text.indexOf(key);
    if (at >= 0)
        at = text.indexOf('"', text.indexOf(':', at) + 1);
    const qsizetype end = at >= 0 ? text.indexOf('"', at + 1) : -1;
    if (end < 0)
        qFatal("%s names no %s", qPrintable(path), key);
    return QString::fromUtf8(text.mid(at + 1, end - at - 1));
}

QJsonObject readJson(const QString& path) {
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(contentsOf(path), &error);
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
    // The title screen is shown before the other screens are even looked for.
    layoutFiles_.insert(TitleScreenName, QStringLiteral(":/shell/layouts/title.json"));
}

// Only the names are read; a layout is parsed when its screen is first needed.
void ScreenRegistry::index() const {
    if (indexed_)
        return;
    indexed_ = true;
    QDirIterator files(QStringLiteral(":/"), {QStringLiteral("*.json")}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        if (path.contains(QLatin1String("/layouts/")))
            layoutFiles_.insert(firstValueOf(path, "\"name\""), path);
        else if (path.contains(QLatin1String("/answers/")))
            answerFiles_.insert(firstValueOf(path, "\"screen\""), path);
    }
}

QJsonObject ScreenRegistry::parsed(const QHash<QString, QString>& files,
                                   const QString& name) const {
    if (!files.contains(name))
        index();
    auto cached = parsed_.constFind(files.value(name));
    if (cached != parsed_.constEnd())
        return *cached;
    const QString path = files.value(name);
    if (path.isEmpty())
        return {};
    const QJsonObject object = readJson(path);
    parsed_.insert(path, object);
    return object;
}

forms::Screen* ScreenRegistry::screen(const QString& name) {
    auto found = screens_.find(name);
    if (found != screens_.end())
        return found->second.get();
    const QJsonObject layout = layoutOf(name);
    if (layout.isEmpty())
        qFatal("No screen named %s", qPrintable(name));
    forms::Screen* created = createScreen(layout);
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
    index();
    return layoutFiles_.keys();
}

QList<forms::Screen*> ScreenRegistry::createdScreens() const {
    QList<forms::Screen*> result;
    for (const auto& [name, screen] : screens_)
        result.append(screen.get());
    return result;
}

QJsonObject ScreenRegistry::layoutOf(const QString& name) const {
    return parsed(layoutFiles_, name);
}

QJsonObject ScreenRegistry::answerOf(const QString& name) const {
    return parsed(answerFiles_, name);
}

void ScreenRegistry::preparePictures() const {
    QList<QPair<QString, forms::PicturePlacement>> pictures;
    for (const QString& name : screenNames())
        pictures.append(forms::ScreenBuilder::picturesOf(layoutOf(name)));
    forms::PictureStore::instance().prepare(pictures);
}

void ScreenRegistry::destroyAll() {
    screens_.clear();
}

void SwitchScreen(forms::Screen* from, const QString& to) {
    forms::Screen* target = ScreenRegistry::instance().screen(to);
    if (from && from != target)
        from->hideScreen();
    target->showScreen();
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
