/*
 * Reads a screen's JSON into a Layout and stops at the first fault with an error that tells the
 * file and the place in it. parseLayout takes the screen's own keys, then has parseRows build the
 * tree of controls, which recurses into picture boxes. Only then is References built, an index by
 * name over that finished tree, against which tab order, clicks and timer keys are checked. A
 * JsonFields for the screen, for each row and for the texts hands out the values, and is asked to
 * reject unknown keys once the reading is done.
 */
#include "forms/layout.h"

#include "forms/json_fields.h"

#include <QJsonDocument>
#include <QSet>
#include <algorithm>
#include <iterator>

namespace forms {

namespace {

using Kind = ControlKind;

// The spellings a row's "kind" may have. A new kind needs an entry here and a case in the switch
// of parseRow.
constexpr std::initializer_list<std::pair<const char*, ControlKind>> KindNames = {
    {"label", Kind::Label}, {"textbox", Kind::TextBox},       {"button", Kind::Button},
    {"image", Kind::Image}, {"picturebox", Kind::PictureBox}, {"shape", Kind::Shape},
    {"line", Kind::Line},   {"timer", Kind::Timer},
};

// Families the layouts may name; each maps onto an installed font (forms/fonts.cpp).
const QStringList& knownFontFamilies() {
    static const QStringList families{QStringLiteral("Arial"), QStringLiteral("MS Sans Serif"),
                                      QStringLiteral("Calibri")};
    return families;
}

// Reads a colour that must be there. The dereference at the end relies on fail not returning, as
// do the other checks in this file.
ColorRef colorAt(JsonFields& fields, const char* key) {
    const QString text = fields.string(key);
    const std::optional<ColorRef> color = parseColorNotation(text);
    if (!color)
        fields.fail(key,
                    QStringLiteral("not a colour of the form &H00BBGGRR& or a known system "
                                   "colour"),
                    text);
    return *color;
}

// Keeps an absent key apart from a colour that was given, so whoever draws the control can tell
// when to use a default. A key that is present but malformed is still a fault.
std::optional<ColorRef> optionalColor(JsonFields& fields, const char* key) {
    if (!fields.has(key))
        return std::nullopt;
    return colorAt(fields, key);
}

std::optional<FontSpec> optionalFont(JsonFields& fields) {
    if (!fields.has("font"))
        return std::nullopt;
    const QJsonArray font = fields.array("font");
    if (font.size() != 3 || !font.at(0).isString() || !font.at(1).isDouble() ||
        !font.at(2).isBool())
        fields.fail("font", QStringLiteral("not [family, points, bold]"), jsonText(font));
    FontSpec spec{font.at(0).toString(), font.at(1).toDouble(), font.at(2).toBool()};
    // The comparison is case-sensitive: "arial" is refused.
    if (!knownFontFamilies().contains(spec.family))
        fields.fail("font", QStringLiteral("unknown font family"), spec.family);
    if (spec.points <= 0)
        fields.fail("font", QStringLiteral("not a size in points"), jsonText(font));
    return spec;
}

// Takes left, top, width and height, in that order. Left and top may be negative and a size may be
// zero; only a negative width or height is refused.
QRect placeAt(JsonFields& fields) {
    const QList<double> numbers = fields.numbers("place", 4);
    // The round trip through an integer drops any fraction, so a number that has one no longer
    // equals itself: 120.5 becomes 120 and is refused, while 120.0 passes.
    for (double number : numbers)
        if (number != double(qint64(number)))
            fields.fail("place", QStringLiteral("not whole twips"),
                        jsonText(fields.array("place")));
    if (numbers[2] < 0 || numbers[3] < 0)
        fields.fail("place", QStringLiteral("negative size"), jsonText(fields.array("place")));
    return QRect(int(numbers[0]), int(numbers[1]), int(numbers[2]), int(numbers[3]));
}

// Serves both the end points of a line and the screen's restored position, hence the key as a
// parameter.
QPoint pointAt(JsonFields& fields, const char* key) {
    const QList<double> numbers = fields.numbers(key, 2);
    return QPoint(int(numbers[0]), int(numbers[1]));
}

// The cursors a control may name. The screen's own "cursor" key has a different set, read in
// parseLayout.
CursorKind controlCursor(JsonFields& fields) {
    return fields.optionalChoice<CursorKind>("cursor",
                                             {{"hand", CursorKind::Hand},
                                              {"sizeAll", CursorKind::SizeAll},
                                              {"arrow", CursorKind::Arrow}},
                                             CursorKind::Default);
}

Alignment alignment(JsonFields& fields) {
    return fields.optionalChoice<Alignment>(
        "align",
        {{"left", Alignment::Left}, {"center", Alignment::Center}, {"right", Alignment::Right}},
        Alignment::Left);
}

PenMode penMode(JsonFields& fields) {
    return fields.optionalChoice<PenMode>(
        "penMode",
        {{"normal", PenMode::Normal}, {"white", PenMode::White}, {"mask", PenMode::Mask}},
        PenMode::Normal);
}

// An absent key passes, but one that is present must hold a path: an empty string fails for want
// of the .svg ending. "pictures/a.svg" is accepted, "/a.svg" and "../a.svg" are not. Two dots in a
// row are refused anywhere in the path, even inside a file name.
QString picturePath(JsonFields& fields, const char* key) {
    const QString path = fields.optionalString(key);
    if (fields.has(key) &&
        (!path.endsWith(QLatin1String(".svg")) || path.startsWith(QLatin1Char('/')) ||
         path.contains(QLatin1String(".."))))
        fields.fail(key, QStringLiteral("not a picture of the program (a relative .svg path)"),
                    path);
    return path;
}

// Builds the place that error messages show, by name where the row has a usable one and by
// position otherwise: "controls[ok]", or "controls[3]" for the fourth row. Inside a picture box it
// grows to "controls[frame].children[0]".
QString rowPath(const QString& containerPath, const QJsonObject& row, qsizetype index) {
    const QJsonValue name = row.value(QLatin1String("name"));
    const QString label =
        name.isString() && !name.toString().isEmpty() ? name.toString() : QString::number(index);
    return containerPath + QLatin1Char('[') + label + QLatin1Char(']');
}

// Reads the keys that fit the row's kind, so the kind has to be known before nearly everything
// else. Fields that belong to other kinds keep the defaults of ControlRow. Children are left to
// parseRows.
ControlRow parseRow(JsonFields& fields) {
    ControlRow row;
    row.name = fields.string("name");
    if (row.name.isEmpty())
        fields.fail("name", QStringLiteral("empty"), row.name);
    row.kind = fields.choice<ControlKind>("kind", KindNames);
    // A timer is not drawn, so it returns before place, hidden and cursor are asked for.
    if (row.kind == Kind::Timer) {
        row.interval = fields.whole("interval");
        if (row.interval < 0)
            fields.fail("interval", QStringLiteral("negative"), QString::number(row.interval));
        row.enabled = fields.flag("enabled");
        return row;
    }
    // A line is placed by its two end points and leaves place as a null rectangle; the other drawn
    // kinds have a place and no end points.
    if (row.kind == Kind::Line) {
        row.from = pointAt(fields, "from");
        row.to = pointAt(fields, "to");
        row.color = optionalColor(fields, "color");
        row.width = fields.optionalWhole("width", 1);
        row.penMode = penMode(fields);
    } else {
        row.place = placeAt(fields);
    }
    row.hidden = fields.flag("hidden");
    row.cursor = controlCursor(fields);

    switch (row.kind) {
    case Kind::Label:
        row.font = optionalFont(fields);
        row.caption = fields.string("caption");
        row.align = alignment(fields);
        row.foreColor = optionalColor(fields, "foreColor");
        row.transparent = fields.flag("transparent");
        row.backColor = optionalColor(fields, "backColor");
        // The two keys contradict each other, and the row is refused rather than one of them being
        // ignored. The text is read again because the message shows it as written, not as the
        // parsed colour.
        if (row.transparent && row.backColor)
            fields.fail("backColor", QStringLiteral("a transparent label shows no background"),
                        fields.string("backColor"));
        break;
    case Kind::TextBox:
        row.font = optionalFont(fields);
        row.text = fields.optionalString("text");
        row.align = alignment(fields);
        row.foreColor = optionalColor(fields, "foreColor");
        row.backColor = optionalColor(fields, "backColor");
        row.disabled = fields.flag("disabled");
        break;
    case Kind::Button:
        row.font = optionalFont(fields);
        row.caption = fields.string("caption");
        row.graphical = fields.flag("graphical");
        row.backColor = optionalColor(fields, "backColor");
        // The colour counts only together with "graphical", so giving it alone is a fault.
        if (row.backColor && !row.graphical)
            fields.fail("backColor", QStringLiteral("only a graphical button shows its colour"),
                        fields.string("backColor"));
        break;
    case Kind::Image:
        row.picture = picturePath(fields, "picture");
        row.description = fields.optionalString("text");
        break;
    case Kind::PictureBox:
        row.picture = picturePath(fields, "picture");
        break;
    case Kind::Shape:
        row.shape =
            fields.choice<ShapeKind>("shape", {{"rectangle", ShapeKind::Rectangle},
                                               {"square", ShapeKind::Square},
                                               {"oval", ShapeKind::Oval},
                                               {"circle", ShapeKind::Circle},
                                               {"roundedRectangle", ShapeKind::RoundedRectangle},
                                               {"roundedSquare", ShapeKind::RoundedSquare}});
        row.borderColor = optionalColor(fields, "borderColor");
        row.borderWidth = fields.optionalWhole("borderWidth", 1);
        // The style becomes a plain flag, visible unless the file says "transparent". The border's
        // colour and width are kept either way.
        row.borderVisible = fields.optionalChoice<bool>(
            "borderStyle", {{"solid", true}, {"transparent", false}}, true);
        row.fillColor = optionalColor(fields, "fillColor");
        // The fill is transparent unless "fillStyle" says "solid", so a row with only a
        // "fillColor" ends up with no fill colour. The colour is read first all the same, so a
        // malformed one is reported even where it is then dropped.
        if (fields.optionalChoice<bool>("fillStyle", {{"solid", true}, {"transparent", false}},
                                        false) == false)
            row.fillColor.reset();
        row.opaque = fields.flag("opaque");
        row.backColor = optionalColor(fields, "backColor");
        row.penMode = penMode(fields);
        break;
    // A line's keys were read above the switch and a timer has already returned; the cases are
    // listed so that the switch names every kind.
    case Kind::Line:
    case Kind::Timer:
        break;
    }
    // A line needs at least one pixel, whereas a shape's border may be 0 wide.
    if (row.kind == Kind::Line && row.width < 1)
        fields.fail("width", QStringLiteral("not a width in pixels"), QString::number(row.width));
    if (row.kind == Kind::Shape && row.borderWidth < 0)
        fields.fail("borderWidth", QStringLiteral("negative"), QString::number(row.borderWidth));
    return row;
}

// Turns an array of rows into controls, keeping the order of the file, which the Layout takes as
// topmost first. It calls itself for the children of a picture box, so boxes may be nested.
QList<ControlRow> parseRows(const QJsonArray& rows, const QString& file,
                            const QString& containerPath) {
    QList<ControlRow> result;
    for (qsizetype index = 0; index < rows.size(); ++index) {
        // The path is made before the type check so that the error can use it. For a row that is
        // not an object, toObject gives an empty one and the path falls back to the index.
        const QString path = rowPath(containerPath, rows.at(index).toObject(), index);
        if (!rows.at(index).isObject())
            throw DataError(file, path, QStringLiteral("not a control row"),
                            jsonText(rows.at(index)));
        JsonFields fields(rows.at(index).toObject(), file, path);
        ControlRow row = parseRow(fields);
        // Only a picture box has its children read; on another kind the key is not asked for.
        if (row.kind == Kind::PictureBox && fields.has("children"))
            row.children =
                parseRows(fields.array("children"), file, path + QStringLiteral(".children"));
        // Comes after parseRow and the children, when the keys this kind uses have all been asked
        // for.
        fields.rejectUnknownKeys();
        result.append(row);
    }
    return result;
}

// Fills one index for the whole tree, so a name must be unique across all nesting levels, not just
// among siblings. The stored pointers lead into the lists themselves, which must not be changed
// while the index is in use.
void collectNames(const QList<ControlRow>& rows, QHash<QString, const ControlRow*>& names,
                  const QString& file) {
    for (const ControlRow& row : rows) {
        if (names.contains(row.name))
            throw DataError(file, QStringLiteral("controls"),
                            QStringLiteral("two controls of one name"), row.name);
        names.insert(row.name, &row);
        collectNames(row.children, names, file);
    }
}

// Searches depth first, a row before its children and those before the next row. As names are
// unique in a parsed layout, the first match is the only one.
const ControlRow* findIn(const QList<ControlRow>& rows, const QString& name) {
    for (const ControlRow& row : rows) {
        if (row.name == name)
            return &row;
        if (const ControlRow* child = findIn(row.children, name))
            return child;
    }
    return nullptr;
}

// Checks what the screen-wide keys say of its controls.
class References {
public:
    // Expects layout.controls to be complete. It keeps references to both arguments and pointers
    // to the rows, so both must outlive it and the controls must stay untouched meanwhile.
    References(const Layout& layout, JsonFields& fields) : layout_(layout), fields_(fields) {
        collectNames(layout.controls, names_, layout.file);
    }

    // Looks up a control that some key refers to and returns it only if its kind is among those
    // given; an empty list of kinds accepts any. The key serves just the message, as does wanted,
    // which completes "not ...".
    const ControlRow& control(const QString& key, const QString& name,
                              std::initializer_list<ControlKind> kinds,
                              const QString& wanted) const {
        const ControlRow* row = names_.value(name);
        if (!row)
            fields_.fail(key, QStringLiteral("no control of that name on %1").arg(layout_.name),
                         name);
        if (!std::empty(kinds) && std::find(kinds.begin(), kinds.end(), row->kind) == kinds.end())
            fields_.fail(key, QStringLiteral("not %1").arg(wanted), name);
        return *row;
    }

private:
    const Layout& layout_;
    JsonFields& fields_;
    QHash<QString, const ControlRow*> names_;
};

// Each entry maps a control's name to a command, such as "switchTo" and a screen's name parted by
// one space, or "endProgram" alone.
void parseClicks(JsonFields& fields, Layout& layout, const References& references) {
    const QJsonObject clicks = fields.object("clicks");
    for (auto it = clicks.constBegin(); it != clicks.constEnd(); ++it) {
        const QString key = QStringLiteral("clicks.") + it.key();
        references.control(key, it.key(), {Kind::Button, Kind::Image},
                           QStringLiteral("a button or an image"));
        const QString command = it.value().toString();
        // Empty parts are kept, so a doubled space makes a third word and the count below refuses
        // the command.
        const QStringList words = command.split(QLatin1Char(' '));
        const QString verb = words.value(0);
        const bool takesScreen =
            verb == QLatin1String("switchTo") || verb == QLatin1String("startTest");
        const bool takesNothing =
            verb == QLatin1String("backToMenu") || verb == QLatin1String("endProgram");
        if (!it.value().isString() || (!takesScreen && !takesNothing))
            fields.fail(key, QStringLiteral("unknown command"), jsonText(it.value()));
        if ((takesScreen && words.size() != 2) || (takesNothing && words.size() != 1))
            fields.fail(key,
                        takesScreen ? QStringLiteral("names no screen")
                                    : QStringLiteral("takes no screen"),
                        command);
        layout.clicks.append({it.key(), verb, takesScreen ? words.at(1) : QString()});
    }
}

// Reads the keys of a title screen: the timers started on load, and for each timer the control it
// reveals.
void parseTitleKeys(JsonFields& fields, Layout& layout, const References& references) {
    layout.loadStartsTimers = fields.strings("loadStartsTimers");
    for (qsizetype i = 0; i < layout.loadStartsTimers.size(); ++i)
        references.control(QStringLiteral("loadStartsTimers[%1]").arg(i),
                           layout.loadStartsTimers.at(i), {Kind::Timer}, QStringLiteral("a timer"));
    const QJsonObject reveals = fields.object("reveals");
    for (auto it = reveals.constBegin(); it != reveals.constEnd(); ++it) {
        const QString key = QStringLiteral("reveals.") + it.key();
        references.control(key, it.key(), {Kind::Timer}, QStringLiteral("a timer"));
        if (!it.value().isString())
            fields.fail(key, QStringLiteral("not a control's name"), jsonText(it.value()));
        // The empty list lets any kind through, so that a timer can be refused below with a
        // message of its own.
        const ControlRow& shown = references.control(key, it.value().toString(), {}, QString());
        if (shown.kind == Kind::Timer)
            fields.fail(key, QStringLiteral("a timer cannot be shown"), shown.name);
        layout.reveals.append({it.key(), it.value().toString()});
    }
}

// The two texts sit in an object of their own, so they get their own JsonFields, whose errors are
// placed under "texts" and whose unknown keys are rejected separately.
void parseAboutKeys(JsonFields& fields, Layout& layout) {
    JsonFields texts(fields.object("texts"), layout.file, QStringLiteral("texts"));
    for (const char* key : {"about", "resolution"})
        layout.texts.insert(QLatin1String(key), texts.string(key));
    texts.rejectUnknownKeys();
}

} // namespace

// Gives null for an unknown name. The pointer leads into this layout's controls and holds only as
// long as they are not changed.
const ControlRow* Layout::find(const QString& controlName) const {
    return findIn(controls, controlName);
}

// The order matters: controls come before the keys that name them, and the behaviour before the
// keys that depend on it.
Layout parseLayout(const QByteArray& json, const QString& file) {
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError)
        throw DataError(
            file, QStringLiteral("(file)"),
            QStringLiteral("not JSON (%1 at byte %2)").arg(error.errorString()).arg(error.offset));
    if (!document.isObject())
        throw DataError(file, QStringLiteral("(file)"), QStringLiteral("not a JSON object"));

    JsonFields fields(document.object(), file);
    Layout layout;
    layout.file = file;
    layout.name = fields.string("name");
    if (layout.name.isEmpty())
        fields.fail("name", QStringLiteral("empty"), layout.name);
    layout.behaviour = fields.optionalChoice<Behaviour>("behaviour",
                                                        {{"title", Behaviour::Title},
                                                         {"about", Behaviour::About},
                                                         {"task", Behaviour::Task},
                                                         {"results", Behaviour::Results}},
                                                        Behaviour::RoutingOnly);
    layout.caption = fields.string("caption");
    layout.backColor = optionalColor(fields, "backColor");
    layout.picture = picturePath(fields, "picture");
    layout.font = optionalFont(fields);
    layout.cursor = fields.optionalChoice<CursorKind>(
        "cursor", {{"hand", CursorKind::Hand}, {"handNoImage", CursorKind::HandNoImage}},
        CursorKind::Default);
    if (fields.has("restored")) {
        // The key may hold either the word "centre" or a pair of numbers, so the raw value is
        // looked at first to choose how to read it. Without the key, the system places the window.
        const QJsonValue restored = document.object().value(QLatin1String("restored"));
        if (restored.isString()) {
            // Called only for its check; any word but "centre" fails here.
            fields.choice<bool>("restored", {{"centre", true}});
            layout.restored = Layout::Restored::Centred;
        } else {
            layout.restoredAt = pointAt(fields, "restored");
            layout.restored = Layout::Restored::At;
        }
    }
    layout.controls = parseRows(fields.array("controls"), file, QStringLiteral("controls"));

    // Built here because it indexes the controls just read, which are not altered from this point
    // on.
    const References references(layout, fields);
    layout.tabOrder = fields.strings("tabOrder");
    for (qsizetype i = 0; i < layout.tabOrder.size(); ++i) {
        const QString key = QStringLiteral("tabOrder[%1]").arg(i);
        references.control(key, layout.tabOrder.at(i),
                           {Kind::TextBox, Kind::Button, Kind::PictureBox},
                           QStringLiteral("a control that takes the focus"));
        // indexOf gives the first place of a name, so a repeat shows up at its later one: in a, b,
        // a the entry at 2 finds 0 and fails.
        if (layout.tabOrder.indexOf(layout.tabOrder.at(i)) != i)
            fields.fail(key, QStringLiteral("named twice"), layout.tabOrder.at(i));
    }
    if (fields.has("clicks"))
        parseClicks(fields, layout, references);

    // Keys that only one kind of screen reads.
    const bool title = layout.behaviour == Behaviour::Title;
    const bool about = layout.behaviour == Behaviour::About;
    const bool results = layout.behaviour == Behaviour::Results;
    // Reports a known key on the wrong kind of screen with its own message, ahead of the general
    // check for unknown keys at the end.
    for (const auto& [key, allowed] :
         {std::pair{"loadStartsTimers", title}, std::pair{"reveals", title},
          std::pair{"texts", about}, std::pair{"gradeBase", results}})
        if (fields.has(key) && !allowed)
            fields.fail(key, QStringLiteral("not read on a screen of this behaviour"),
                        jsonText(document.object().value(QLatin1String(key))));
    if (title)
        parseTitleKeys(fields, layout, references);
    if (about)
        parseAboutKeys(fields, layout);
    if (results)
        layout.gradeBase = fields.whole("gradeBase");

    fields.rejectUnknownKeys();
    return layout;
}

} // namespace forms
