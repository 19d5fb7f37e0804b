#pragma once

#include <QImage>
#include <QLabel>

namespace forms {

// A label keeps its caption exactly as set (line breaks as \r\n); it shows it wrapped
// at word boundaries within its box and clipped at the bottom.
class LabelControl : public QLabel {
    Q_OBJECT
public:
    explicit LabelControl(QWidget* parent);

    QString caption() const { return caption_; }
    void setCaption(const QString& caption);

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QString caption_;
    // Qt keeps no glyphs of 64 pixels and more, so such a caption is drawn once and kept.
    QImage drawn_;
};

} // namespace forms
