/*
 * Turns the JSON files below one root into maps of layouts and answer keys, both keyed by screen
 * name, and a sorted list of test routes. readTitle() sets the root and adds the first layout;
 * readRest() adds the others, pairs keys with layouts through their paths, then runs check() and
 * findRoutes(), in that order because the route walk follows names that check() has looked up. A
 * problem found on the way is thrown as a DataError that says where it lies. The lookups at the
 * end only read the finished maps and list.
 */
#include "shell/catalogue.h"

#include "forms/data_error.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <functional>

namespace shell {

namespace {

using forms::Behaviour;
using forms::ControlKind;
using forms::DataError;

QByteArray contentsOf(const QString& path, const QString& file) {
    QFile source(path);
    if (!source.open(QIODevice::ReadOnly))
        throw DataError(file, QStringLiteral("(file)"), QStringLiteral("cannot be read"));
    return source.readAll();
}

// The controls each kind of screen's code reaches by name.
QList<QPair<QString, ControlKind>> controlsNeededBy(Behaviour behaviour) {
    switch (behaviour) {
    case Behaviour::About:
        return {{QStringLiteral("Label1"), ControlKind::Label}};
    case Behaviour::Results:
        return {{QStringLiteral("Text1"), ControlKind::TextBox},
                {QStringLiteral("Text2"), ControlKind::TextBox},
                {QStringLiteral("Text3"), ControlKind::TextBox}};
    default:
        return {};
    }
}

} // namespace

Catalogue Catalogue::read(const QString& root) {
    Catalogue catalogue = readTitle(root);
    catalogue.readRest();
    return catalogue;
}

Catalogue Catalogue::readTitle(const QString& root) {
    Catalogue catalogue;
    // The trailing slash matters: readRest() cuts root_.size() characters off each path to get the
    // relative name.
    catalogue.root_ = root.endsWith(QLatin1Char('/')) ? root : root + QLatin1Char('/');
    forms::Layout title = forms::parseLayout(
        contentsOf(catalogue.root_ + TitleScreenFile, TitleScreenFile), TitleScreenFile);
    if (title.name != TitleScreenName)
        throw DataError(TitleScreenFile, QStringLiteral("name"),
                        QStringLiteral("not the title screen"), title.name);
    // Checked here as well as in check(), since the title is shown before the rest is read.
    catalogue.checkPictures(title);
    catalogue.addLayout(std::move(title));
    return catalogue;
}

void Catalogue::addLayout(forms::Layout layout) {
    if (layouts_.count(layout.name))
        throw DataError(layout.file, QStringLiteral("name"),
                        QStringLiteral("a second screen of that name (the first is in %1)")
                            .arg(layouts_.at(layout.name).file),
                        layout.name);
    // Copied first, because the move may empty layout.name. A std::map leaves its nodes in place,
    // so references handed out by layout() stay valid when later layouts are added.
    const QString name = layout.name;
    layouts_.emplace(name, std::move(layout));
}

// Runs once, after readTitle(): a second call would meet its own layouts again and throw from
// addLayout(). A throw leaves what was read so far in place.
void Catalogue::readRest() {
    QHash<QString, QString> screenOfLayout;
    screenOfLayout.insert(TitleScreenFile, TitleScreenName);
    QList<QPair<QString, QString>> answerFiles;
    QDirIterator files(root_, {QStringLiteral("*.json")}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        // With the root ":/", the path ":/shell/layouts/title.json" becomes
        // "shell/layouts/title.json", the form TitleScreenFile has, so the title is not read
        // twice.
        const QString file = path.mid(root_.size());
        const QString folder = QFileInfo(file).dir().dirName();
        if (folder == QLatin1String("layouts") && file != TitleScreenFile) {
            forms::Layout layout = forms::parseLayout(contentsOf(path, file), file);
            screenOfLayout.insert(file, layout.name);
            addLayout(std::move(layout));
        } else if (folder == QLatin1String("answers")) {
            // Held until the walk is over, since a key may turn up before its layout.
            answerFiles.append({path, file});
        }
    }
    for (const auto& [path, file] : std::as_const(answerFiles)) {
        QString twin = file;
        // For "a/answers/b.json" this looks up "a/layouts/b.json"; a path missing from
        // screenOfLayout gives an empty name, which is an error.
        twin.replace(QLatin1String("/answers/"), QLatin1String("/layouts/"));
        const QString screen = screenOfLayout.value(twin);
        if (screen.isEmpty())
            throw DataError(file, QStringLiteral("(file)"),
                            QStringLiteral("no layout of the same name beside it"), twin);
        rules_.emplace(screen, quizzes::AnswerRule::parse(contentsOf(path, file), file));
    }
    check();
    findRoutes();
}

void Catalogue::check() const {
    for (const QString& needed : {TitleScreenName, MenuScreenName})
        if (!contains(needed))
            throw DataError(root_, QStringLiteral("name"), QStringLiteral("no screen of this name"),
                            needed);
    for (const auto& [name, layout] : layouts_) {
        const bool isTask = layout.behaviour == Behaviour::Task;
        // Both mismatches are errors: the screen factory dereferences a task screen's key without
        // a test, and findRoutes() takes a screen with a key for a task.
        if (isTask != (rules_.count(name) == 1))
            throw DataError(layout.file, QStringLiteral("behaviour"),
                            isTask ? QStringLiteral("a task screen with no answer key beside it")
                                   : QStringLiteral("an answer key for a screen that is no task"),
                            name);
        for (const auto& [control, kind] : controlsNeededBy(layout.behaviour)) {
            const forms::ControlRow* row = layout.find(control);
            if (!row || row->kind != kind)
                throw DataError(layout.file, QStringLiteral("controls"),
                                QStringLiteral("this kind of screen needs the control"), control);
        }
        for (const forms::ClickRoute& click : layout.clicks) {
            if (click.target.isEmpty())
                continue;
            const QString key = QStringLiteral("clicks.") + click.control;
            if (!contains(click.target))
                throw DataError(layout.file, key, QStringLiteral("no screen of that name"),
                                click.target);
            // A target without a key would leave the route with no task, and
            // Navigator::StartTest() takes the first one.
            if (click.verb == QLatin1String("startTest") && !answerRule(click.target))
                throw DataError(layout.file, key, QStringLiteral("a test starts on a task screen"),
                                click.target);
        }
        checkPictures(layout);
    }
    for (const auto& [name, rule] : rules_) {
        // The layout is there: readRest() files a key only under the name of a layout already
        // added.
        rule.checkAgainst(layouts_.at(name));
        if (!contains(rule.next))
            throw DataError(rule.file, QStringLiteral("next"),
                            QStringLiteral("no screen of that name"), rule.next);
    }
}

void Catalogue::checkPictures(const forms::Layout& layout) const {
    auto check = [&](const QString& picture, const QString& key) {
        if (!picture.isEmpty() && !QFile::exists(root_ + picture))
            throw DataError(layout.file, key, QStringLiteral("no such picture"), picture);
    };
    check(layout.picture, QStringLiteral("picture"));
    // A std::function, because the lambda has to call itself by name to go down into row.children.
    std::function<void(const QList<forms::ControlRow>&)> rows =
        [&](const QList<forms::ControlRow>& controls) {
            for (const forms::ControlRow& row : controls) {
                check(row.picture, QStringLiteral("controls[%1].picture").arg(row.name));
                rows(row.children);
            }
        };
    rows(layout.controls);
}

void Catalogue::findRoutes() {
    const forms::Layout& menu = layout(MenuScreenName);
    for (const auto& [name, intro] : layouts_)
        for (const forms::ClickRoute& click : intro.clicks) {
            if (click.verb != QLatin1String("startTest"))
                continue;
            TestRoute route;
            route.intro = name;
            route.startButton = click.control;
            // The topic stays empty if the menu has no switchTo for this intro, and such a route
            // sorts to the front; of several matching clicks, the last one wins.
            for (const forms::ClickRoute& opens : menu.clicks)
                if (opens.verb == QLatin1String("switchTo") && opens.target == name)
                    route.topic = opens.control;
            QString screen = click.target;
            // Follows next from key to key until a screen has no key. If A leads to B and B to R,
            // which has no key, tasks becomes A, B and screen ends as R. A task met twice would
            // keep the loop going for ever, hence the test inside.
            while (const quizzes::AnswerRule* rule = answerRule(screen)) {
                if (route.tasks.contains(screen))
                    throw DataError(rule->file, QStringLiteral("next"),
                                    QStringLiteral("the test's tasks lead round in a circle"),
                                    rule->next);
                route.tasks.append(screen);
                screen = rule->next;
            }
            if (layout(screen).behaviour != Behaviour::Results)
                throw DataError(answerRule(route.tasks.last())->file, QStringLiteral("next"),
                                QStringLiteral("the last task leads to no results screen"), screen);
            route.results = screen;
            routes_.append(route);
        }
    // In the order the chooser offers them.
    std::sort(routes_.begin(), routes_.end(),
              [](const TestRoute& a, const TestRoute& b) { return a.topic < b.topic; });
}

QStringList Catalogue::screenNames() const {
    QStringList names;
    for (const auto& [name, layout] : layouts_)
        names.append(name);
    return names;
}

bool Catalogue::contains(const QString& screen) const {
    return layouts_.count(screen) == 1;
}

// An unknown name makes at() throw std::out_of_range, so ask contains() first where a name has not
// been checked.
const forms::Layout& Catalogue::layout(const QString& screen) const {
    return layouts_.at(screen);
}

const quizzes::AnswerRule* Catalogue::answerRule(const QString& screen) const {
    auto found = rules_.find(screen);
    return found == rules_.end() ? nullptr : &found->second;
}

// Gives null until findRoutes() has run. A start button's action keeps this pointer, so routes_
// must not change afterwards.
const TestRoute* Catalogue::routeFrom(const QString& intro) const {
    for (const TestRoute& route : routes_)
        if (route.intro == intro)
            return &route;
    return nullptr;
}

} // namespace shell
