/*
 * Walks a simulated person about the park and reports where they are and how they hold the phone.
 * Each frame's stride turns them and moves them on, then sends heading and motion readings
 * straight away. Location fixes run on their own timer and report the position reached by then.
 */
#include "hosts/desktop/phone/SimulatedVisitor.h"

#include "base/loop/FramePacer.h"
#include "base/loop/RunLoop.h"
#include "base/utils/NumberUtils.h"
#include "hosts/common/Orientations.h"
#include "hosts/desktop/phone/PackagedPark.h"

namespace qm {

namespace {

// Metres a second.
constexpr double WALKING_SPEED = 1.6;
constexpr double RUNNING_SPEED = 6;
constexpr double TURNING_DEGREES_PER_SECOND = 100;
constexpr double STEEPEST_LOOK = 89;
constexpr double ACCURACY_METRES = 4;

} // namespace

void SimulatedVisitor::requestPermission() {
    RunLoop::current().post(*this, [this] { permissionChanged.dispatch(); });
}

void SimulatedVisitor::start(double interval) {
    stop();
    // `_fixes` holds first the posted start and then the timer, so `stop` can cancel whichever is
    // pending. The first fix goes out with the timer's start, not an interval later.
    _fixes = RunLoop::current().post(*this, [this, interval] {
        _fixes = RunLoop::current().every(*this, interval, [this] { sendFix(); });
        sendFix();
    });
}

void SimulatedVisitor::advance(Stride stride) {
    // Turning comes first, so that the step and both readings use the new direction.
    look(stride.clockwise * TURNING_DEGREES_PER_SECOND * FRAME_SECONDS, 0);
    // Negative when walking backwards, which makes `walked` go against the yaw; `sendFix` reports
    // its absolute value.
    _speed = stride.forward * (stride.running ? RUNNING_SPEED : WALKING_SPEED);
    _position = walked(_position, _yaw, _speed * FRAME_SECONDS);
    heading.send({_yaw, GOOD_HEADING_ACCURACY});
    motion.send(Orientations::looking(_yaw, _pitch));
}

void SimulatedVisitor::look(double clockwise, double upward) {
    _yaw = NumberUtils::circulateValue(_yaw + clockwise);
    _pitch = std::clamp(_pitch + upward, -STEEPEST_LOOK, STEEPEST_LOOK);
}

void SimulatedVisitor::toggleLocation() {
    _muted = !_muted;
    mutedChanged.dispatch();
}

void SimulatedVisitor::sendFix() {
    // Muting leaves the timer and the walking alone, so fixes resume from the place reached
    // meanwhile.
    if (!_muted) {
        updated.dispatch({.latitude = _position.latitude,
                          .longitude = _position.longitude,
                          .horizontalAccuracy = ACCURACY_METRES,
                          .verticalAccuracy = ACCURACY_METRES,
                          .speed = std::abs(_speed),
                          .heading = _yaw,
                          .timestamp = RunLoop::current().timestamp()});
    }
}

} // namespace qm
