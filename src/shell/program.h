#pragma once

#include "scoring/score.h"
#include "shell/catalogue.h"
#include "shell/navigator.h"
#include "shell/screen_registry.h"

namespace shell {

// One run of the program: its data, its score, its screens and the navigation between
// them. Nothing of it outlives the run.
class Program {
public:
    explicit Program(Catalogue catalogue);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    const Catalogue& catalogue() const { return catalogue_; }
    scoring::Score& score() { return score_; }
    ScreenRegistry& screens() { return screens_; }
    Navigator& navigator() { return navigator_; }

    // Shows the title screen.
    void start();
    // Where the run began with the title's layout alone: reads and checks the rest.
    void readRestOfData() { catalogue_.readRest(); }
    // Renders every picture of every screen in the background.
    void preparePictures() const;

private:
    Catalogue catalogue_;
    scoring::Score score_;
    ScreenRegistry screens_;
    Navigator navigator_;
};

} // namespace shell
