/*
 * Draws an object through its filter: first the shadow, then the object itself, either from a
 * blurred picture, flattened or directly. DisplayObject::drawOn() has already put the object's
 * matrix and alpha into the renderer's state, and gets that state back as it was. Blurred pictures
 * are in the object's own coordinates, so they can be drawn again under another matrix.
 */
#include "engine/display/FilterPainter.h"

#include "engine/display/DisplayObject.h"

namespace qm {

namespace {

/// Every WebGL 2 device takes a texture of this side.
constexpr double MAX_SIDE = 2048;
/// A kept picture is made again once the object has grown or shrunk by this share.
constexpr double SCALE_TOLERANCE = 0.25;

} // namespace

void FilterPainter::draw(Renderer& renderer, DisplayObject& object) {
    // Drawn first to lie underneath, and before the filter's colours are set, so they do not tint
    // it.
    if (_filter.shadow) {
        drawShadow(renderer, object, *_filter.shadow);
    }

    const ColorMatrix* const outer = renderer.state.colorMatrix;
    ColorMatrix colors;
    if (_filter.colors) {
        // The object's own colours apply first, then those of whatever surrounds it. The state
        // only points to this local matrix, so the outer pointer has to be put back before the
        // method returns.
        colors = outer ? _filter.colors->then(*outer) : *_filter.colors;
        renderer.state.colorMatrix = &colors;
    }

    // A blurred object is already a single picture, so flattening would add nothing.
    if (_filter.blur > 0) {
        _blurred.update(renderer, object, _filter.blur);
        renderer.drawTarget(_blurred.target, _blurred.area);
    } else if (_filter.flatten && renderer.state.alpha < 1) {
        drawFlattened(renderer, object);
    } else {
        // An opaque object looks the same whether it is flattened or not.
        _flattened.reset();
        object.render(renderer);
    }
    renderer.state.colorMatrix = outer;
}

void FilterPainter::drawShadow(Renderer& renderer, DisplayObject& object, const DropShadow& shadow) {
    _shadow.update(renderer, object, shadow.blur);

    const RenderState outer = renderer.state;
    const ColorMatrix ink = ColorMatrix::solid(shadow.color);
    const double distance = shadow.distance * outer.pixelsPerPoint;
    // Added to the matrix's offset, which the object's own rotation does not turn. A distance of 4
    // at 2 pixels per point and an angle of PI / 4 moves it by about 5.66 pixels each way.
    renderer.state.matrix.tx += std::cos(shadow.angle) * distance;
    renderer.state.matrix.ty += std::sin(shadow.angle) * distance;
    renderer.state.alpha *= shadow.alpha;
    renderer.state.colorMatrix = &ink;
    renderer.drawTarget(_shadow.target, _shadow.area);
    renderer.state = outer;
}

void FilterPainter::drawFlattened(Renderer& renderer, DisplayObject& object) {
    const RenderState outer = renderer.state;
    const int width = renderer.surfaceWidth();
    const int height = renderer.surfaceHeight();
    if (!_flattened) {
        _flattened.emplace();
    }
    renderer.drawInto(*_flattened, width, height, 0, [&] {
        // Alpha, blend mode and colours are left out here, as they apply once, when the finished
        // picture is drawn.
        renderer.state = {.matrix = outer.matrix, .clip = outer.clip, .pixelsPerPoint = outer.pixelsPerPoint};
        object.render(renderer);
    });
    // The picture is as large as the surface and was drawn with the full matrix, so it goes back
    // without one.
    renderer.state.matrix = {};
    renderer.drawTarget(*_flattened, {0, 0, static_cast<double>(width), static_cast<double>(height)});
    renderer.state = outer;
}

void FilterPainter::Blurred::update(Renderer& renderer, DisplayObject& object, double blur) {
    const double shownScale = renderer.state.matrix.scale();
    // A picture made at scale 2 serves from 1.5 to 2.5.
    if (target.exists() && revision == object.revision() && std::abs(shownScale - scale) <= SCALE_TOLERANCE * scale) {
        return;
    }
    revision = object.revision();
    scale = shownScale;

    // A wide blur loses nothing by being done on fewer pixels.
    const double pixelsPerPoint = renderer.state.pixelsPerPoint;
    const double deviation = blur * pixelsPerPoint / scale; // In the object's own units.
    // Leaves room for the blur to spread, and one shown pixel more, which also keeps the sides
    // above 0 for the divisions below.
    area = object.localBounds().inflated(Blur::REACH * deviation + 1 / scale);
    // The strictest limit wins: at scale 1, an area 4096 wide gets at most 0.5. A deviation of 0
    // makes its own limit infinite, so it drops out.
    const double resolution =
        std::min({scale, Blur::MAX_DEVIATION / deviation, MAX_SIDE / area.width, MAX_SIDE / area.height});
    const int width = std::max(toInt32(area.width * resolution), 1);
    const int height = std::max(toInt32(area.height * resolution), 1);

    renderer.drawInto(target, width, height, deviation * resolution, [&] {
        // Worked out again from the whole-number size, so that the area fills the target exactly.
        const double scaleX = width / area.width;
        const double scaleY = height / area.height;
        renderer.state.matrix = {scaleX, 0, 0, scaleY, -area.x * scaleX, -area.y * scaleY};
        // Lets filters inside the object keep their lengths in proportion to this picture's
        // resolution.
        renderer.state.pixelsPerPoint = pixelsPerPoint * resolution / scale;
        object.render(renderer);
    });
}

} // namespace qm
