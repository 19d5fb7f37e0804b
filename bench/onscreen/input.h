#pragma once

// Real input through the X test extension, as from a pupil's mouse and keyboard. The
// characters to type are given keys of their own once, before any program starts, so
// typing never changes the keyboard map under a running program.
#include <map>
#include <string>

namespace onscreen {

class DisplayProbe;

class Input {
public:
    explicit Input(DisplayProbe& display);

    void moveTo(int x, int y);
    // Press and release of the left button where the pointer is.
    void click();
    // Gives every character of the text a key, where it has none yet.
    void prepareKeys(const std::u32string& characters);
    // Presses and releases the key of each character.
    void type(const std::u32string& text);

private:
    void* x_;
    std::map<char32_t, unsigned> keys_;
};

std::u32string fromUtf8(const std::string& text);

} // namespace onscreen
