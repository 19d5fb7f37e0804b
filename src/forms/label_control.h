#pragma once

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

private:
    QString caption_;
};

} // namespace forms
