/*
 * Reduces lines and polygons to patches of four corners, which addPatch stores along with the
 * bounds and render fills in the order they were added.
 */
#include "engine/display/Shape.h"

#include "engine/gpu/Renderer.h"

namespace qm {

void Shape::clear() {
    _patches.clear();
    _bounds = {};
    requireRedraw();
}

void Shape::drawLine(Point from, Point to, Color color, double alpha, double thickness) {
    const Point along = to - from;
    if (const double length = along.length(); length > 0) {
        // Half the thickness, at right angles to the line: from (0, 0) to (10, 0) at thickness 2
        // it is (0, 1). A line without length is left out, as it has no direction.
        const Point side = Point{-along.y, along.x} * (thickness / 2 / length);
        addPatch({{from - side, to - side, from + side, to + side}, color, alpha});
    }
}

void Shape::drawPolygon(std::span<const Point> corners, Color color, double alpha, double thickness) {
    for (std::size_t index = 0; index < corners.size(); ++index) {
        drawLine(corners[index], corners[(index + 1) % corners.size()], color, alpha, thickness);
    }
}

void Shape::fillPolygon(std::span<const Point> corners, Color color, double alpha) {
    // A fan of triangles around the first corner, each repeating its last corner to fill a patch.
    // Five corners make three triangles; fewer than three make none.
    for (std::size_t index = 2; index < corners.size(); ++index) {
        addPatch({{corners[0], corners[index - 1], corners[index], corners[index]}, color, alpha});
    }
}

void Shape::addPatch(const Patch& patch) {
    // Starts at a real corner, or the bounds would take in the origin.
    if (_patches.empty()) {
        _bounds = {patch.corners[0].x, patch.corners[0].y, 0, 0};
    }
    for (const Point& corner : patch.corners) {
        _bounds = _bounds.united({corner.x, corner.y, 0, 0});
    }
    _patches.push_back(patch);
    requireRedraw();
}

void Shape::render(Renderer& renderer) {
    for (const Patch& patch : _patches) {
        renderer.fillQuad(patch.corners, Rgba::from(patch.color, patch.alpha));
    }
}

} // namespace qm
