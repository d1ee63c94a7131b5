/*
 * Moves a position evenly over time: glideTo() sets the course, and advance() must then be fed the
 * seconds that pass.
 */
#include "screens/mission/compass/guidance/PositionGlide.h"

namespace qm {

void PositionGlide::glideTo(Point target, double seconds) {
    // A new glide starts wherever the last one had got to. Without an earlier position it starts
    // on the target, so advance() has nothing to do.
    _position = _origin = _position.value_or(target);
    _target = target;
    _duration = seconds;
    _elapsed = 0;
}

bool PositionGlide::advance(double seconds) {
    if (!_position || _position == _target) {
        return false;
    }
    _elapsed += seconds;
    // A duration of 0 leads straight to the target, without the division.
    _position = _elapsed < _duration ? _origin + (_target - _origin) * (_elapsed / _duration) : _target;
    return true;
}

} // namespace qm
