/*
 * Ties the catalogue, score, screens and navigator together, and fixes the order in which they are
 * taken down.
 */
#include "shell/program.h"

#include "forms/picture_store.h"
#include "forms/screen.h"
#include "forms/screen_builder.h"
#include "shell/screen_factory.h"

namespace shell {

Program::Program(Catalogue catalogue)
    : catalogue_(std::move(catalogue)),
      screens_(catalogue_,
               [this](const forms::Layout& layout) {
                   // Must not run before the constructor ends, as navigator_ is built after
                   // screens_.
                   return createScreen(layout, {catalogue_, score_, navigator_});
               }),
      navigator_(screens_, score_) {}

Program::~Program() {
    // Members are destroyed in reverse order, so without this the navigator would go before the
    // screens that point to it.
    screens_.destroyAll();
}

void Program::start() {
    navigator_.showTitle();
}

void Program::preparePictures() const {
    QList<QPair<QString, forms::PicturePlacement>> pictures;
    for (const QString& name : catalogue_.screenNames())
        pictures.append(forms::ScreenBuilder::picturesOf(catalogue_.layout(name)));
    forms::PictureStore::instance().prepare(pictures);
}

} // namespace shell
