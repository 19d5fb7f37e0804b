/*
 * Reads typed values out of one JSON object and throws a DataError at the first fault. The typed
 * readers go through required, which records the key before looking it up, and the narrower ones
 * build on the wider: whole on number, strings and numbers on array. rejectUnknownKeys compares
 * the object with the recorded keys, so it must be called after all the reads.
 */
#include "forms/json_fields.h"

#include <QJsonDocument>
#include <algorithm>
#include <cmath>

namespace forms {

// QJsonDocument holds only arrays and objects, so the simple types are written out by hand. An
// undefined value gives a null string, which DataError leaves out of its message.
QString jsonText(const QJsonValue& value) {
    switch (value.type()) {
    case QJsonValue::String:
        return value.toString();
    case QJsonValue::Array:
        return QString::fromUtf8(QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact));
    case QJsonValue::Object:
        return QString::fromUtf8(QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact));
    case QJsonValue::Bool:
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QJsonValue::Double:
        // Six significant digits by default, so 1234567 shows as 1.23457e+06.
        return QString::number(value.toDouble());
    case QJsonValue::Null:
        return QStringLiteral("null");
    default:
        return {};
    }
}

JsonFields::JsonFields(const QJsonObject& object, const QString& file, const QString& path)
    : object_(object), file_(file), path_(path) {}

// With path "a.b" and key "c" this gives "a.b.c"; at the top level, where the path is empty, just
// "c".
QString JsonFields::pathOf(const QString& key) const {
    return path_.isEmpty() ? key : path_ + QLatin1Char('.') + key;
}

void JsonFields::fail(const char* key, const QString& problem, const QString& value) const {
    fail(pathOf(QLatin1String(key)), problem, value);
}

void JsonFields::fail(const QString& keyPath, const QString& problem, const QString& value) const {
    throw DataError(file_, keyPath, problem, value);
}

bool JsonFields::has(const char* key) const {
    return object_.contains(QLatin1String(key));
}

void JsonFields::markRead(const char* key) {
    // Stores the pointer, not the characters, so a key must outlive this object, as a string
    // literal does.
    read_.append(key);
}

QJsonValue JsonFields::required(const char* key) {
    markRead(key);
    if (!has(key))
        throw DataError(file_, pathOf(QLatin1String(key)), QStringLiteral("missing"));
    return object_.value(QLatin1String(key));
}

QString JsonFields::string(const char* key) {
    const QJsonValue value = required(key);
    if (!value.isString())
        fail(key, QStringLiteral("not a text"), jsonText(value));
    return value.toString();
}

// An absent key gives a null string. It goes unrecorded, which does no harm: rejectUnknownKeys
// looks only at keys the object has.
QString JsonFields::optionalString(const char* key) {
    return has(key) ? string(key) : QString();
}

// The fallback stands in for an absent key only; one that is present with a wrong type, null
// included, still fails.
bool JsonFields::flag(const char* key, bool fallback) {
    if (!has(key)) {
        markRead(key);
        return fallback;
    }
    const QJsonValue value = required(key);
    if (!value.isBool())
        fail(key, QStringLiteral("not true or false"), jsonText(value));
    return value.toBool();
}

double JsonFields::number(const char* key) {
    const QJsonValue value = required(key);
    if (!value.isDouble())
        fail(key, QStringLiteral("not a number"), jsonText(value));
    return value.toDouble();
}

int JsonFields::whole(const char* key) {
    const double value = number(key);
    // 2.5 fails the first test. The limit of 1e9 lies within the range of a 32-bit int, so the
    // cast below cannot overflow.
    if (value != std::floor(value) || std::abs(value) > 1e9)
        fail(key, QStringLiteral("not a whole number"), QString::number(value));
    return static_cast<int>(value);
}

int JsonFields::optionalWhole(const char* key, int fallback) {
    if (!has(key)) {
        markRead(key);
        return fallback;
    }
    return whole(key);
}

QJsonArray JsonFields::array(const char* key) {
    const QJsonValue value = required(key);
    if (!value.isArray())
        fail(key, QStringLiteral("not a list"), jsonText(value));
    return value.toArray();
}

QJsonObject JsonFields::object(const char* key) {
    const QJsonValue value = required(key);
    if (!value.isObject())
        fail(key, QStringLiteral("not an object"), jsonText(value));
    return value.toObject();
}

QStringList JsonFields::strings(const char* key) {
    QStringList result;
    const QJsonArray values = array(key);
    for (qsizetype i = 0; i < values.size(); ++i) {
        if (!values.at(i).isString())
            fail(pathOf(QStringLiteral("%1[%2]").arg(QLatin1String(key)).arg(i)),
                 QStringLiteral("not a text"), jsonText(values.at(i)));
        result.append(values.at(i).toString());
    }
    return result;
}

QList<double> JsonFields::numbers(const char* key, qsizetype count) {
    const QJsonArray values = array(key);
    // Length and types are judged together, so either fault gives the same message, with the whole
    // list quoted.
    bool allNumbers = values.size() == count;
    for (const QJsonValue& value : values)
        allNumbers = allNumbers && value.isDouble();
    if (!allNumbers)
        fail(key, QStringLiteral("not a list of %1 numbers").arg(count), jsonText(values));
    QList<double> result;
    for (const QJsonValue& value : values)
        result.append(value.toDouble());
    return result;
}

// Catches misspelt optional keys, which would otherwise just yield their fallback. The first
// unknown key ends the check.
void JsonFields::rejectUnknownKeys() const {
    for (auto it = object_.constBegin(); it != object_.constEnd(); ++it) {
        const QString key = it.key();
        const bool known = std::any_of(read_.cbegin(), read_.cend(), [&key](const char* read) {
            return key == QLatin1String(read);
        });
        if (!known)
            fail(pathOf(key), QStringLiteral("unknown key"), jsonText(it.value()));
    }
}

} // namespace forms
