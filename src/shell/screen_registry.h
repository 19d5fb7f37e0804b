#pragma once

#include <QList>
#include <QString>
#include <functional>
#include <map>
#include <memory>

namespace forms {
class Screen;
struct Layout;
} // namespace forms

namespace shell {

class Catalogue;

// Every screen exists at most once: created at its first reference, built from its
// layout, kept with all its state until the program ends.
class ScreenRegistry {
public:
    using Factory = std::function<std::unique_ptr<forms::Screen>(const forms::Layout&)>;

    ScreenRegistry(const Catalogue& catalogue, Factory factory);
    ~ScreenRegistry();

    forms::Screen* screen(const QString& name);
    forms::Screen* existing(const QString& name) const;
    QList<forms::Screen*> createdScreens() const;
    // Destroys every screen, as the end of the process does.
    void destroyAll();

private:
    const Catalogue& catalogue_;
    Factory factory_;
    std::map<QString, std::unique_ptr<forms::Screen>> screens_;
};

} // namespace shell
