#pragma once

#include <QObject>

namespace forms {

// A key held down must not press on by itself: children hold Return, and its auto-repeat
// would close the verdict box and then press "Далее" of the next screen, judging a task
// the pupil has not seen. The repeats of the keys that press buttons and close boxes are
// dropped where they would reach a button or a dialog, so a key that went down before a
// screen was shown presses nothing on it. A new press after the key was released works
// as ever.
class HeldKeyGuard : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace forms
