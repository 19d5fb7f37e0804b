#include "shell/screen_registry.h"

#include "forms/screen.h"
#include "shell/catalogue.h"

namespace shell {

ScreenRegistry::ScreenRegistry(const Catalogue& catalogue, Factory factory)
    : catalogue_(catalogue), factory_(std::move(factory)) {}

ScreenRegistry::~ScreenRegistry() = default;

forms::Screen* ScreenRegistry::screen(const QString& name) {
    auto found = screens_.find(name);
    if (found != screens_.end())
        return found->second.get();
    // Every name the screens use was checked against the catalogue when it was read.
    if (!catalogue_.contains(name))
        qFatal("No screen named %s", qPrintable(name));
    // Inserted first, so a screen that refers to itself while it is built finds itself.
    auto& slot = screens_[name];
    slot = factory_(catalogue_.layout(name));
    return slot.get();
}

forms::Screen* ScreenRegistry::existing(const QString& name) const {
    auto found = screens_.find(name);
    return found == screens_.end() ? nullptr : found->second.get();
}

QList<forms::Screen*> ScreenRegistry::createdScreens() const {
    QList<forms::Screen*> result;
    for (const auto& [name, screen] : screens_)
        if (screen)
            result.append(screen.get());
    return result;
}

void ScreenRegistry::destroyAll() {
    screens_.clear();
}

} // namespace shell
