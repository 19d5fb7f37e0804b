#pragma once

#include <QColor>
#include <QHash>
#include <QImage>
#include <QJsonObject>
#include <QStringList>
#include <QWidget>

class QLineEdit;
class QPushButton;

namespace forms {

class ImageControl;
class LabelControl;
class TimerControl;

// One top-level window of the program, built from its layout: caption, background
// colour and picture, screen font and cursor, and its controls by name. Its Load step
// runs once, at its first showing or hiding; afterwards it keeps all its state.
class Screen : public QWidget {
    Q_OBJECT
public:
    explicit Screen(const QJsonObject& layout);
    ~Screen() override;

    QString name() const { return objectName(); }
    const QJsonObject& layout() const { return layout_; }

    QWidget* control(const QString& name) const;
    QLineEdit* textBox(const QString& name) const;
    QPushButton* button(const QString& name) const;
    LabelControl* label(const QString& name) const;
    ImageControl* image(const QString& name) const;
    TimerControl* timer(const QString& name) const;
    QStringList tabOrder() const { return tabOrder_; }
    QList<QLineEdit*> textBoxes() const;

    bool isLoaded() const { return loaded_; }
    void ensureLoaded();
    // Show modeless, maximized, in front; hide. Both load the screen first.
    void showScreen();
    void hideScreen();

Q_SIGNALS:
    // The window's own close control was used.
    void closeRequested();

protected:
    virtual void load() {}
    // Runs every time the screen is about to be shown, after Load.
    virtual void beforeShowing() {}

    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    friend class ScreenBuilder;
    void giveFirstFocus();

    QJsonObject layout_;
    QHash<QString, QObject*> controls_;
    QStringList tabOrder_;
    QColor backColor_;
    QImage background_;
    QPoint backgroundOffset_;
    bool loaded_ = false;
    bool shownBefore_ = false;
};

} // namespace forms
