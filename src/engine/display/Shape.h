#pragma once

#include "engine/display/DisplayObject.h"

#include <array>
#include <span>
#include <vector>

namespace qm {

/// Coloured lines and polygons, for debug drawing.
class Shape : public DisplayObject {
public:
    /// Keeps the memory for the next drawing.
    void clear();
    void drawLine(Point from, Point to, Color color, double alpha = 1, double thickness = 1);
    /// The closed outline through the corners.
    void drawPolygon(std::span<const Point> corners, Color color, double alpha = 1, double thickness = 1);
    /// The polygon must be convex.
    void fillPolygon(std::span<const Point> corners, Color color, double alpha = 1);

    Rectangle localBounds() const override { return _bounds; }

protected:
    void render(Renderer& renderer) override;

private:
    struct Patch {
        std::array<Point, 4> corners;
        Color color;
        double alpha;
    };

    void addPatch(const Patch& patch);

    std::vector<Patch> _patches;
    Rectangle _bounds;
};

} // namespace qm
