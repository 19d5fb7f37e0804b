/*
 * Reads a task's answer key from JSON, checks it against the screen it belongs to and judges the
 * texts typed there. Parsing refuses keys that judging could not handle sensibly, such as a term
 * without boxes or a box in two terms, so the judging code makes no such checks itself. The check
 * against the screen is a separate step, since it needs the layout as well as the key.
 */
#include "quizzes/answer_rule.h"

#include "forms/json_fields.h"
#include "forms/layout.h"
#include "scoring/exact_match.h"

#include <QJsonDocument>
#include <QSet>
#include <functional>

namespace quizzes {

bool AnswerTerm::isSolvedBy(const QHash<QString, QString>& texts) const {
    if (anyOrder) {
        // Each literal once: the boxes' texts, sorted, are the literals, sorted, exactly.
        QStringList held;
        // A box missing from the texts adds an empty string, so the list still has one entry for
        // each box.
        for (const QString& box : boxes)
            held.append(texts.value(box));
        // Sorted in a copy, since the key itself must keep its order. Boxes holding "b" and "a"
        // solve a term accepting "a" and "b"; boxes holding "a" and "a" do not, as the sorted
        // lists differ.
        QStringList wanted = accepts;
        held.sort();
        wanted.sort();
        return held == wanted;
    }
    // Boxes holding "1" and "2" are compared as "12", so the order of the term's boxes matters
    // here.
    QString joined;
    for (const QString& box : boxes)
        joined += texts.value(box);
    return scoring::matchesAny(joined, accepts);
}

QStringList AnswerRule::boxes() const {
    QStringList all;
    for (const AnswerTerm& term : terms)
        all.append(term.boxes);
    return all;
}

Judgement AnswerRule::judge(const QHash<QString, QString>& texts) const {
    // Starts as right and is turned wrong by the first unsolved term; with no terms it would stay
    // right, which is why parse refuses an empty list.
    Judgement judgement{true, {}};
    for (const AnswerTerm& term : terms) {
        // Judging goes on after a wrong term, because a later term may be solved and have boxes to
        // lock even though the whole answer is wrong.
        const bool solved = term.isSolvedBy(texts);
        if (solved && term.lockWhenSolved)
            judgement.boxesToLock.append(term.boxes);
        judgement.right = judgement.right && solved;
    }
    return judgement;
}

AnswerRule AnswerRule::parse(const QByteArray& json, const QString& file) {
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    // Valid JSON whose top level is not an object, such as an array, is refused here too.
    if (error.error != QJsonParseError::NoError || !document.isObject())
        throw forms::DataError(file, QStringLiteral("(file)"),
                               QStringLiteral("not a JSON object (%1 at byte %2)")
                                   .arg(error.errorString())
                                   .arg(error.offset));
    forms::JsonFields fields(document.object(), file);
    AnswerRule rule;
    // Kept for checkAgainst, which reports its faults under the same file name after parsing is
    // over.
    rule.file = file;
    rule.button = fields.string("button");
    rule.wrongPrompt = fields.string("wrongPrompt");
    if (rule.wrongPrompt.isEmpty())
        fields.fail("wrongPrompt", QStringLiteral("empty"), rule.wrongPrompt);
    using Order = scoring::VerdictOrder;
    rule.order = fields.choice<Order>("order", {{"countThenShow", Order::CountThenShow},
                                                {"showThenCount", Order::ShowThenCount},
                                                {"showFirstIfRight", Order::ShowFirstIfRight}});
    rule.next = fields.string("next");
    const QJsonArray terms = fields.array("terms");
    if (terms.isEmpty())
        fields.fail("terms", QStringLiteral("no term"), forms::jsonText(terms));
    // Shared by all the terms, so a box is refused both when one term lists it twice and when two
    // terms list it.
    QStringList seen;
    for (qsizetype i = 0; i < terms.size(); ++i) {
        const QString path = QStringLiteral("terms[%1]").arg(i);
        if (!terms.at(i).isObject())
            fields.fail(path, QStringLiteral("not a term"), forms::jsonText(terms.at(i)));
        forms::JsonFields term(terms.at(i).toObject(), file, path);
        AnswerTerm parsed{term.strings("boxes"), term.strings("accepts"), term.flag("anyOrder"),
                          term.flag("lockWhenSolved")};
        term.rejectUnknownKeys();
        if (parsed.anyOrder) {
            // The sorted lists in isSolvedBy can be equal only if they have the same length; with
            // two boxes and three literals the term could never be solved.
            if (parsed.boxes.size() != parsed.accepts.size())
                term.fail("accepts",
                          QStringLiteral("a term in any order has one literal for each of its "
                                         "%1 boxes")
                              .arg(parsed.boxes.size()),
                          forms::jsonText(QJsonArray::fromStringList(parsed.accepts)));
            // The set drops repeats, so it is smaller than the list when a literal occurs twice:
            // "a", "a" gives 1 against 2.
            if (QSet<QString>(parsed.accepts.cbegin(), parsed.accepts.cend()).size() !=
                parsed.accepts.size())
                term.fail("accepts", QStringLiteral("a literal twice in a term in any order"),
                          forms::jsonText(QJsonArray::fromStringList(parsed.accepts)));
        }
        if (parsed.boxes.isEmpty())
            term.fail("boxes", QStringLiteral("no box"), QStringLiteral("[]"));
        if (parsed.accepts.isEmpty())
            term.fail("accepts", QStringLiteral("accepts nothing"), QStringLiteral("[]"));
        for (const QString& literal : std::as_const(parsed.accepts))
            if (literal.isEmpty())
                term.fail("accepts", QStringLiteral("an empty literal would match an empty box"),
                          literal);
        for (const QString& box : std::as_const(parsed.boxes)) {
            if (seen.contains(box))
                term.fail("boxes", QStringLiteral("a box judged twice"), box);
            seen.append(box);
        }
        rule.terms.append(parsed);
    }
    fields.rejectUnknownKeys();
    return rule;
}

// Throws at the first fault found: first the button, then the boxes the key names, then the
// screen's text boxes that the key leaves out.
void AnswerRule::checkAgainst(const forms::Layout& screen) const {
    using Kind = forms::ControlKind;
    const forms::ControlRow* judging = screen.find(button);
    if (!judging || judging->kind != Kind::Button)
        throw forms::DataError(file, QStringLiteral("button"),
                               QStringLiteral("no button of that name on %1").arg(screen.name),
                               button);
    for (qsizetype i = 0; i < terms.size(); ++i)
        for (qsizetype j = 0; j < terms.at(i).boxes.size(); ++j) {
            // The indexes go into the message, so the second box of the first term is reported as
            // terms[0].boxes[1].
            const QString& box = terms.at(i).boxes.at(j);
            const forms::ControlRow* row = screen.find(box);
            if (!row || row->kind != Kind::TextBox)
                throw forms::DataError(
                    file, QStringLiteral("terms[%1].boxes[%2]").arg(i).arg(j),
                    QStringLiteral("no text box of that name on %1").arg(screen.name), box);
        }
    // Every box is judged, so that a new pass can start every box afresh.
    const QStringList judged = boxes();
    // A std::function rather than a plain lambda, because the walk calls itself by name; it is
    // captured by reference and used only within this call.
    std::function<void(const QList<forms::ControlRow>&)> everyBox =
        [&](const QList<forms::ControlRow>& rows) {
            for (const forms::ControlRow& row : rows) {
                if (row.kind == Kind::TextBox && !judged.contains(row.name))
                    throw forms::DataError(file, QStringLiteral("terms"),
                                           QStringLiteral("no term judges the text box"), row.name);
                // Rows nest, so a text box inside another control is checked as well.
                everyBox(row.children);
            }
        };
    everyBox(screen.controls);
}

} // namespace quizzes
