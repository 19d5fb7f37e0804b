/*
 * Loads reference pictures as 24-bit pixels and measures how much of a screenshot matches a
 * picture or a plain colour. shownShare compares through alike, with its tolerance, while
 * colourShare wants the exact colour; both sample a grid and give a share from 0 to 1.
 */
#include "pixels.h"

#include <QImage>
#include <algorithm>
#include <cstdlib>
#include <stdexcept>

namespace onscreen {

Image readPicture(const std::string& path) {
    const QImage picture =
        QImage(QString::fromStdString(path)).convertToFormat(QImage::Format_RGB32);
    if (picture.isNull())
        throw std::runtime_error("cannot read the picture " + path);
    Image image{
        picture.width(), picture.height(),
        std::vector<std::uint32_t>(std::size_t(picture.width()) * std::size_t(picture.height()))};
    for (int y = 0; y < picture.height(); ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(picture.constScanLine(y));
        for (int x = 0; x < picture.width(); ++x)
            image.pixels[std::size_t(y) * std::size_t(picture.width()) + std::size_t(x)] =
                row[x] & 0xffffffu;
    }
    return image;
}

Image filled(int width, int height, std::uint32_t colour) {
    return {width, height,
            std::vector<std::uint32_t>(std::size_t(width) * std::size_t(height), colour)};
}

bool alike(std::uint32_t a, std::uint32_t b) {
    for (int shift = 0; shift <= 16; shift += 8) {
        const int difference = int((a >> shift) & 0xff) - int((b >> shift) & 0xff);
        // The limit itself still passes: channels of 0x10 and 0x38 differ by 40 and are alike.
        if (std::abs(difference) > ChannelTolerance)
            return false;
    }
    return true;
}

double shownShare(const PixelView& display, const Rect& at, const PixelView& reference, int step) {
    // Clipped at the right and bottom edges, so at.x and at.y must not be negative. A 1280-wide
    // reference at x 10 on a 1280-wide display is compared over 1270 columns.
    const int width = std::min({reference.width, at.width, display.width - at.x});
    const int height = std::min({reference.height, at.height, display.height - at.y});
    if (width <= 0 || height <= 0)
        return 0;
    long shown = 0, all = 0;
    for (int y = 0; y < height; y += step) {
        for (int x = 0; x < width; x += step) {
            shown += alike(display.at(at.x + x, at.y + y), reference.at(x, y));
            ++all;
        }
    }
    return double(shown) / double(all);
}

double colourShare(const PixelView& display, const Rect& area, std::uint32_t colour, int step) {
    long same = 0, all = 0;
    for (int y = area.y; y < std::min(area.y + area.height, display.height); y += step) {
        for (int x = area.x; x < std::min(area.x + area.width, display.width); x += step) {
            same += display.at(x, y) == colour;
            ++all;
        }
    }
    // An area with no pixel on the display counts as 0, not 0 / 0.
    return all == 0 ? 0 : double(same) / double(all);
}

} // namespace onscreen
