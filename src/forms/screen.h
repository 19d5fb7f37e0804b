#pragma once

#include "forms/layout.h"

#include <QColor>
#include <QFutureWatcher>
#include <QHash>
#include <QImage>
#include <QWidget>

class QLineEdit;
class QPushButton;

namespace forms {

class LabelControl;
class TimerControl;

// One top-level window of the program, built from its layout: caption, background
// colour and picture, screen font and cursor, and its controls by name. It is loaded
// once, at its first showing or hiding; afterwards it keeps all its state.
class Screen : public QWidget {
    Q_OBJECT
public:
    explicit Screen(const Layout& layout);
    ~Screen() override;

    QString name() const { return objectName(); }
    const Layout& layout() const { return layout_; }

    QWidget* control(const QString& name) const;
    QLineEdit* textBox(const QString& name) const;
    QPushButton* button(const QString& name) const;
    LabelControl* label(const QString& name) const;
    TimerControl* timer(const QString& name) const;

    void ensureLoaded();
    // Every text box back as the layout has it: its text, and enabled unless it says not.
    void resetTextBoxes();
    // Show modeless, maximized, in front; hide. Both load the screen first.
    void showScreen();
    void hideScreen();

Q_SIGNALS:
    // The window's own close control was used.
    void closeRequested();

protected:
    // What the screen does once, when it is loaded.
    virtual void load() {}
    // Runs every time the screen is about to be shown, after it is loaded.
    virtual void beforeShowing() {}

    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    friend class ScreenBuilder;

    const Layout& layout_;
    QHash<QString, QObject*> controls_;
    QColor backColor_;
    QImage background_;
    QPoint backgroundOffset_;
    bool loaded_ = false;
    // The pixels of this screen's store being given back while it is hidden.
    QFutureWatcher<bool> pixelsGivenBack_;
};

} // namespace forms
