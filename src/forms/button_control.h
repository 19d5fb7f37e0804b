#pragma once

#include <QPushButton>

namespace forms {

// A command button whose caption wraps onto more lines when it is wider than the
// button, as the layouts expect ("Вернуться в меню" on a narrow button).
class ButtonControl : public QPushButton {
    Q_OBJECT
public:
    explicit ButtonControl(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace forms
