#pragma once

#include <QImage>
#include <QRect>

namespace testsupport {

// How far a rendering may stray from its reference and still be the same screen.
struct Tolerance {
    // The largest difference in any one colour channel that still counts as the same colour.
    int channel = 0;
    // How many pixels away a pixel may find its match: edges of glyphs and curves move a
    // little with the rasterizer, a label moved or a picture resized moves further.
    int reach = 0;
    // How many pixels of a screen may find no match at all.
    int pixels = 0;
};

struct ImageDifference {
    // Pixels of either image with no pixel of the same colour within reach in the other.
    int unmatched = 0;
    QRect bounds;
    QImage marked;

    bool within(const Tolerance& tolerance) const { return unmatched <= tolerance.pixels; }
};

// Compares two images of one size both ways: what the rendering shows that the reference
// does not, and what the reference shows that the rendering lost. `marked` is the
// reference faded to grey with every unmatched pixel in red.
ImageDifference compareImages(const QImage& rendering, const QImage& reference,
                              const Tolerance& tolerance);

} // namespace testsupport
