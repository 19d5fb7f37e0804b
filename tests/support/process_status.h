#pragma once

#include <QByteArray>
#include <QFile>

namespace testsupport {

// A field of /proc/self/status in kB ("VmHWM:", "VmRSS:"), or -1 where there is none.
inline long statusFieldKb(const char* field) {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(qstrlen(field)).trimmed().split(' ').value(0).toLong();
    return -1;
}

} // namespace testsupport
