#include "image_difference.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace testsupport {

namespace {

int channelDistance(QRgb a, QRgb b) {
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                     std::abs(qBlue(a) - qBlue(b))});
}

// A pixel matches if each of its channels lies within the range that channel spans around
// the same place in the other image, widened by the tolerance: an edge that the
// rasterizer put half a pixel further leaves its in-between greys within that range.
bool hasMatch(QRgb colour, const QImage& other, int x, int y, const Tolerance& tolerance) {
    // Most pixels are where they were: the range holds the pixel's own place too.
    if (channelDistance(colour, other.pixel(x, y)) <= tolerance.channel)
        return true;
    const int top = std::max(0, y - tolerance.reach);
    const int bottom = std::min(other.height() - 1, y + tolerance.reach);
    const int left = std::max(0, x - tolerance.reach);
    const int right = std::min(other.width() - 1, x + tolerance.reach);
    int low[3] = {255, 255, 255};
    int high[3] = {0, 0, 0};
    for (int row = top; row <= bottom; ++row) {
        const auto* line = reinterpret_cast<const QRgb*>(other.constScanLine(row));
        for (int column = left; column <= right; ++column) {
            const int channels[3] = {qRed(line[column]), qGreen(line[column]), qBlue(line[column])};
            for (int c = 0; c < 3; ++c) {
                low[c] = std::min(low[c], channels[c]);
                high[c] = std::max(high[c], channels[c]);
            }
        }
    }
    const int own[3] = {qRed(colour), qGreen(colour), qBlue(colour)};
    for (int c = 0; c < 3; ++c)
        if (own[c] < low[c] - tolerance.channel || own[c] > high[c] + tolerance.channel)
            return false;
    return true;
}

// Marks the pixels of `from` that find no match in `in`.
void markUnmatched(const QImage& from, const QImage& in, const Tolerance& tolerance,
                   std::vector<bool>& unmatched) {
    for (int y = 0; y < from.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(from.constScanLine(y));
        for (int x = 0; x < from.width(); ++x)
            if (!hasMatch(line[x], in, x, y, tolerance))
                unmatched[std::size_t(y) * std::size_t(from.width()) + std::size_t(x)] = true;
    }
}

} // namespace

ImageDifference compareImages(const QImage& rendering, const QImage& reference,
                              const Tolerance& tolerance) {
    ImageDifference difference;
    const QImage shown = rendering.convertToFormat(QImage::Format_RGB32);
    const QImage kept = reference.convertToFormat(QImage::Format_RGB32);
    if (shown.size() != kept.size()) {
        difference.unmatched = std::max(shown.width() * shown.height(), 1);
        difference.bounds = QRect(QPoint(0, 0), shown.size().expandedTo(kept.size()));
        difference.marked = kept;
        return difference;
    }

    std::vector<bool> unmatched(std::size_t(kept.width()) * std::size_t(kept.height()), false);
    markUnmatched(shown, kept, tolerance, unmatched);
    markUnmatched(kept, shown, tolerance, unmatched);

    difference.marked = QImage(kept.size(), QImage::Format_RGB32);
    for (int y = 0; y < kept.height(); ++y) {
        const auto* from = reinterpret_cast<const QRgb*>(kept.constScanLine(y));
        auto* line = reinterpret_cast<QRgb*>(difference.marked.scanLine(y));
        for (int x = 0; x < kept.width(); ++x) {
            if (unmatched[std::size_t(y) * std::size_t(kept.width()) + std::size_t(x)]) {
                line[x] = qRgb(255, 0, 0);
                ++difference.unmatched;
                difference.bounds |= QRect(x, y, 1, 1);
            } else {
                // The reference in pale grey, so that the red stands out.
                const int grey = 128 + qGray(from[x]) / 2;
                line[x] = qRgb(grey, grey, grey);
            }
        }
    }
    return difference;
}

} // namespace testsupport
