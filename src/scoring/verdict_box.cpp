#include "scoring/verdict_box.h"

#include "forms/paint_ahead.h"
#include "forms/title_bar_room.h"

#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>

namespace scoring {

namespace {

// A message box makes itself as narrow as its prompt, too narrow for a window manager to
// show a title such as "НЕВЕРНО!" whole. A row of nothing but width widens it, and the
// box's own sizing keeps it.
void makeRoomForTheTitle(QMessageBox& box) {
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (!grid)
        return;
    const QMargins margins = grid->contentsMargins();
    const int width = forms::titleBarRoom(box.windowTitle()) - margins.left() - margins.right();
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Fixed, QSizePolicy::Minimum),
                  grid->rowCount(), 0, 1, grid->columnCount());
}

void setUp(QMessageBox& box) {
    box.setObjectName(QStringLiteral("VerdictBox"));
    makeRoomForTheTitle(box);
}

} // namespace

void VerdictBox(QWidget* parent, const QString& prompt, const QString& title) {
    auto* box = new QMessageBox(QMessageBox::Information, title, prompt, QMessageBox::Ok, parent);
    setUp(*box);
    forms::PaintAhead::watch(box);
    box->exec();
    // Taken apart once the event loop turns, while the window manager shows the next
    // screen, rather than before the screen left is hidden.
    box->deleteLater();
}

void prepareVerdictBox() {
    QMessageBox box(QMessageBox::Information, RightTitle, RightPrompt, QMessageBox::Ok);
    setUp(box);
    box.ensurePolished();
    box.adjustSize();
}

} // namespace scoring
