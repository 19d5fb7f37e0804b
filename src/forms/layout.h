#pragma once

#include "forms/color_notation.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QPair>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>
#include <optional>

// A screen's layout, read whole from its file and checked as it is read: every key has the
// type it must have, every name and enumerated value is one the program knows.
namespace forms {

enum class ControlKind { Label, TextBox, Button, Image, PictureBox, Shape, Line, Timer };
enum class Alignment { Left, Center, Right };
// HandNoImage: set to the hand but with no image of its own, so the default arrow shows.
enum class CursorKind { Default, Hand, HandNoImage, SizeAll, Arrow };
enum class ShapeKind { Rectangle, Square, Oval, Circle, RoundedRectangle, RoundedSquare };
// Qt has no pen modes of its own: "white" paints white, "mask" ANDs the colour with what
// lies beneath.
enum class PenMode { Normal, White, Mask };
enum class Behaviour { RoutingOnly, Title, About, Task, Results };

struct FontSpec {
    QString family;
    double points = 0;
    bool bold = false;
};

// One row of a layout. Places and end points are in twips; which fields a row may set
// depends on its kind.
struct ControlRow {
    QString name;
    ControlKind kind = ControlKind::Label;
    QRect place;
    std::optional<FontSpec> font;
    bool hidden = false;
    CursorKind cursor = CursorKind::Default;

    QString caption;
    Alignment align = Alignment::Left;
    std::optional<ColorRef> foreColor;
    std::optional<ColorRef> backColor;
    bool transparent = false;

    QString text;
    bool disabled = false;
    bool graphical = false;

    QString picture;
    QString description;
    QList<ControlRow> children;

    ShapeKind shape = ShapeKind::Rectangle;
    std::optional<ColorRef> borderColor;
    int borderWidth = 1;
    bool borderVisible = true;
    std::optional<ColorRef> fillColor;
    bool opaque = false;
    PenMode penMode = PenMode::Normal;

    QPoint from;
    QPoint to;
    std::optional<ColorRef> color;
    int width = 1;

    int interval = 0;
    bool enabled = false;

    bool isWindowed() const {
        return kind == ControlKind::TextBox || kind == ControlKind::Button ||
               kind == ControlKind::PictureBox;
    }
};

// A click that routes to one of the shared operations: a verb and, for some, a screen.
struct ClickRoute {
    QString control;
    QString verb;
    QString target;
};

struct Layout {
    enum class Restored { SystemPlaced, At, Centred };

    QString file;
    QString name;
    Behaviour behaviour = Behaviour::RoutingOnly;
    QString caption;
    std::optional<ColorRef> backColor;
    QString picture;
    std::optional<FontSpec> font;
    CursorKind cursor = CursorKind::Default;
    Restored restored = Restored::SystemPlaced;
    QPoint restoredAt;
    // Topmost first.
    QList<ControlRow> controls;
    QStringList tabOrder;
    QList<ClickRoute> clicks;
    QStringList loadStartsTimers;
    // Which control each timer shows when it ticks.
    QList<QPair<QString, QString>> reveals;
    QHash<QString, QString> texts;
    int gradeBase = 0;

    // A control by name, children of picture boxes included.
    const ControlRow* find(const QString& controlName) const;
};

// Reads a layout file's contents; a fault is a DataError naming `file`.
Layout parseLayout(const QByteArray& json, const QString& file);

} // namespace forms
