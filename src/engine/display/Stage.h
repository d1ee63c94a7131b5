#pragma once

#include "engine/display/Sprite.h"

namespace qm {

class Stage2D;

/// The top of a layer's display tree. It measures in points, and takes the touches that nothing in it takes.
class Stage final : public Sprite {
public:
    explicit Stage(Stage2D& layer);

    Stage2D& layer() const { return _layer; }

    double stageWidth() const { return _size.x; }
    double stageHeight() const { return _size.y; }
    /// The layer calls this.
    void setStageSize(Point size);

    Rectangle localBounds() const override { return {0, 0, _size.x, _size.y}; }
    DisplayObject* hitTest(Point point) override { return hitChildOrSelf(point); }

    Signal<> resizeSignal;
    /// An object has joined the tree: its own `addedToStage()` has run, and its children have joined.
    Signal<DisplayObject&> objectAddedSignal;
    /// An object has left the tree: sent before its `removedFromStage()` and `destroy()`, and before its children
    /// leave.
    Signal<DisplayObject&> objectRemovedSignal;

private:
    Stage2D& _layer;
    Point _size;
};

} // namespace qm
