#pragma once

#include "base/math/Numbers.h"
#include "base/value/ValueObject.h"

namespace qm {

/// How an item floats on a sphere around the player while it waits to be caught.
class ItemAnimationSettingsVO final : public ValueObject {
public:
    ItemAnimationSettingsVO();
    explicit ItemAnimationSettingsVO(const Value& source);

    /// Where it starts, in radians. NaN leaves that to chance.
    double lon = NOT_A_NUMBER;
    double lat = NOT_A_NUMBER;
    /// In scene units.
    double sphereRadius = 1200;
    /// Its turn about itself, in degrees a frame.
    double rotationSpeed = NOT_A_NUMBER;
    /// It pulses between full size and a scale drawn from the bounds below; each way takes a time
    /// drawn from these, in seconds.
    double scaleAnimationDurationMin = NOT_A_NUMBER;
    double scaleAnimationDurationMax = NOT_A_NUMBER;
    double scaleMin = NOT_A_NUMBER;
    double scaleMax = NOT_A_NUMBER;
    /// Its way round the sphere, in degrees a frame.
    double speedLon = NOT_A_NUMBER;
    double speedLat = NOT_A_NUMBER;
};

} // namespace qm
