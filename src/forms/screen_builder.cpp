/*
 * Turns the rows of a layout into live widgets and, separately, lists the pictures those rows will
 * ask for. build() sets up the window, then buildControls() walks the rows, calling itself for
 * each picture box and entering every control by name in the screen's table, which the tab order
 * then reads. Positions on the screen are carried down through the containers, because the picture
 * store keeps a picture by its path and placement. picturesOf() repeats that arithmetic without
 * making widgets, so the two must change together.
 */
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

#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>
#include <functional>
#include <limits>

namespace forms {

namespace {

QRect pixelPlace(const ControlRow& row) {
    return twipsRect(row.place.x(), row.place.y(), row.place.width(), row.place.height());
}

QPointF pixelPointF(QPoint twips) {
    return {twips.x() / TwipsPerPixel, twips.y() / TwipsPerPixel};
}

QFont fontOf(const FontSpec& font) {
    return layoutFont(font.family, font.points, font.bold);
}

QColor colorOr(const std::optional<ColorRef>& color, const QColor& fallback) {
    return color ? colorOf(*color) : fallback;
}

Qt::Alignment horizontalAlignment(Alignment align) {
    switch (align) {
    case Alignment::Center:
        return Qt::AlignHCenter;
    case Alignment::Right:
        return Qt::AlignRight;
    case Alignment::Left:
        break;
    }
    return Qt::AlignLeft;
}

void applyCursor(QWidget* widget, CursorKind cursor) {
    switch (cursor) {
    case CursorKind::Hand:
        widget->setCursor(handCursor());
        break;
    case CursorKind::SizeAll:
        widget->setCursor(Qt::SizeAllCursor);
        break;
    case CursorKind::Arrow:
        widget->setCursor(Qt::ArrowCursor);
        break;
    // Nothing is set here, so a plain widget goes on showing its parent's cursor, such as a
    // screen's hand; Arrow above is set outright and stops that.
    case CursorKind::Default:
    case CursorKind::HandNoImage:
        break;
    }
}

QSize screenSize() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a primary screen a fixed size stands in, so that placements still have an area to
    // clip to.
    return screen ? screen->geometry().size() : QSize(1280, 1024);
}

void setColor(QWidget* widget, QPalette::ColorRole role, const QColor& color) {
    // Starts from the widget's present palette so that roles set earlier survive: a text box may
    // get Base and then Text.
    QPalette palette = widget->palette();
    palette.setColor(role, color);
    widget->setPalette(palette);
}

QString resourcePath(const QString& picture) {
    // PictureStore cuts exactly these two characters off again to find a picture rendered at build
    // time, so the prefix cannot change alone.
    return QStringLiteral(":/") + picture;
}

// Blocks while the picture is still being rendered, and renders it on the calling thread if it was
// not prepared.
RenderedPicture pictureAt(const QString& picture, QPoint onScreen, QSize box) {
    return PictureStore::instance().picture(resourcePath(picture), {onScreen, box, screenSize()});
}

QWidget* makeLabel(const ControlRow& row, QWidget* container) {
    auto* label = new LabelControl(container);
    label->setCaption(row.caption);
    label->setAlignment(horizontalAlignment(row.align) | Qt::AlignTop);
    setColor(label, QPalette::WindowText, colorOr(row.foreColor, Qt::black));
    // A transparent label is left unfilled, so the siblings beneath it show through; the Window
    // colour matters only together with the fill.
    if (!row.transparent) {
        label->setAutoFillBackground(true);
        setColor(label, QPalette::Window, colorOr(row.backColor, systemColor(ButtonFace)));
    }
    return label;
}

QWidget* makeTextBox(const ControlRow& row, QWidget* container) {
    auto* box = new QLineEdit(container);
    // No length limit: a text box holds whatever is typed or pasted.
    box->setMaxLength(std::numeric_limits<int>::max());
    box->setText(row.text);
    box->setAlignment(horizontalAlignment(row.align) | Qt::AlignVCenter);
    box->setContextMenuPolicy(Qt::NoContextMenu);
    // A colour the row does not name stays the palette's own; labels and shapes take fixed
    // fallbacks instead.
    if (row.backColor)
        setColor(box, QPalette::Base, colorOf(*row.backColor));
    if (row.foreColor)
        setColor(box, QPalette::Text, colorOf(*row.foreColor));
    // Screen::resetTextBoxes() restores the text and this state by the same rule, so a change to
    // either belongs there too.
    box->setEnabled(!row.disabled);
    return box;
}

QWidget* makeButton(const ControlRow& row, QWidget* container) {
    auto* button = new ButtonControl(container);
    button->setText(row.caption);
    // The row's back colour counts only for a graphical button; a plain one ignores it.
    if (row.graphical) {
        button->setGraphical(true);
        setColor(button, QPalette::Button, colorOr(row.backColor, systemColor(ButtonFace)));
    }
    return button;
}

QWidget* makeImage(const ControlRow& row, QWidget* container, QPoint onScreen) {
    auto* image = new ImageControl(container);
    if (!row.picture.isEmpty()) {
        // The row's place is relative to its container, so the container's corner is added: a
        // place at (30, 40) in a container at (100, 50) is looked up at (130, 90).
        const RenderedPicture rendered =
            pictureAt(row.picture, onScreen + pixelPlace(row).topLeft(), pixelPlace(row).size());
        image->setPicture(rendered.image, rendered.offset);
    }
    image->setAccessibleName(row.description);
    return image;
}

QWidget* makeShape(const ControlRow& row, QWidget* container) {
    ShapeStyle style;
    style.kind = row.shape;
    style.borderColor = colorOr(row.borderColor, Qt::black);
    style.borderWidth = row.borderWidth;
    style.borderVisible = row.borderVisible;
    style.filled = row.fillColor.has_value();
    style.fillColor = colorOr(row.fillColor, Qt::black);
    style.opaque = row.opaque;
    style.backColor = colorOr(row.backColor, Qt::white);
    style.penMode = row.penMode;
    return new ShapeControl(style, container);
}

QWidget* makeLine(const ControlRow& row, QWidget* container) {
    LineStyle style;
    style.color = colorOr(row.color, Qt::black);
    style.width = row.width;
    style.penMode = row.penMode;
    return new LineControl(QLineF(pixelPointF(row.from), pixelPointF(row.to)), style, container);
}

} // namespace

void ScreenBuilder::build(Screen& screen) {
    const Layout& layout = screen.layout_;
    screen.setObjectName(layout.name);
    screen.setWindowTitle(layout.caption);
    // Screen::paintEvent() fills the whole window itself, so Qt need not erase it first. If that
    // fill went, stale pixels could show.
    screen.setAttribute(Qt::WA_OpaquePaintEvent);
    screen.backColor_ = colorOr(layout.backColor, systemColor(ButtonFace));
    // Controls without a font of their own take the screen's by Qt's own propagation.
    if (layout.font)
        screen.setFont(fontOf(*layout.font));
    if (layout.cursor == CursorKind::Hand)
        screen.setCursor(handCursor());

    // Restored place and size; every screen is shown maximized all the same.
    screen.resize(twipsToPixels(4680), twipsToPixels(3105));
    if (layout.restored == Layout::Restored::At) {
        screen.move(twipsToPixels(layout.restoredAt.x(), layout.restoredAt.y()));
    } else if (layout.restored == Layout::Restored::Centred) {
        // Relies on the resize above: the rectangle centred here has the window's current size,
        // and only its corner is used.
        QRect frame = screen.geometry();
        frame.moveCenter(QRect(QPoint(0, 0), screenSize()).center());
        screen.move(frame.topLeft());
    }

    if (!layout.picture.isEmpty()) {
        const RenderedPicture rendered = pictureAt(layout.picture, QPoint(0, 0), screenSize());
        screen.background_ = rendered.image;
        screen.backgroundOffset_ = rendered.offset;
    }

    // The window's own corner counts as (0, 0) of the screen, which fits a window shown maximized
    // from the screen's corner.
    buildControls(screen, &screen, layout.controls, QPoint(0, 0));

    // Runs after the controls are built, since names are looked up in the table they fill. Names
    // A, B, C are linked as A to B, then B to C.
    QWidget* previous = nullptr;
    for (const QString& name : layout.tabOrder) {
        QWidget* current = screen.control(name);
        if (previous)
            QWidget::setTabOrder(previous, current);
        previous = current;
    }
}

void ScreenBuilder::buildControls(Screen& screen, QWidget* container, const QList<ControlRow>& rows,
                                  QPoint containerOnScreen) {
    QList<QWidget*> windowed;
    // Bottom row first: a later sibling lies above an earlier one.
    for (auto it = rows.crbegin(); it != rows.crend(); ++it) {
        const ControlRow& row = *it;
        // A timer gets no place, font or stacking, and is handed the screen itself even when its
        // row lies inside a picture box.
        if (row.kind == ControlKind::Timer) {
            auto* timer = new TimerControl(row.name, row.interval, &screen);
            timer->setEnabled(row.enabled);
            screen.controls_.insert(row.name, timer);
            continue;
        }
        const QRect place = pixelPlace(row);
        QWidget* widget = nullptr;
        switch (row.kind) {
        case ControlKind::Label:
            widget = makeLabel(row, container);
            break;
        case ControlKind::TextBox:
            widget = makeTextBox(row, container);
            break;
        case ControlKind::Button:
            widget = makeButton(row, container);
            break;
        case ControlKind::Image:
            widget = makeImage(row, container, containerOnScreen);
            break;
        case ControlKind::PictureBox: {
            auto* box = new PictureBox(container);
            // Placed ahead of the common step below, because contentsRect() follows from the box's
            // size, and the children and the picture's clipping both need it.
            box->setGeometry(place);
            // A hidden box gets its resize event only when shown; its children are placed now.
            box->surface()->setGeometry(box->contentsRect());
            // A box at (50, 20) in a container at (100, 50) has its inner corner at (152, 72) with
            // the border of 2; picturesOf() must reach the same point.
            const QPoint innerOnScreen =
                containerOnScreen + place.topLeft() + box->contentsRect().topLeft();
            if (!row.picture.isEmpty())
                box->setPicture(
                    pictureAt(row.picture, innerOnScreen, box->contentsRect().size()).image);
            // The children belong to the surface, not the box, so their places count from inside
            // the border.
            buildControls(screen, box->surface(), row.children, innerOnScreen);
            widget = box;
            break;
        }
        case ControlKind::Shape:
            widget = makeShape(row, container);
            break;
        case ControlKind::Line:
            widget = makeLine(row, container);
            break;
        case ControlKind::Timer:
            break;
        }

        widget->setObjectName(row.name);
        // A line got its two end points in makeLine(), and the row's place is not used for it.
        if (row.kind != ControlKind::Line)
            widget->setGeometry(place);
        if (row.font)
            widget->setFont(fontOf(*row.font));
        applyCursor(widget, row.cursor);
        if (row.hidden)
            widget->hide();
        // If two sibling rows share a name, the one listed first is found by it, since it is
        // entered last and replaces the other.
        screen.controls_.insert(row.name, widget);
        if (row.isWindowed())
            windowed.append(widget);
    }
    // Raised in the order they were made, so they keep their order among themselves. For rows
    // button A, label B, text box C, the widgets are made C, B, A and end, from the bottom, as B,
    // C, A.
    for (QWidget* widget : std::as_const(windowed))
        widget->raise();
}

// Path, position, box size and screen size must equal what build() asks for. One pixel of
// difference makes another key, and the picture prepared ahead would go unused while a second is
// rendered.
QList<QPair<QString, PicturePlacement>> ScreenBuilder::picturesOf(const Layout& layout) {
    QList<QPair<QString, PicturePlacement>> pictures;
    const QSize screen = screenSize();
    if (!layout.picture.isEmpty())
        pictures.append({resourcePath(layout.picture), {QPoint(0, 0), screen, screen}});

    std::function<void(const QList<ControlRow>&, QPoint)> collect =
        [&](const QList<ControlRow>& rows, QPoint origin) {
            for (const ControlRow& row : rows) {
                const QRect place = pixelPlace(row);
                // Hidden rows are not left out, because makeImage() asks for their pictures as
                // well.
                if (row.kind == ControlKind::Image && !row.picture.isEmpty()) {
                    pictures.append({resourcePath(row.picture),
                                     {origin + place.topLeft(), place.size(), screen}});
                } else if (row.kind == ControlKind::PictureBox) {
                    // There is no box to ask for contentsRect() yet, so the inner area is worked
                    // out from the place alone.
                    const QRect inner = PictureBox::innerArea(place);
                    const QPoint innerOnScreen = origin + inner.topLeft();
                    if (!row.picture.isEmpty())
                        pictures.append(
                            {resourcePath(row.picture), {innerOnScreen, inner.size(), screen}});
                    collect(row.children, innerOnScreen);
                }
            }
        };
    collect(layout.controls, QPoint(0, 0));
    return pictures;
}

} // namespace forms
