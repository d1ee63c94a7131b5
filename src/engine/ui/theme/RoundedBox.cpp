#include "engine/ui/theme/RoundedBox.h"

#include <algorithm>
#include <cmath>

namespace qm {
namespace {

constexpr double PIXELS_PER_POINT = 3;
/// The length, in points, of the part that stretches.
constexpr double MIDDLE = 4;

/// How much of the pixel at a point lies inside a rectangle with round corners.
double coverage(Point point, const Rectangle& box, double radius) {
    const Rectangle core = box.inflated(-radius);
    const Point nearest{std::clamp(point.x, core.x, core.right()), std::clamp(point.y, core.y, core.bottom())};
    return std::clamp((radius - (point - nearest).length()) * PIXELS_PER_POINT + 0.5, 0.0, 1.0);
}

double channel(Color color, int index) {
    return (color >> (16 - 8 * index)) & 0xFF;
}

Bitmap paint(const RoundedBox::Look& look, int pixels) {
    const double side = pixels / PIXELS_PER_POINT;
    const Rectangle outer{0, 0, side, side};
    Rectangle inner = outer.inflated(-look.borderWidth);
    inner.height -= look.lip;
    const bool hasBorder = look.borderWidth + look.lip > 0;

    Bitmap bitmap(pixels, pixels);
    for (int y = 0; y < pixels; ++y) {
        for (int x = 0; x < pixels; ++x) {
            const Point point = Point{x + 0.5, y + 0.5} / PIXELS_PER_POINT;
            // The shading lies in the rows that stretch, so that it spans the box at any height.
            const double depth = std::clamp((point.y - look.radius) / MIDDLE, 0.0, 1.0);
            const double inside = hasBorder ? coverage(point, inner, look.radius - look.borderWidth) : 1;
            std::uint8_t* pixel = bitmap.at(x, y);
            for (int index = 0; index < 3; ++index) {
                const double fill = std::lerp(channel(look.topColor, index), channel(look.bottomColor, index), depth);
                pixel[index] = static_cast<std::uint8_t>(std::lerp(channel(look.borderColor, index), fill, inside));
            }
            pixel[3] = static_cast<std::uint8_t>(0xFF * coverage(point, outer, look.radius));
        }
    }
    return bitmap;
}

} // namespace

RoundedBox::RoundedBox(const Look& look) {
    const int pixels = toInt32(std::ceil((2 * look.radius + look.lip + MIDDLE) * PIXELS_PER_POINT));
    setTexture(Texture::fromPainter(
        pixels, pixels, [look, pixels] { return paint(look, pixels); }, PIXELS_PER_POINT));
    setScale9Grid(Rectangle{look.radius, look.radius, MIDDLE, MIDDLE});
}

} // namespace qm
