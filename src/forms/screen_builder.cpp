#include "forms/screen_builder.h"

#include "forms/button_control.h"
#include "forms/fonts.h"
#include "forms/hand_cursor.h"
#include "forms/image_control.h"
#include "forms/label_control.h"
#include "forms/line_control.h"
#include "forms/picture_box.h"
#include "forms/screen.h"
#include "forms/shape_control.h"
#include "forms/system_colors.h"
#include "forms/timer_control.h"
#include "forms/twips.h"
#include "forms/vb_color.h"

#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <limits>

namespace forms {

namespace {

QRect placeOf(const QJsonObject& row) {
    const QJsonArray place = row.value(QLatin1String("place")).toArray();
    return twipsRect(place.at(0).toDouble(), place.at(1).toDouble(), place.at(2).toDouble(),
                     place.at(3).toDouble());
}

bool hasFont(const QJsonObject& row) {
    return row.value(QLatin1String("font")).isArray();
}

QFont fontOf(const QJsonValue& value) {
    const QJsonArray font = value.toArray();
    return layoutFont(font.at(0).toString(), font.at(1).toDouble(), font.at(2).toBool());
}

QColor colorOf(const QJsonObject& row, const char* key, const QColor& fallback) {
    const QJsonValue value = row.value(QLatin1String(key));
    return value.isString() ? colorFromNotation(value.toString()) : fallback;
}

Qt::Alignment alignmentOf(const QJsonObject& row) {
    const QString align = row.value(QLatin1String("align")).toString();
    if (align == QLatin1String("center"))
        return Qt::AlignHCenter;
    if (align == QLatin1String("right"))
        return Qt::AlignRight;
    return Qt::AlignLeft;
}

QPoint pixelPoint(const QJsonValue& value) {
    const QJsonArray point = value.toArray();
    return twipsToPixels(point.at(0).toDouble(), point.at(1).toDouble());
}

QPointF pixelPointF(const QJsonValue& value) {
    const QJsonArray point = value.toArray();
    return {point.at(0).toDouble() / TwipsPerPixel, point.at(1).toDouble() / TwipsPerPixel};
}

bool isWindowed(const QString& kind) {
    return kind == QLatin1String("textbox") || kind == QLatin1String("button") ||
           kind == QLatin1String("picturebox");
}

void applyCursor(QWidget* widget, const QJsonObject& row) {
    const QString cursor = row.value(QLatin1String("cursor")).toString();
    if (cursor == QLatin1String("hand"))
        widget->setCursor(handCursor());
    else if (cursor == QLatin1String("sizeAll"))
        widget->setCursor(Qt::SizeAllCursor);
    else if (cursor == QLatin1String("arrow"))
        widget->setCursor(Qt::ArrowCursor);
}

QSize screenSize() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().size() : QSize(1280, 1024);
}

void setColor(QWidget* widget, QPalette::ColorRole role, const QColor& color) {
    QPalette palette = widget->palette();
    palette.setColor(role, color);
    widget->setPalette(palette);
}

} // namespace

QString ScreenBuilder::resourcePath(const QString& layoutPath) {
    return QStringLiteral(":/") + layoutPath;
}

void ScreenBuilder::build(Screen& screen) {
    const QJsonObject& layout = screen.layout_;
    screen.setObjectName(layout.value(QLatin1String("name")).toString());
    screen.setWindowTitle(layout.value(QLatin1String("caption")).toString());
    screen.setAttribute(Qt::WA_OpaquePaintEvent);
    screen.backColor_ = colorOf(layout, "backColor", systemColor(ButtonFace));
    if (hasFont(layout))
        screen.setFont(fontOf(layout.value(QLatin1String("font"))));
    if (layout.value(QLatin1String("cursor")).toString() == QLatin1String("hand"))
        screen.setCursor(handCursor());

    // Restored place and size; every screen is shown maximized all the same.
    screen.resize(twipsToPixels(4680), twipsToPixels(3105));
    const QJsonValue restored = layout.value(QLatin1String("restored"));
    if (restored.isArray()) {
        screen.move(pixelPoint(restored));
    } else if (restored.toString() == QLatin1String("centre")) {
        QRect frame = screen.geometry();
        frame.moveCenter(QRect(QPoint(0, 0), screenSize()).center());
        screen.move(frame.topLeft());
    }

    const QString picture = layout.value(QLatin1String("picture")).toString();
    if (!picture.isEmpty()) {
        const RenderedPicture rendered = PictureStore::instance().picture(
            resourcePath(picture), {QPoint(0, 0), screenSize(), screenSize()});
        screen.background_ = rendered.image;
        screen.backgroundOffset_ = rendered.offset;
    }

    buildControls(screen, &screen, layout.value(QLatin1String("controls")).toArray(), QPoint(0, 0));

    const QJsonArray tabOrder = layout.value(QLatin1String("tabOrder")).toArray();
    QWidget* previous = nullptr;
    for (const QJsonValue& entry : tabOrder) {
        const QString name = entry.toString();
        screen.tabOrder_.append(name);
        QWidget* current = screen.control(name);
        if (previous && current)
            QWidget::setTabOrder(previous, current);
        if (current)
            previous = current;
    }
}

void ScreenBuilder::buildControls(Screen& screen, QWidget* container, const QJsonArray& rows,
                                  QPoint containerOnScreen) {
    const QFont screenFont = screen.font();
    QList<QWidget*> windowed;
    // Bottom row first: a later sibling lies above an earlier one.
    for (qsizetype index = rows.size() - 1; index >= 0; --index) {
        const QJsonObject row = rows.at(index).toObject();
        const QString kind = row.value(QLatin1String("kind")).toString();
        const QString name = row.value(QLatin1String("name")).toString();
        const QRect place = placeOf(row);
        QWidget* widget = nullptr;

        if (kind == QLatin1String("timer")) {
            auto* timer =
                new TimerControl(name, row.value(QLatin1String("interval")).toInt(), &screen);
            timer->setEnabled(row.value(QLatin1String("enabled")).toBool());
            screen.controls_.insert(name, timer);
            continue;
        }
        if (kind == QLatin1String("label")) {
            auto* label = new LabelControl(container);
            label->setCaption(row.value(QLatin1String("caption")).toString());
            label->setAlignment(alignmentOf(row) | Qt::AlignTop);
            setColor(label, QPalette::WindowText, colorOf(row, "foreColor", Qt::black));
            if (!row.value(QLatin1String("transparent")).toBool()) {
                label->setAutoFillBackground(true);
                setColor(label, QPalette::Window,
                         colorOf(row, "backColor", systemColor(ButtonFace)));
            }
            widget = label;
        } else if (kind == QLatin1String("textbox")) {
            auto* box = new QLineEdit(container);
            // No length limit: a text box holds whatever is typed or pasted.
            box->setMaxLength(std::numeric_limits<int>::max());
            box->setText(row.value(QLatin1String("text")).toString());
            box->setAlignment(alignmentOf(row) | Qt::AlignVCenter);
            box->setContextMenuPolicy(Qt::NoContextMenu);
            if (row.contains(QLatin1String("backColor")))
                setColor(box, QPalette::Base, colorOf(row, "backColor", Qt::white));
            if (row.contains(QLatin1String("foreColor")))
                setColor(box, QPalette::Text, colorOf(row, "foreColor", Qt::black));
            box->setEnabled(!row.value(QLatin1String("disabled")).toBool());
            widget = box;
        } else if (kind == QLatin1String("button")) {
            auto* button = new ButtonControl(container);
            button->setText(row.value(QLatin1String("caption")).toString());
            if (row.value(QLatin1String("graphical")).toBool()) {
                button->setGraphical(true);
                setColor(button, QPalette::Button, colorOf(row, "backColor", Qt::lightGray));
            }
            widget = button;
        } else if (kind == QLatin1String("image")) {
            auto* image = new ImageControl(container);
            const QString picture = row.value(QLatin1String("picture")).toString();
            if (!picture.isEmpty()) {
                const RenderedPicture rendered = PictureStore::instance().picture(
                    resourcePath(picture),
                    {containerOnScreen + place.topLeft(), place.size(), screenSize()});
                image->setPicture(rendered.image, rendered.offset);
            }
            image->setAccessibleName(row.value(QLatin1String("text")).toString());
            widget = image;
        } else if (kind == QLatin1String("picturebox")) {
            auto* box = new PictureBox(container);
            box->setGeometry(place);
            const QRect inner = box->contentsRect();
            box->surface()->setGeometry(inner);
            const QPoint innerOnScreen = containerOnScreen + place.topLeft() + inner.topLeft();
            const QString picture = row.value(QLatin1String("picture")).toString();
            if (!picture.isEmpty()) {
                const RenderedPicture rendered = PictureStore::instance().picture(
                    resourcePath(picture), {innerOnScreen, inner.size(), screenSize()});
                box->setPicture(rendered.image);
            }
            buildControls(screen, box->surface(), row.value(QLatin1String("children")).toArray(),
                          innerOnScreen);
            widget = box;
        } else if (kind == QLatin1String("shape")) {
            ShapeStyle style;
            style.kind = shapeKindFromName(row.value(QLatin1String("shape")).toString());
            style.borderColor = colorOf(row, "borderColor", Qt::black);
            style.borderWidth = row.value(QLatin1String("borderWidth")).toInt(1);
            style.borderVisible =
                row.value(QLatin1String("borderStyle")).toString() != QLatin1String("transparent");
            style.filled =
                row.value(QLatin1String("fillStyle")).toString() == QLatin1String("solid");
            style.fillColor = colorOf(row, "fillColor", Qt::black);
            style.opaque = row.value(QLatin1String("opaque")).toBool();
            style.backColor = colorOf(row, "backColor", Qt::white);
            style.penMode = penModeFromName(row.value(QLatin1String("penMode")).toString());
            widget = new ShapeControl(style, container);
        } else if (kind == QLatin1String("line")) {
            LineStyle style;
            style.color = colorOf(row, "color", Qt::black);
            style.width = row.value(QLatin1String("width")).toInt(1);
            style.penMode = penModeFromName(row.value(QLatin1String("penMode")).toString());
            widget = new LineControl(QLineF(pixelPointF(row.value(QLatin1String("from"))),
                                            pixelPointF(row.value(QLatin1String("to")))),
                                     style, container);
        } else {
            qWarning("Unknown control kind %s in %s", qPrintable(kind), qPrintable(name));
            continue;
        }

        widget->setObjectName(name);
        if (kind != QLatin1String("line") && kind != QLatin1String("picturebox"))
            widget->setGeometry(place);
        widget->setFont(hasFont(row) ? fontOf(row.value(QLatin1String("font"))) : screenFont);
        applyCursor(widget, row);
        if (row.value(QLatin1String("hidden")).toBool())
            widget->hide();
        screen.controls_.insert(name, widget);
        if (isWindowed(kind))
            windowed.append(widget);
    }
    for (QWidget* widget : std::as_const(windowed))
        widget->raise();
}

QList<QPair<QString, PicturePlacement>> ScreenBuilder::picturesOf(const QJsonObject& layout) {
    QList<QPair<QString, PicturePlacement>> pictures;
    const QSize screen = screenSize();
    const QString background = layout.value(QLatin1String("picture")).toString();
    if (!background.isEmpty())
        pictures.append({resourcePath(background), {QPoint(0, 0), screen, screen}});

    std::function<void(const QJsonArray&, QPoint)> collect = [&](const QJsonArray& rows,
                                                                 QPoint origin) {
        for (const QJsonValue& value : rows) {
            const QJsonObject row = value.toObject();
            const QString kind = row.value(QLatin1String("kind")).toString();
            const QString picture = row.value(QLatin1String("picture")).toString();
            const QRect place = placeOf(row);
            if (kind == QLatin1String("image") && !picture.isEmpty()) {
                pictures.append(
                    {resourcePath(picture), {origin + place.topLeft(), place.size(), screen}});
            } else if (kind == QLatin1String("picturebox")) {
                // The sunken border is two pixels wide on each side.
                const QRect inner = place.adjusted(2, 2, -2, -2);
                const QPoint innerOnScreen = origin + inner.topLeft();
                if (!picture.isEmpty())
                    pictures.append({resourcePath(picture), {innerOnScreen, inner.size(), screen}});
                collect(row.value(QLatin1String("children")).toArray(), innerOnScreen);
            }
        }
    };
    collect(layout.value(QLatin1String("controls")).toArray(), QPoint(0, 0));
    return pictures;
}

} // namespace forms
