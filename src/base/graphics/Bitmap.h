#pragma once

#include "base/Bytes.h"
#include "base/graphics/Color.h"

#include <cstddef>

namespace qm {

/// A picture in memory: red, green, blue and alpha of each pixel, not premultiplied, row by row from the top.
struct Bitmap {
    static constexpr int BYTES_PER_PIXEL = 4;

    Bitmap() = default;
    /// A transparent picture.
    Bitmap(int columns, int rows)
        : width(columns), height(rows), pixels(static_cast<std::size_t>(columns) * rows * BYTES_PER_PIXEL) {}
    /// An opaque picture of one colour.
    Bitmap(int columns, int rows, Color color);

    bool empty() const { return pixels.empty(); }

    /// The four bytes of a pixel.
    std::uint8_t* at(int x, int y) { return &pixels[offset(x, y)]; }
    const std::uint8_t* at(int x, int y) const { return &pixels[offset(x, y)]; }

    Color colorAt(int x, int y) const;
    /// Does nothing outside the picture.
    void setPixel(int x, int y, Color color, double alpha = 1);
    /// A copy of a rectangle. What lies outside this picture is transparent in the copy.
    Bitmap cropped(int left, int top, int columns, int rows) const;

    int width = 0;
    int height = 0;
    Bytes pixels;

private:
    std::size_t offset(int x, int y) const { return (static_cast<std::size_t>(y) * width + x) * BYTES_PER_PIXEL; }
};

} // namespace qm
