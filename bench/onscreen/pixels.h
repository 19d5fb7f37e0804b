#pragma once

// Pixels as 0x00RRGGBB, the X server's 24-bit TrueColor layout, and how far two differ.
#include <cstdint>
#include <string>
#include <vector>

namespace onscreen {

struct Rect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool operator==(const Rect&) const = default;
};

// Pixels in rows; stride counts pixels.
struct PixelView {
    const std::uint32_t* pixels = nullptr;
    int width = 0;
    int height = 0;
    int stride = 0;
    std::uint32_t at(int x, int y) const {
        return pixels[std::size_t(y) * std::size_t(stride) + std::size_t(x)] & 0xffffffu;
    }
};

struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
    PixelView view() const { return {pixels.data(), width, height, width}; }
};

// A picture file (PNG) as 24-bit pixels.
Image readPicture(const std::string& path);
Image filled(int width, int height, std::uint32_t colour);

// Two pixels look alike when no channel differs by more than this: a screen rendered
// headless and the same screen under X differ in a few antialiased edges only.
constexpr int ChannelTolerance = 40;
bool alike(std::uint32_t a, std::uint32_t b);

// The share of the reference's pixels that the display shows at `at` (the reference's
// top-left on the display), over the part of the reference inside `at`'s size; every
// `step`-th row and column.
double shownShare(const PixelView& display, const Rect& at, const PixelView& reference, int step);
// The share of the area's pixels of exactly this colour; every `step`-th row and column.
double colourShare(const PixelView& display, const Rect& area, std::uint32_t colour, int step);

} // namespace onscreen
