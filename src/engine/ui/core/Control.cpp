/*
 * Collects raised flags and works them off in passes, each of which draws and, for a size or
 * layout flag, arranges. invalidate() queues a control that is on a stage; off the stage the flags
 * wait for addedToStage() or a direct validate(). Flags raised during a pass go to a second list
 * and bring on the next pass. A change that may alter the size also climbs to the parent, unless
 * the parent is arranging at that moment.
 */
#include "engine/ui/core/Control.h"

#include "engine/display/Stage.h"
#include "engine/ui/core/ScopedFlag.h"
#include "engine/ui/core/StageUi.h"

#include <algorithm>

namespace qm {
namespace {

/// Stands for every flag.
constexpr std::string_view ALL_FLAGS = "*";
/// A control that keeps invalidating itself goes on later rather than hang the app.
constexpr int MOST_PASSES = 8;

bool has(const std::vector<std::string_view>& flags, std::string_view flag) {
    return std::find(flags.begin(), flags.end(), flag) != flags.end();
}

} // namespace

void Control::invalidate(std::string_view flag) {
    if (!has(_raisedFlags, flag)) {
        _raisedFlags.push_back(flag);
    }
    // During validation the loop in validate() picks the flag up, so the queue is not needed.
    if (!_validating) {
        enqueue();
    }
    const PartialExtent fixed = sizeLimits().fixed;
    // When both sides are fixed, new content cannot change the size, and the parent need not lay
    // out again.
    if (flag == SIZE_FLAG || (flag == LAYOUT_FLAG && !(fixed.width && fixed.height))) {
        invalidateParentLayout();
    }
}

void Control::validate() {
    if (_validating || disposed()) {
        return;
    }
    initializeOnce();
    const ScopedFlag validating(_validating);
    _queued = false;
    for (int pass = 0; pass < MOST_PASSES && !_raisedFlags.empty() && !disposed(); ++pass) {
        runPass();
    }
    if (!_raisedFlags.empty()) {
        enqueue();
    }
}

void Control::setMinSize(Extent size) {
    change(_ownLimits.minimum, size, SIZE_FLAG);
}

void Control::setMaxSize(Extent size) {
    change(_ownLimits.maximum, size, SIZE_FLAG);
}

void Control::imposeSize(PartialExtent size) {
    change(_imposedSize, size, SIZE_FLAG);
}

void Control::setLayoutData(const Placement& layoutData) {
    if (std::exchange(_layoutData, layoutData) != layoutData) {
        invalidateParentLayout();
    }
}

void Control::setIncludeInLayout(bool include) {
    if (std::exchange(_includeInLayout, include) != include) {
        invalidateParentLayout();
    }
}

bool Control::isInvalid(std::string_view flag) const {
    return has(_passFlags, ALL_FLAGS) || has(_passFlags, flag);
}

void Control::addedToStage() {
    // A control that left a stage while queued may still have this set, and enqueue() would then
    // never add it again.
    _queued = false;
    initializeOnce();
    if (!_raisedFlags.empty()) {
        enqueue();
    }
}

SizeLimits Control::sizeLimits() const {
    SizeLimits limits = _ownLimits;
    for (const Axis axis : {Axis::X, Axis::Y}) {
        if (_imposedSize[axis]) {
            // The control's own length is dropped first, so that the imposed one is what gets
            // bounded: with a maximum of 100 an imposed 150 becomes 100.
            limits.fixed[axis].reset();
            limits.fixed[axis] = limits.resolve(axis, *_imposedSize[axis]);
        }
    }
    return limits;
}

void Control::setLength(Axis axis, double length) {
    const double factor = std::abs(axis == Axis::X ? scaleX() : scaleY());
    // The length is stored unscaled: a width of 100 at scale 2 is kept as 50, which width()
    // doubles again. At scale 0 it is kept undivided.
    change(_ownLimits.fixed[axis], std::optional(length > 0 ? length / (factor > 0 ? factor : 1) : 0), SIZE_FLAG);
}

void Control::initializeOnce() {
    if (!std::exchange(_initialized, true)) {
        invalidate(ALL_FLAGS);
        initialize();
    }
}

void Control::runPass() {
    // The two lists trade their memory, so that a control that changes in every frame allocates nothing.
    _passFlags.swap(_raisedFlags);
    _raisedFlags.clear();
    draw();
    if ((isInvalid(SIZE_FLAG) || isInvalid(LAYOUT_FLAG)) && !disposed()) {
        const Extent before = actualSize();
        {
            const ScopedFlag arranging(_arranging);
            _contentSize = arrange(sizeLimits());
        }
        // The new size gets a pass of its own, in which draw() sees SIZE_FLAG; once a pass leaves
        // the size alone, this raises nothing more.
        if (actualSize() != before) {
            invalidate(SIZE_FLAG);
        }
        if (!disposed()) {
            arranged();
        }
    }
    _passFlags.clear();
}

void Control::enqueue() {
    if (stage() && !stage()->disposed() && !std::exchange(_queued, true)) {
        StageUi::of(*stage()).validationQueue().add(*this);
    }
}

void Control::invalidateParentLayout() {
    // A parent that is laying out validates its children itself, and sees what comes of it.
    if (auto* holder = dynamic_cast<Control*>(parent()); holder && !holder->_arranging) {
        holder->invalidate(LAYOUT_FLAG);
    }
}

} // namespace qm
