#pragma once

#include "engine/display/Filter.h"
#include "engine/gpu/Renderer.h"

namespace qm {

class DisplayObject;

/// Draws a display object through its filter, and keeps the off-screen pictures that this takes.
class FilterPainter {
public:
    explicit FilterPainter(const Filter& filter) : _filter(filter) {}

    const Filter& filter() const { return _filter; }
    void draw(Renderer& renderer, DisplayObject& object);

private:
    /// A blurred picture of the object, in the object's own coordinates.
    struct Blurred {
        void update(Renderer& renderer, DisplayObject& object, double blur);

        RenderTarget target;
        Rectangle area;
        double scale = 0;
        std::uint64_t revision = 0;
    };

    void drawShadow(Renderer& renderer, DisplayObject& object, const DropShadow& shadow);
    void drawFlattened(Renderer& renderer, DisplayObject& object);

    Filter _filter;
    Blurred _shadow;
    Blurred _blurred;
    std::optional<RenderTarget> _flattened;
};

} // namespace qm
