#pragma once

#include "device/ILocationSensor.h"
#include "device/ISatelliteMap.h"
#include "hosts/common/RelayedSensor.h"

namespace qm {

/// Somebody who carries the simulated phone about, and is its location sensor, its compass and its motion sensor.
class SimulatedVisitor final : public ILocationSensor, public Owner {
public:
    /// What the keys say. Each direction is -1, 0 or 1.
    struct Stride {
        int forward = 0;
        int clockwise = 0;
        bool running = false;
    };

    explicit SimulatedVisitor(GeoPosition start) : _position(start) {}

    bool isSupported() const override { return true; }
    bool isMuted() const override { return _muted; }
    Permission permission() const override { return Permission::GRANTED; }
    void requestPermission() override;
    void start(double interval) override;
    void stop() override { _fixes.cancel(); }

    /// Moves on by one frame, and gives the compass and the motion sensor their readings.
    void advance(Stride stride);
    /// Turns to the right and looks up, by degrees.
    void look(double clockwise, double upward);
    /// Switches location off, or on again.
    void toggleLocation();

    RelayedHeadingSensor heading;
    RelayedMotionSensor motion;

private:
    void sendFix();

    GeoPosition _position;
    double _speed = 0;
    double _yaw = 0;
    double _pitch = 0;
    bool _muted = false;
    Subscription _fixes;
};

} // namespace qm
