#pragma once

#include <cstdint>

namespace qm {

/// Which shapes meet. Two do when the group of each shares a bit with the mask of the other.
struct InteractionFilter {
    static constexpr std::int32_t EVERY_GROUP = -1;

    std::int32_t collisionGroup = 1;
    std::int32_t collisionMask = EVERY_GROUP;
    std::int32_t sensorGroup = 1;
    std::int32_t sensorMask = EVERY_GROUP;

    friend bool operator==(const InteractionFilter&, const InteractionFilter&) = default;
};

/// What a shape's surface is like.
struct ShapeMaterial {
    /// A contact bounces by the mean of both, so negative infinity rules out any bounce.
    double elasticity = 0;
    /// A contact brakes by the geometric mean of both, so 0 rules out any braking.
    double friction = 1;
};

/// A solid part of a body, measured from the body's origin: a `Circle` or a `Polygon`. Set it up before attaching it.
///
/// Two shapes sense each other when one of them at least is a sensor and their sensor groups meet. Those that do pass
/// through each other; all others collide when their collision groups meet. A sensor can thus still land on a floor.
struct BodyShape {
    virtual ~BodyShape() = default;

    bool senses(const BodyShape& other) const {
        return (sensor || other.sensor) && (filter.sensorGroup & other.filter.sensorMask) != 0 &&
               (other.filter.sensorGroup & filter.sensorMask) != 0;
    }

    bool collidesWith(const BodyShape& other) const {
        return !senses(other) && (filter.collisionGroup & other.filter.collisionMask) != 0 &&
               (other.filter.collisionGroup & filter.collisionMask) != 0;
    }

    bool sensor = false;
    InteractionFilter filter;
    ShapeMaterial material;

protected:
    BodyShape() = default;
    BodyShape(const BodyShape&) = default;
    BodyShape& operator=(const BodyShape&) = default;
};

} // namespace qm
