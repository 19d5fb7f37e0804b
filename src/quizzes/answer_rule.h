#pragma once

#include "scoring/verdict_order.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

namespace forms {
struct Layout;
}

namespace quizzes {

// One term of a task's answer. Most join the texts of their boxes in box order (most have
// a single box), which must equal one of the accepted literals exactly. A term whose order
// is free (anyOrder) has as many boxes as literals, and its boxes must together hold each
// literal once, in any order. A term marked lockWhenSolved disables its boxes once it holds
// its answer.
struct AnswerTerm {
    QStringList boxes;
    QStringList accepts;
    bool anyOrder = false;
    bool lockWhenSolved = false;

    bool isSolvedBy(const QHash<QString, QString>& texts) const;
};

// What one press of a task's button finds: right or wrong, and which boxes to disable.
struct Judgement {
    bool right = false;
    QStringList boxesToLock;
};

// A task screen's answer key: the button that judges, the terms (all joined by And), the
// verdict texts and order, and the screen that follows.
struct AnswerRule {
    QString file;
    QString button;
    QString wrongPrompt;
    scoring::VerdictOrder order = scoring::VerdictOrder::CountThenShow;
    QString next;
    QList<AnswerTerm> terms;

    // Every box the rule reads, in the order of its terms.
    QStringList boxes() const;
    // The boxes' texts by name; a box not given counts as empty.
    Judgement judge(const QHash<QString, QString>& texts) const;

    // Reads an answer key file; a fault is a DataError naming `file`.
    static AnswerRule parse(const QByteArray& json, const QString& file);
    // The button and the boxes the key names are on its screen, of the right kinds.
    void checkAgainst(const forms::Layout& screen) const;
};

} // namespace quizzes
