#include "engine/ui/scrolling/ScrollAxis.h"

#include "base/math/Numbers.h"

#include <algorithm>
#include <cmath>

namespace qm {
namespace {

constexpr double VELOCITY_WINDOW = 0.1;  // seconds of finger history that make a fling
constexpr double MAXIMUM_SPEED = 3500;   // points per second
constexpr double FLICK_SPEED = 250;      // from here on a short swipe still turns the page
constexpr double FRICTION = 2;           // per second: a glide covers speed / FRICTION points
constexpr double PAGE_FLING_TIME = 0.12; // seconds at release speed that choose the page to land on
constexpr double EDGE_GIVE = 0.55;       // share of the finger's travel that content follows just past an end
constexpr double SNAP_STIFFNESS = 16;
constexpr double SETTLING_PERIODS = 8; // a spring arrives after this many times 1 / stiffness
constexpr double REST_DISTANCE = 0.4;
constexpr double REST_SPEED = 12;

} // namespace

void ScrollAxis::setRange(const Range& range) {
    if (range == _range) {
        return;
    }
    const bool keepsPage = _range.pageLength > 0 && range.pageLength > 0;
    const double stretch = keepsPage ? range.pageLength / _range.pageLength : 1;
    _range = range;
    _target = clamped(_target * stretch);
    if (isAtRest()) {
        _position = clamped(_position * stretch);
    }
}

void ScrollAxis::scrollTo(double position, double duration) {
    if (duration > 0) {
        springTo(clamped(position), SETTLING_PERIODS / duration);
    } else {
        restAt(clamped(position));
    }
}

void ScrollAxis::grab(double finger) {
    // Content caught on its way to a page counts from that page, so that quick swipes add up.
    _grabbedPage = pageAt(_motion == Motion::SPRINGING ? _target : _position);
    _motion = Motion::HELD;
    _velocity = 0;
    _grabOrigin = unresisted(_position) + finger;
    _heldTime = 0;
    _samples = {{0, finger}};
}

void ScrollAxis::drag(double finger) {
    if (_motion != Motion::HELD) {
        return;
    }
    _position = resisted(_grabOrigin - finger);
    _samples.push_back({_heldTime, finger});
    while (_samples.size() > 2 && _samples.front().time < _heldTime - VELOCITY_WINDOW) {
        _samples.pop_front();
    }
}

void ScrollAxis::release() {
    if (_motion != Motion::HELD) {
        return;
    }
    _velocity = std::clamp(-fingerVelocity(), -MAXIMUM_SPEED, MAXIMUM_SPEED);
    if (_position != clamped(_position)) {
        _velocity = 0;
        springTo(clamped(_position), SNAP_STIFFNESS);
    } else if (_range.pageLength > 0) {
        springTo(clamped(pageAfterFling() * _range.pageLength), SNAP_STIFFNESS);
        // Any faster and the spring would swing past the page.
        const double limit = SNAP_STIFFNESS * std::abs(_target - _position);
        _velocity = std::clamp(_velocity, -limit, limit);
    } else {
        _motion = Motion::GLIDING;
    }
}

void ScrollAxis::advanceTime(double seconds) {
    if (_motion == Motion::HELD) {
        _heldTime += seconds;
    } else if (_motion == Motion::GLIDING) {
        glide(seconds);
    } else if (_motion == Motion::SPRINGING) {
        spring(seconds);
    }
}

int ScrollAxis::pageAt(double position) const {
    return _range.pageLength > 0 ? toInt32(roundHalfUp(clamped(position) / _range.pageLength)) : 0;
}

double ScrollAxis::clamped(double position) const {
    return std::clamp(position, _range.minimum, std::max(_range.minimum, _range.maximum));
}

double ScrollAxis::resisted(double pulledTo) const {
    const double end = clamped(pulledTo);
    const double pull = EDGE_GIVE * (pulledTo - end);
    return _range.viewLength > 0 ? end + pull / (1 + std::abs(pull) / _range.viewLength) : end;
}

double ScrollAxis::unresisted(double position) const {
    const double end = clamped(position);
    const double excess = position - end;
    if (std::abs(excess) >= _range.viewLength) {
        return position;
    }
    return end + excess / (1 - std::abs(excess) / _range.viewLength) / EDGE_GIVE;
}

double ScrollAxis::fingerVelocity() const {
    const Sample& first = _samples.front();
    const Sample& last = _samples.back();
    const bool paused = _heldTime - last.time > VELOCITY_WINDOW;
    return paused || last.time <= first.time ? 0 : (last.finger - first.finger) / (last.time - first.time);
}

int ScrollAxis::pageAfterFling() const {
    if (std::abs(_velocity) < FLICK_SPEED) {
        return page();
    }
    const double pages = _position / _range.pageLength;
    const int next = toInt32(_velocity > 0 ? std::floor(pages) + 1 : std::ceil(pages) - 1);
    if (!_range.skipsPages) {
        return std::clamp(next, _grabbedPage - 1, _grabbedPage + 1);
    }
    const int reached = pageAt(_position + _velocity * PAGE_FLING_TIME);
    return _velocity > 0 ? std::max(next, reached) : std::min(next, reached);
}

void ScrollAxis::springTo(double target, double stiffness) {
    _motion = Motion::SPRINGING;
    _target = target;
    _stiffness = stiffness;
}

void ScrollAxis::glide(double seconds) {
    const double kept = std::exp(-FRICTION * seconds);
    _position += _velocity * (1 - kept) / FRICTION;
    _velocity *= kept;
    if (_position != clamped(_position)) {
        springTo(clamped(_position), SNAP_STIFFNESS);
    } else if (std::abs(_velocity) < REST_SPEED) {
        restAt(_position);
    }
}

void ScrollAxis::spring(double seconds) {
    // The exact solution for a critically damped spring, so the frame length does not matter.
    const double offset = _position - _target;
    const double drift = _velocity + _stiffness * offset;
    const double decay = std::exp(-_stiffness * seconds);
    _position = _target + (offset + drift * seconds) * decay;
    _velocity = (_velocity - _stiffness * drift * seconds) * decay;
    if (std::abs(_position - _target) < REST_DISTANCE && std::abs(_velocity) < REST_SPEED) {
        restAt(_target);
    }
}

void ScrollAxis::restAt(double position) {
    _motion = Motion::RESTING;
    _position = position;
    _velocity = 0;
}

} // namespace qm
