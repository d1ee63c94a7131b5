#pragma once

#include "engine/physics/Body.h"

#include <box2d/box2d.h>

#include <algorithm>

/// Between our terms and Box2D's. Only the sources of this folder include it.
namespace qm::Box2DBridge {

/// Box2D is tuned for things that measure from a tenth of a metre to ten.
constexpr double UNITS_PER_METRE = 100;

/// Every number reaches Box2D through here, since its assertions end the program on one that is not finite.
inline float toFloat(double value) {
    constexpr double LIMIT = 1e7;
    return std::isnan(value) ? 0 : static_cast<float>(std::clamp(value, -LIMIT, LIMIT));
}

inline b2Vec2 toMetres(Point point) {
    return {toFloat(point.x / UNITS_PER_METRE), toFloat(point.y / UNITS_PER_METRE)};
}

inline Point toUnits(b2Vec2 vector) {
    return Point{vector.x, vector.y} * UNITS_PER_METRE;
}

inline Body& bodyOf(b2Fixture& fixture) {
    return *reinterpret_cast<Body*>(fixture.GetBody()->GetUserData().pointer);
}

inline const BodyShape& shapeOf(b2Fixture& fixture) {
    return *reinterpret_cast<const BodyShape*>(fixture.GetUserData().pointer);
}

} // namespace qm::Box2DBridge
