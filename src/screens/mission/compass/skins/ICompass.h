#pragma once

namespace qm {

/// Something that shows the way.
class ICompass {
public:
    /// Seconds.
    static constexpr double TURN_DURATION = 0.3;

    virtual ~ICompass() = default;

    /// Turns the pointer along the shorter arc. The angle is in radians, clockwise from straight up; NaN counts as 0.
    virtual void setArrowRotation(double angle, double duration = TURN_DURATION) = 0;
};

} // namespace qm
