#pragma once

namespace qm {

/// A view that takes its own leave when its item is picked up.
class IWithDestroyEffect {
public:
    virtual ~IWithDestroyEffect() = default;

    /// The view goes back to its pool when the effect is over, which may be at once.
    virtual void playDestroyEffect() = 0;
};

} // namespace qm
