/*
 * Maps a share of the time to a share of the change with cubic curves; each ease-out is its
 * ease-in run backwards.
 */
#include "engine/animation/Transition.h"

namespace qm {

namespace {

/// Makes the swing a tenth of the whole change.
constexpr double SWING = 1.70158;

} // namespace

double ease(Transition transition, double ratio) {
    switch (transition) {
    case Transition::LINEAR:
        break;
    case Transition::EASE_IN:
        return ratio * ratio * ratio;
    case Transition::EASE_OUT:
        return 1 - ease(Transition::EASE_IN, 1 - ratio);
    case Transition::EASE_IN_BACK:
        // Negative early on: at 0.5 it gives 0.25 * (1.35079 - 1.70158), about -0.088.
        return ratio * ratio * ((SWING + 1) * ratio - SWING);
    case Transition::EASE_OUT_BACK:
        return 1 - ease(Transition::EASE_IN_BACK, 1 - ratio);
    }
    return ratio;
}

} // namespace qm
