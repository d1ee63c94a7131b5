#pragma once

namespace qm {

/// How a tween spreads its change over its time.
enum class Transition {
    LINEAR,
    EASE_IN,
    EASE_OUT,
    EASE_IN_BACK,  ///< Backs off a little before it sets out.
    EASE_OUT_BACK, ///< Overshoots a little before it settles.
};

/// The share of the change that is done at a share of the time.
double ease(Transition transition, double ratio);

} // namespace qm
