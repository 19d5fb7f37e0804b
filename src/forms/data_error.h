#pragma once

#include <QString>
#include <stdexcept>

namespace forms {

// A fault in one of the program's data files (a layout or an answer key): which file,
// which key, which value, and what is wrong with it. The build checks every file with the
// same code, so a fault met while the program runs means a file was changed unchecked.
class DataError : public std::runtime_error {
public:
    DataError(const QString& file, const QString& key, const QString& problem,
              const QString& value = {});

    const QString& file() const { return file_; }
    const QString& key() const { return key_; }
    const QString& value() const { return value_; }
    // "file: key: problem: "value"", one line.
    QString message() const;

private:
    QString file_;
    QString key_;
    QString problem_;
    QString value_;
};

} // namespace forms
