/*
 * Sends mouse and key events over the DisplayProbe's own connection, so the probe must outlive the
 * Input. prepareKeys binds characters to spare keys and notes them in keys_; type looks each
 * character up there and throws if it has none, so prepareKeys must come first. fromUtf8 turns
 * text into the code points that both take.
 */
#include "input.h"

#include "display_probe.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <stdexcept>
#include <vector>

namespace onscreen {

namespace {

Display* asDisplay(void* x) {
    return static_cast<Display*>(x);
}

// Latin-1 characters are their own key symbols; the others are Unicode key symbols.
KeySym symbolOf(char32_t character) {
    // Latin "A" stays 0x41, while Cyrillic "В", U+0412, becomes 0x01000412.
    return character < 0x100 ? KeySym(character) : KeySym(0x01000000 | character);
}

} // namespace

Input::Input(DisplayProbe& display) : x_(display.connection()) {
    int event = 0, error = 0, major = 0, minor = 0;
    if (!XTestQueryExtension(asDisplay(x_), &event, &error, &major, &minor))
        throw std::runtime_error("the X server has no test extension");
}

void Input::moveTo(int x, int y) {
    XTestFakeMotionEvent(asDisplay(x_), -1, x, y, CurrentTime);
    XFlush(asDisplay(x_));
}

void Input::click() {
    XTestFakeButtonEvent(asDisplay(x_), 1, True, CurrentTime);
    XTestFakeButtonEvent(asDisplay(x_), 1, False, CurrentTime);
    XFlush(asDisplay(x_));
}

void Input::prepareKeys(const std::u32string& characters) {
    Display* x = asDisplay(x_);
    int first = 0, last = 0, perKey = 0;
    XDisplayKeycodes(x, &first, &last);
    KeySym* map = XGetKeyboardMapping(x, KeyCode(first), last - first + 1, &perKey);
    // Keys no program here listens for: empty ones, F13 and up, vendor keys; never a
    // modifier.
    XModifierKeymap* modifiers = XGetModifierMapping(x);
    // The modifier map is 8 rows, one for each modifier, of max_keypermod key codes.
    auto isModifier = [modifiers](int code) {
        for (int i = 0; i < 8 * modifiers->max_keypermod; ++i)
            if (modifiers->modifiermap[i] == code)
                return true;
        return false;
    };
    std::vector<unsigned> spare;
    for (int code = first; code <= last; ++code) {
        // The map has perKey symbols for each key; the first one decides whether the key is spare.
        const KeySym symbol = map[(code - first) * perKey];
        const bool unused = symbol == NoSymbol || (symbol >= XK_F13 && symbol <= XK_F35) ||
                            (symbol >= 0x1008fe00 && symbol <= 0x1008ffff);
        bool taken = false;
        // Keys bound by an earlier call stay with their characters.
        for (const auto& [character, key] : keys_)
            taken = taken || key == unsigned(code);
        if (unused && !taken && !isModifier(code))
            spare.push_back(unsigned(code));
    }
    XFreeModifiermap(modifiers);
    XFree(map);
    std::size_t next = 0;
    for (char32_t character : characters) {
        // Also passes over a character repeated within the same text, so each takes one key.
        if (keys_.count(character))
            continue;
        if (next == spare.size())
            throw std::runtime_error("no spare key left for a character to type");
        const unsigned code = spare[next++];
        // The same symbol with and without Shift: no modifier is ever needed.
        KeySym symbols[2] = {symbolOf(character), symbolOf(character)};
        XChangeKeyboardMapping(x, int(code), 2, symbols, 1);
        keys_[character] = code;
    }
    // Returns once the server has the new map, so that programs started afterwards read it whole.
    XSync(x, False);
}

void Input::type(const std::u32string& text) {
    Display* x = asDisplay(x_);
    for (char32_t character : text) {
        auto key = keys_.find(character);
        if (key == keys_.end())
            throw std::runtime_error("a character without a key was to be typed");
        XTestFakeKeyEvent(x, key->second, True, CurrentTime);
        XTestFakeKeyEvent(x, key->second, False, CurrentTime);
    }
    XFlush(x);
}

std::u32string fromUtf8(const std::string& text) {
    std::u32string result;
    for (std::size_t i = 0; i < text.size();) {
        const auto byte = static_cast<unsigned char>(text[i]);
        // The lead byte gives the length, and the mask strips its length bits. "В" is the bytes D0
        // 92: length 2, D0 & 1F = 10, then 10 << 6 | 12 = 412, all in hex. Well-formed UTF-8 is
        // expected; the bound on k keeps a cut-off sequence from reading past the end.
        const int length = byte < 0x80 ? 1 : byte < 0xe0 ? 2 : byte < 0xf0 ? 3 : 4;
        char32_t character = length == 1 ? byte : byte & (0x7f >> length);
        for (int k = 1; k < length && i + std::size_t(k) < text.size(); ++k)
            character =
                character << 6 | (static_cast<unsigned char>(text[i + std::size_t(k)]) & 0x3f);
        result.push_back(character);
        i += std::size_t(length);
    }
    return result;
}

} // namespace onscreen
