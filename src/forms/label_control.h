#pragma once

#include <QImage>
#include <QLabel>

namespace forms {

// A label keeps its caption exactly as set, line breaks as \r\n, in its text (so what
// accessibility reports is the caption); it shows it wrapped at word boundaries within its
// box and clipped at the bottom, each \r\n one line break.
class LabelControl : public QLabel {
    Q_OBJECT
public:
    explicit LabelControl(QWidget* parent);

    QString caption() const { return text(); }
    void setCaption(const QString& caption);
    // The caption as it is drawn: \r\n as a single line break.
    QString drawnText() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void drawCaption(QPainter& painter) const;

    // Qt keeps no glyphs of 64 pixels and more, so such a caption is drawn once and kept.
    QImage drawn_;
};

} // namespace forms
