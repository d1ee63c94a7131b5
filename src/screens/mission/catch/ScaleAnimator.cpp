/*
 * Pulses an item by a chain of tweens, each of which starts the opposite one when it completes.
 * `stop()` breaks the chain by cancelling the current tween, and none may be left to complete once
 * the item is gone.
 */
#include "screens/mission/catch/ScaleAnimator.h"

#include "base/utils/NumberUtils.h"
#include "engine/animation/AnimationClock.h"
#include "engine/scene3d/MeshNode.h"
#include "services/Globals.h"

namespace qm {

void ScaleAnimator::start(MeshNode& item) {
    stop();
    // One index serves both ways: 1 shrinks with EASE_IN and grows with its mirror, EASE_OUT.
    _transitionIndex = NumberUtils::randRange(0, TRANSITIONS.size() - 1);
    // An item that never changes its size needs no new tween in every frame.
    if (_minScale != _maxScale || item.scale() != _maxScale) {
        animate(item, true);
    }
}

void ScaleAnimator::animate(MeshNode& item, bool shrinks) {
    _tween = Globals::animationClock()
                 .tween(item, _duration)
                 .scale(shrinks ? _minScale : _maxScale)
                 .transition((shrinks ? TRANSITIONS : OPPOSITE_TRANSITIONS)[_transitionIndex])
                 .onComplete([this, &item, shrinks] { animate(item, !shrinks); });
}

} // namespace qm
