/*
 * Measures a child on each resize() and keeps the result, so that the layouts can work with a
 * plain box. resize() must come before length(), start() and setStart(), which rely on the cached
 * size and inset. Moving the child keeps both valid, but a new scale, pivot or content calls for
 * another resize().
 */
#include "engine/ui/layout/LayoutItem.h"

#include "engine/ui/core/Control.h"

namespace qm {

LayoutItem::LayoutItem(DisplayObject& object) : _object(&object), _control(dynamic_cast<Control*>(&object)) {}

const Placement& LayoutItem::placement() const {
    static constexpr Placement NONE;
    return _control ? _control->layoutData() : NONE;
}

const std::optional<double>& LayoutItem::percent(Axis axis) const {
    return axis == Axis::X ? placement().percentWidth : placement().percentHeight;
}

void LayoutItem::resize(PartialExtent size) {
    const auto scaleAlong = [this](Axis axis) { return axis == Axis::X ? _object->scaleX() : _object->scaleY(); };
    if (_control) {
        for (const Axis axis : {Axis::X, Axis::Y}) {
            if (size[axis] && scaleAlong(axis) != 0) {
                *size[axis] /= std::abs(scaleAlong(axis));
            }
        }
        _control->imposeSize(size);
        _control->validate();
    }
    Rectangle box = _object->localBounds();
    box.x -= _object->pivot().x;
    box.y -= _object->pivot().y;
    // With a pivot of 20, a scale of 2 and bounds from 0, the box begins at -40, so a start of 0
    // puts the child at 40.
    box = Matrix{.a = scaleAlong(Axis::X), .d = scaleAlong(Axis::Y)}.transformBounds(box);
    _inset = {box.x, box.y};
    _size = {box.width, box.height};
}

double LayoutItem::start(Axis axis) const {
    return (axis == Axis::X ? _object->x() : _object->y()) + _inset[axis];
}

void LayoutItem::setStart(Axis axis, double start) {
    if (axis == Axis::X) {
        _object->setX(start - _inset.width);
    } else {
        _object->setY(start - _inset.height);
    }
}

} // namespace qm
