/*
 * Builds the text of a data fault once for what() and again for message(), both through compose so
 * they agree.
 */
#include "forms/data_error.h"

namespace forms {

namespace {

QString compose(const QString& file, const QString& key, const QString& problem,
                const QString& value) {
    QString text = file + QStringLiteral(": ") + key + QStringLiteral(": ") + problem;
    // A null value means there is none to show; an empty but non-null one still appears, as "".
    if (!value.isNull())
        text += QStringLiteral(": \"") + value + QLatin1Char('"');
    return text;
}

} // namespace

DataError::DataError(const QString& file, const QString& key, const QString& problem,
                     const QString& value)
    : std::runtime_error(compose(file, key, problem, value).toStdString()), file_(file), key_(key),
      problem_(problem), value_(value) {}

QString DataError::message() const {
    return compose(file_, key_, problem_, value_);
}

} // namespace forms
