/*
 * Draws a plain rectangle, and asks for a redraw only when its colour or a side really changes.
 */
#include "engine/display/Quad.h"

#include "engine/gpu/Renderer.h"

namespace qm {

void Quad::setColor(Color color) {
    if (std::exchange(_color, color) != color) {
        requireRedraw();
    }
}

void Quad::setWidth(double width) {
    resize(_size.x, width, scaleX());
}

void Quad::setHeight(double height) {
    resize(_size.y, height, scaleY());
}

// The length asked for includes the scale: 100 at a scale of -2 stores 50. A scale of zero counts
// as 1.
void Quad::resize(double& side, double length, double scale) {
    const double unscaled = length > 0 ? length / (scale == 0 ? 1 : std::abs(scale)) : 0;
    if (std::exchange(side, unscaled) != unscaled) {
        requireRedraw();
    }
}

void Quad::render(Renderer& renderer) {
    renderer.fillRectangle(localBounds(), Rgba::from(_color));
}

} // namespace qm
