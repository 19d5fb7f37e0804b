#pragma once

#include <QList>
#include <QMessageBox>
#include <QObject>
#include <QSize>
#include <QString>
#include <QTimer>
#include <functional>

namespace testsupport {

struct SeenBox {
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    int buttons = 0;
    QString buttonText;
    QSize size;
    // What the test saw while the box was open (a counter, say).
    QString noted;
};

// Finds every modal box the program opens, reads it and closes it, as a pupil would.
class VerdictWatcher : public QObject {
    Q_OBJECT
public:
    enum class CloseBy { OkButton, Escape, Enter, CloseControl };

    explicit VerdictWatcher(CloseBy closeBy = CloseBy::OkButton);
    ~VerdictWatcher() override;

    QList<SeenBox> boxes;
    // Called while a box is open, before it is closed; its text is kept in `noted`.
    std::function<QString()> whileOpen;

private:
    void poll();
    QTimer timer_;
    CloseBy closeBy_;
};

} // namespace testsupport
