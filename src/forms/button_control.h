#pragma once

#include <QPushButton>

namespace forms {

// A command button whose caption wraps onto more lines when it is wider than the
// button, as the layouts expect ("Вернуться в меню" on a narrow button). A graphical
// button is painted flat in its own button colour inside the classic raised border,
// sunken while held down; a standard one is drawn by the style.
class ButtonControl : public QPushButton {
    Q_OBJECT
public:
    explicit ButtonControl(QWidget* parent);

    bool isGraphical() const { return graphical_; }
    void setGraphical(bool graphical);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool graphical_ = false;
};

} // namespace forms
