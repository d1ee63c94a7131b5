#pragma once

#include "base/events/EventDispatcher.h"
#include "base/geometry/Matrix.h"
#include "base/lifetime/Owned.h"
#include "engine/display/Filter.h"
#include "engine/gpu/BlendMode.h"

namespace qm {

class FilterPainter;
class Renderer;
class Sprite;
class Stage;

/// Anything in the display tree. Its parent owns it, and `dispose()` takes it out of the tree for good.
///
/// Its pivot, a point of its own coordinates, stands at (x, y) in its parent; it is scaled, skewed and turned about
/// that point. Angles are radians, clockwise.
class DisplayObject : public EventDispatcher {
public:
    DisplayObject();
    ~DisplayObject() override;

    double x() const { return _position.x; }
    void setX(double x) { setPosition({x, _position.y}); }
    double y() const { return _position.y; }
    void setY(double y) { setPosition({_position.x, y}); }
    Point position() const { return _position; }
    void setPosition(Point position);
    void setPosition(double x, double y) { setPosition({x, y}); }

    double scaleX() const { return _scale.x; }
    void setScaleX(double scale) { setScales({scale, _scale.y}); }
    double scaleY() const { return _scale.y; }
    void setScaleY(double scale) { setScales({_scale.x, scale}); }
    double scale() const { return _scale.x; }
    void setScale(double scale) { setScales({scale, scale}); }

    Point pivot() const { return _pivot; }
    void setPivot(Point pivot);
    void setPivot(double x, double y) { setPivot({x, y}); }
    /// Puts the pivot at a share of the present bounds: by default, in the middle.
    void alignPivot(double horizontal = 0.5, double vertical = 0.5);

    double rotation() const { return _rotation; }
    void setRotation(double rotation);
    /// Turns the object's vertical axis alone.
    void setSkewX(double skew);

    /// The size of `bounds()`. Unless a subclass knows better, setting it scales the object.
    virtual double width() const { return bounds().width; }
    virtual void setWidth(double width);
    virtual double height() const { return bounds().height; }
    virtual void setHeight(double height);
    void setSize(double width, double height);

    /// From 0 to 1. An object that cannot be seen for its alpha still takes touches.
    double alpha() const { return _alpha; }
    void setAlpha(double alpha);
    bool visible() const { return _visible; }
    void setVisible(bool visible);
    /// When off, touches pass through the object and its children.
    bool touchable() const { return _touchable; }
    void setTouchable(bool touchable) { _touchable = touchable; }
    void setBlendMode(BlendMode blendMode);
    Filter filter() const;
    void setFilter(const Filter& filter);

    Sprite* parent() const { return _parent; }
    /// Null while the object is not part of a stage's tree.
    Stage* stage() const { return _stage; }
    /// Takes the object from its parent, alive. Gives null when it has no parent.
    [[nodiscard]] Owned<DisplayObject> detach();

    /// From its own coordinates to its parent's.
    const Matrix& transform() const;
    Point localToGlobal(Point point) const { return globalTransform().transform(point); }
    Point globalToLocal(Point point) const { return globalTransform().inverted().transform(point); }
    /// From its own coordinates to those of the top of its tree, which on a stage are points.
    Matrix globalTransform() const;

    /// What it takes up in its own coordinates.
    virtual Rectangle localBounds() const = 0;
    /// The same in its parent's coordinates, in those of another object of its tree, and on the stage.
    Rectangle bounds() const { return transform().transformBounds(localBounds()); }
    Rectangle boundsIn(const DisplayObject& space) const;
    Rectangle globalBounds() const { return globalTransform().transformBounds(localBounds()); }

    /// The frontmost visible and touchable object at a point of this one's coordinates: itself, a descendant or null.
    virtual DisplayObject* hitTest(Point point);

    /// Says that what `render()` draws has changed, so that the next frame is not skipped.
    void requireRedraw();
    /// Grows with each change to what `render()` draws, the changes of children included.
    std::uint64_t revision() const { return _revision; }
    /// Draws the object with its transform, alpha, blend mode and filter.
    void drawOn(Renderer& renderer);

protected:
    /// Draws the content, in the object's own coordinates. It must not change the tree.
    virtual void render(Renderer& renderer) = 0;

    /// Runs when the object has become part of a stage's tree, before its children do. It may add children.
    virtual void addedToStage() {}
    /// Runs when it has left the tree, also on disposal. `stage()` is already null.
    virtual void removedFromStage() {}
    /// Runs once, on disposal: the object has left the display, and its children are still there.
    virtual void destroy() {}
    /// Runs after a change of position, scale, pivot, rotation or skew.
    virtual void transformChanged() {}

    void onDispose() final;
    EventDispatcher* eventParent() const override;

private:
    friend class FilterPainter;
    friend class Sprite;
    friend class Stage;

    void setScales(Point scales);
    template <class T>
    void changeTransform(T& property, T value);
    void requireParentRedraw();

    void joinStage(Stage& stage);
    void leaveStage();
    virtual void updateChildrenStage() {}
    virtual void disposeChildren() {}

    Sprite* _parent = nullptr;
    Stage* _stage = nullptr;
    Point _position;
    Point _scale{1, 1};
    Point _pivot;
    double _rotation = 0;
    double _skewX = 0;
    double _alpha = 1;
    std::uint64_t _revision = 0;
    mutable Matrix _transform;
    mutable bool _transformIsStale = false;
    bool _visible = true;
    bool _touchable = true;
    BlendMode _blendMode = BlendMode::INHERIT;
    std::unique_ptr<FilterPainter> _filterPainter;
};

} // namespace qm
