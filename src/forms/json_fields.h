#pragma once

#include "forms/data_error.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <QVarLengthArray>
#include <initializer_list>
#include <utility>

namespace forms {

// Reads the keys of one JSON object of a data file, each as the type it must have. Anything
// missing, of the wrong type, of an unknown name or value is a DataError naming the file,
// the key's path and the value; nothing falls back silently.
class JsonFields {
public:
    JsonFields(const QJsonObject& object, const QString& file, const QString& path = {});

    bool has(const char* key) const;
    QString string(const char* key);
    QString optionalString(const char* key);
    bool flag(const char* key, bool fallback = false);
    double number(const char* key);
    int whole(const char* key);
    int optionalWhole(const char* key, int fallback);
    QJsonArray array(const char* key);
    QJsonObject object(const char* key);
    QStringList strings(const char* key);
    // A list of exactly `count` numbers.
    QList<double> numbers(const char* key, qsizetype count);

    // One of the given names, as its value.
    template <typename Value>
    Value choice(const char* key, std::initializer_list<std::pair<const char*, Value>> names) {
        const QString given = string(key);
        for (const auto& [name, value] : names)
            if (given == QLatin1String(name))
                return value;
        fail(key, QStringLiteral("unknown value"), given);
    }
    template <typename Value>
    Value optionalChoice(const char* key,
                         std::initializer_list<std::pair<const char*, Value>> names,
                         Value fallback) {
        return has(key) ? choice(key, names) : fallback;
    }

    // Every key that was not read is one this program does not know.
    void rejectUnknownKeys() const;

    QString file() const { return file_; }
    QString pathOf(const QString& key) const;
    [[noreturn]] void fail(const char* key, const QString& problem, const QString& value) const;
    [[noreturn]] void fail(const QString& keyPath, const QString& problem,
                           const QString& value) const;

private:
    QJsonValue required(const char* key);

    void markRead(const char* key);

    QJsonObject object_;
    QString file_;
    QString path_;
    // The keys asked for; a handful a row, so a plain list is the quickest.
    QVarLengthArray<const char*, 24> read_;
};

// A JSON value as the data file writes it, for messages.
QString jsonText(const QJsonValue& value);

} // namespace forms
