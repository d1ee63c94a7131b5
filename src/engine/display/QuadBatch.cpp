#include "engine/display/QuadBatch.h"

#include "engine/gpu/Renderer.h"

namespace qm {

namespace {

/// The field's value on a shape's edge.
constexpr double EDGE = 0.5;

} // namespace

void QuadBatch::clear() {
    _quads.clear();
    _bounds = {};
    requireRedraw();
}

void QuadBatch::addQuad(const Texture& texture, const Rectangle& area, Color color) {
    _bounds = _quads.empty() ? area : _bounds.united(area);
    _quads.push_back({texture, area, color});
    requireRedraw();
}

void QuadBatch::setStyle(const std::optional<DistanceFieldStyle>& style) {
    _style = style;
    requireRedraw();
}

void QuadBatch::render(Renderer& renderer) {
    if (!_style) {
        // Of a long text that scrolls, few letters are in view.
        const Rectangle view = renderer.state.matrix.inverted().transformBounds(renderer.state.clip);
        const double bottom = view.bottom();
        for (const Entry& quad : _quads) {
            if (quad.area.y < bottom && quad.area.y + quad.area.height > view.y) {
                quad.texture.draw(renderer, quad.area, {.color = Rgba::from(quad.color)});
            }
        }
        return;
    }
    // Whole passes, so that no letter's shadow or outline falls on its neighbour.
    if (const auto& shadow = _style->shadow) {
        renderField(renderer,
                    {.offset = shadow->offset, .blur = shadow->blur, .color = shadow->color, .alpha = shadow->alpha});
    }
    if (const auto& outline = _style->outline) {
        renderField(renderer, {.spread = outline->width, .color = outline->color, .alpha = outline->alpha});
    }
    renderField(renderer, {});
}

void QuadBatch::renderField(Renderer& renderer, const Pass& pass) const {
    const double softness = 1 / renderer.state.matrix.scale() + 2 * pass.blur;
    for (const Entry& quad : _quads) {
        const double range = _style->range * quad.area.width / (quad.texture.width() * quad.texture.scale());
        const double sharpness = range / softness;
        // The shape must have faded out where the field ends, or the quad's corners would show.
        const double edge = std::max(EDGE - pass.spread / range, std::min(EDGE / sharpness, EDGE));
        const Rectangle area{quad.area.x + pass.offset.x, quad.area.y + pass.offset.y, quad.area.width,
                             quad.area.height};
        quad.texture.draw(renderer, area,
                          {.color = Rgba::from(pass.color.value_or(quad.color), pass.alpha),
                           .edge = static_cast<float>(edge),
                           .sharpness = static_cast<float>(sharpness)});
    }
}

} // namespace qm
