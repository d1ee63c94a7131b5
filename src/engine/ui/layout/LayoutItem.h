#pragma once

#include "engine/ui/layout/LayoutTypes.h"
#include "engine/ui/layout/Placement.h"

namespace qm {

class Control;

/// A child as a layout sees it: an upright box in its parent's coordinates, whatever its pivot and scale.
/// Rotation is ignored, so a turning icon keeps its place. Only controls can be resized.
class LayoutItem {
public:
    explicit LayoutItem(DisplayObject& object);

    bool is(const DisplayObject* object) const { return _object == object; }
    const Placement& placement() const;
    const std::optional<double>& percent(Axis axis) const;

    /// Imposes the sides that are given, leaves the others to the child, and brings `length` up to date.
    void resize(PartialExtent size);
    double length(Axis axis) const { return _size[axis]; }

    double start(Axis axis) const;
    void setStart(Axis axis, double start);

private:
    DisplayObject* _object;
    Control* _control;
    Extent _size;
    Extent _inset; // from the child's position to its box's corner
};

} // namespace qm
