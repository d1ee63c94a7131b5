/*
 * Keeps an object's matrix, its place on a stage and the need to redraw in step with its
 * properties. Setters only mark the matrix as stale, and transform() rebuilds it when it is next
 * asked for. Changes climb the tree as growing revisions, by which kept pictures are known to be
 * out of date. Drawing goes down the tree, each object adding its own state to what it was handed.
 */
#include "engine/display/DisplayObject.h"

#include "base/loop/RunLoop.h"
#include "engine/display/FilterPainter.h"
#include "engine/display/Stage.h"

namespace qm {

namespace {

/// The scale at which a natural length becomes the wanted one. A mirrored object stays mirrored.
double scaleFor(double wanted, double natural, double present) {
    // Wanting 50 of a natural 100 at a present scale of -2 gives -0.5. A natural length of 0 fits
    // no scale, so the present one stays. A wanted length of 0 or less gives a zero that still
    // carries the sign, so the mirroring is not lost.
    return natural > 0 ? std::copysign(wanted > 0 ? wanted / natural : 0, present) : present;
}

} // namespace

DisplayObject::DisplayObject() = default;
DisplayObject::~DisplayObject() = default;

// The matrix is marked as stale before the hook runs, so a subclass that asks for transform()
// there gets the new one. Only the parent is redrawn, since the object's own content is the same
// wherever it stands.
template <class T>
void DisplayObject::changeTransform(T& property, T value) {
    if (property != value) {
        property = value;
        _transformIsStale = true;
        requireParentRedraw();
        transformChanged();
    }
}

void DisplayObject::setPosition(Point position) {
    changeTransform(_position, position);
}

void DisplayObject::setScales(Point scales) {
    changeTransform(_scale, scales);
}

void DisplayObject::setPivot(Point pivot) {
    changeTransform(_pivot, pivot);
}

void DisplayObject::alignPivot(double horizontal, double vertical) {
    // The pivot is fixed at once and does not follow later changes of the bounds. Bounds from -10
    // with a width of 100 put the middle at 40.
    const Rectangle area = localBounds();
    setPivot(area.x + area.width * horizontal, area.y + area.height * vertical);
}

void DisplayObject::setRotation(double rotation) {
    changeTransform(_rotation, rotation);
}

void DisplayObject::setSkewX(double skew) {
    changeTransform(_skewX, skew);
}

void DisplayObject::setWidth(double width) {
    setScaleX(scaleFor(width, localBounds().width, _scale.x));
}

void DisplayObject::setHeight(double height) {
    setScaleY(scaleFor(height, localBounds().height, _scale.y));
}

void DisplayObject::setSize(double width, double height) {
    setWidth(width);
    setHeight(height);
}

void DisplayObject::setAlpha(double alpha) {
    // Written so that NaN ends up as 0 too.
    alpha = alpha > 0 ? std::min(alpha, 1.0) : 0;
    if (std::exchange(_alpha, alpha) != alpha) {
        requireParentRedraw();
    }
}

void DisplayObject::setVisible(bool visible) {
    // The parent is told directly, because requireParentRedraw() does nothing for an object that
    // has just been hidden.
    if (std::exchange(_visible, visible) != visible && _parent) {
        _parent->requireRedraw();
    }
}

void DisplayObject::setBlendMode(BlendMode blendMode) {
    if (std::exchange(_blendMode, blendMode) != blendMode) {
        requireParentRedraw();
    }
}

Filter DisplayObject::filter() const {
    return _filterPainter ? _filterPainter->filter() : Filter{};
}

void DisplayObject::setFilter(const Filter& filter) {
    // An equal filter keeps its painter, and with it the pictures already drawn.
    if (filter != this->filter()) {
        _filterPainter = filter == Filter{} ? nullptr : std::make_unique<FilterPainter>(filter);
        requireParentRedraw();
    }
}

Owned<DisplayObject> DisplayObject::detach() {
    return _parent ? _parent->release(*this) : nullptr;
}

const Matrix& DisplayObject::transform() const {
    if (std::exchange(_transformIsStale, false)) {
        // Without rotation and skew the sines and cosines are not needed.
        _transform = {_scale.x, 0, 0, _scale.y, 0, 0};
        if (_rotation != 0 || _skewX != 0) {
            _transform = {_scale.x * std::cos(_rotation), _scale.x * std::sin(_rotation),
                          -_scale.y * std::sin(_rotation + _skewX), _scale.y * std::cos(_rotation + _skewX)};
        }
        // The offset is still zero here, so this finds where scale and rotation alone take the
        // pivot, and shifts that to the position. A pivot of (10, 0) at scale 2 and position (100,
        // 50) gives the offset (80, 50).
        const Point origin = _position - _transform.transform(_pivot);
        _transform.tx = origin.x;
        _transform.ty = origin.y;
    }
    return _transform;
}

Matrix DisplayObject::globalTransform() const {
    Matrix matrix = transform();
    for (const DisplayObject* ancestor = _parent; ancestor; ancestor = ancestor->_parent) {
        matrix = matrix.then(ancestor->transform());
    }
    return matrix;
}

Rectangle DisplayObject::boundsIn(const DisplayObject& space) const {
    Matrix matrix;
    // When space is an ancestor, the climb ends there. Otherwise it runs past the top of the tree,
    // and the inverse of the other object's global matrix leads back down, which is right only if
    // both share that top.
    for (const DisplayObject* link = this; link != &space; link = link->_parent) {
        if (!link) {
            return matrix.then(space.globalTransform().inverted()).transformBounds(localBounds());
        }
        matrix = matrix.then(link->transform());
    }
    return matrix.transformBounds(localBounds());
}

DisplayObject* DisplayObject::hitTest(Point point) {
    return _visible && _touchable && localBounds().contains(point) ? this : nullptr;
}

void DisplayObject::requireRedraw() {
    // A hidden object still counts its own change, but passes nothing on, as its ancestors do not
    // show it. Showing it again raises the parent's revision.
    for (DisplayObject* link = this; link; link = link->_visible ? link->_parent : nullptr) {
        ++link->_revision;
    }
}

void DisplayObject::requireParentRedraw() {
    if (_parent && _visible) {
        _parent->requireRedraw();
    }
}

void DisplayObject::drawOn(Renderer& renderer) {
    // Skipping a scale of 0 also matters to FilterPainter, which divides by the scale.
    if (!_visible || _alpha == 0 || _scale.x == 0 || _scale.y == 0) {
        return;
    }
    RenderState& state = renderer.state;
    const RenderState outer = state;
    state.matrix = transform().then(outer.matrix);
    state.alpha *= _alpha;
    if (_blendMode != BlendMode::INHERIT) {
        state.blendMode = _blendMode;
    }
    if (_filterPainter) {
        _filterPainter->draw(renderer, *this);
    } else {
        render(renderer);
    }
    state = outer;
}

void DisplayObject::onDispose() {
    // Holds the object until the end of this method, since its parent no longer owns it while the
    // hook and the children's disposal run.
    const Owned<DisplayObject> self = detach();
    RunLoop::guarded([this] { destroy(); });
    disposeChildren();
}

EventDispatcher* DisplayObject::eventParent() const {
    return _parent;
}

// Each hook and signal below may change the tree in any way, so nothing is taken for granted after one.

void DisplayObject::joinStage(Stage& stage) {
    _stage = &stage;
    RunLoop::guarded([this] { addedToStage(); });
    updateChildrenStage();
    // The hook may have taken the object off this stage, or moved it to another, and then this
    // stage has nothing to announce.
    if (_stage == &stage) {
        RunLoop::guarded([&] { stage.objectAddedSignal.dispatch(*this); });
    }
}

void DisplayObject::leaveStage() {
    // Cleared first, so that stage() is null for all who are told, and a second call does nothing.
    if (Stage* const stage = std::exchange(_stage, nullptr)) {
        RunLoop::guarded([&] { stage->objectRemovedSignal.dispatch(*this); });
        RunLoop::guarded([this] { removedFromStage(); });
        updateChildrenStage();
    }
}

} // namespace qm
