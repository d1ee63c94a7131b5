#pragma once

#include <memory>

namespace qm {

/// Tells whether an `Owner` is still there. It is cheap to copy and may outlive the owner.
class Lifetime {
public:
    /// A lifetime that has already ended.
    Lifetime() = default;

    bool alive() const {
        for (const State* state = _state.get(); state && !state->ended; state = state->parent.get()) {
            if (!state->parent) {
                return true;
            }
        }
        return false;
    }

private:
    friend class Owner;

    struct State {
        bool ended = false;
        std::shared_ptr<const State> parent;
    };

    std::shared_ptr<State> _state;
};

} // namespace qm
