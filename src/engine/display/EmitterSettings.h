#pragma once

#include "base/geometry/Point.h"

#include <array>
#include <string_view>

namespace qm {

/// How a gravity emitter makes its particles. Lengths are points, times are seconds and angles are radians.
struct EmitterSettings {
    /// A number that is drawn anew for each particle, at most `variance` away from `value`.
    struct Varied {
        double value = 0;
        double variance = 0;
    };
    /// Red, green, blue and alpha.
    using VariedColor = std::array<Varied, 4>;

    /// Reads a Particle Designer document. Throws if it is not one, or describes a radial emitter. Its source position,
    /// duration and texture are left to whoever uses it.
    static EmitterSettings parse(std::string_view xml);

    int maxParticles = 0;
    Point positionVariance;
    Point gravity;
    Varied lifespan;
    Varied speed;
    Varied angle;
    Varied radialAcceleration;
    Varied tangentialAcceleration;
    Varied startSize;
    Varied finishSize;
    Varied startRotation;
    Varied finishRotation;
    VariedColor startColor;
    VariedColor finishColor;
    bool additive = false;
};

} // namespace qm
