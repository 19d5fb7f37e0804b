#pragma once

#include "forms/layout.h"
#include "quizzes/answer_rule.h"
#include "shell/test_route.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <map>

namespace shell {

inline const QString TitleScreenName = QStringLiteral("Главная");
inline const QString MenuScreenName = QStringLiteral("Далее");
// Where the title screen's layout is, so it can be read before any other.
inline const QString TitleScreenFile = QStringLiteral("shell/layouts/title.json");

// Every screen's layout and every task's answer key, read whole and checked together: each
// file on its own, then what the files say of each other (the screens a click or a key
// leads to, the boxes a key judges, the pictures a layout shows). The tests' routes are
// worked out from them once.
class Catalogue {
public:
    // Reads every `*/layouts/*.json` and `*/answers/*.json` below `root` (":/" in the
    // program, the source folder when the build checks the data). An answer key belongs to
    // the layout of the same file name beside it. Throws forms::DataError.
    static Catalogue read(const QString& root);
    // Only the title screen's layout, which the first frame needs; readRest() then reads
    // and checks all the others.
    static Catalogue readTitle(const QString& root);
    void readRest();

    QStringList screenNames() const;
    bool contains(const QString& screen) const;
    // The layout of a screen the catalogue holds.
    const forms::Layout& layout(const QString& screen) const;
    // The answer key of a task screen, or null for any other screen.
    const quizzes::AnswerRule* answerRule(const QString& screen) const;
    const QList<TestRoute>& routes() const { return routes_; }
    const TestRoute* routeFrom(const QString& intro) const;

private:
    void addLayout(forms::Layout layout);
    void check() const;
    void checkPictures(const forms::Layout& layout) const;
    void findRoutes();

    QString root_;
    std::map<QString, forms::Layout> layouts_;
    std::map<QString, quizzes::AnswerRule> rules_;
    QList<TestRoute> routes_;
};

} // namespace shell
