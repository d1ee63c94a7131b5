/*
 * Fills, reads and copies pixels that `at` finds in the byte array. `at` checks no bounds:
 * `setPixel` and `cropped` clip beforehand, while `colorAt` needs a position inside the picture.
 */
#include "base/graphics/Bitmap.h"

#include <algorithm>
#include <cstring>

namespace qm {

Bitmap::Bitmap(int columns, int rows, Color color) : Bitmap(columns, rows) {
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            setPixel(x, y, color);
        }
    }
}

Color Bitmap::colorAt(int x, int y) const {
    const std::uint8_t* rgba = at(x, y);
    return rgba[0] << 16 | rgba[1] << 8 | rgba[2];
}

void Bitmap::setPixel(int x, int y, Color color, double alpha) {
    if (x < 0 || y < 0 || x >= width || y >= height) {
        return;
    }
    std::uint8_t* rgba = at(x, y);
    // Each cast keeps the lowest byte, so 0x123456 is stored as 0x12, 0x34, 0x56.
    rgba[0] = static_cast<std::uint8_t>(color >> 16);
    rgba[1] = static_cast<std::uint8_t>(color >> 8);
    rgba[2] = static_cast<std::uint8_t>(color);
    // Rounds to the nearest step: 0.5 becomes 128. The comparison also sends NaN to 0.
    rgba[3] = alpha > 0 ? static_cast<std::uint8_t>(std::min(alpha, 1.0) * 255 + 0.5) : 0;
}

Bitmap Bitmap::cropped(int left, int top, int columns, int rows) const {
    Bitmap copy(std::max(columns, 0), std::max(rows, 0));
    const int first = std::max(left, 0);
    // With left -2, columns 5 and width 10, `first` is 0 and 3 pixels go to column 2 of the copy.
    // Zero or less means no overlap.
    const int shared = std::min(left + columns, width) - first;
    for (int y = std::max(top, 0); shared > 0 && y < std::min(top + rows, height); ++y) {
        std::memcpy(copy.at(first - left, y - top), at(first, y), static_cast<std::size_t>(shared) * BYTES_PER_PIXEL);
    }
    return copy;
}

} // namespace qm
