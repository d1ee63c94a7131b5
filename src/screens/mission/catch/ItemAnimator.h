#pragma once

#include "engine/animation/Transition.h"

#include <array>

namespace qm {

class MeshNode;

/// Keeps an item moving in some way, from `start()` until `stop()`.
class ItemAnimator {
public:
    static constexpr std::array TRANSITIONS{Transition::LINEAR, Transition::EASE_IN, Transition::EASE_OUT,
                                            Transition::EASE_IN_BACK, Transition::EASE_OUT_BACK};
    /// Each of the above, played backwards.
    static constexpr std::array OPPOSITE_TRANSITIONS{Transition::LINEAR, Transition::EASE_OUT, Transition::EASE_IN,
                                                     Transition::EASE_OUT_BACK, Transition::EASE_IN_BACK};

    virtual ~ItemAnimator() = default;

    virtual void start(MeshNode& item) = 0;
    virtual void stop() = 0;
};

} // namespace qm
