#pragma once

#include "base/lifetime/Lifetime.h"

#include <utility>

namespace qm {

/// A listener, timer, tween or load that is under way. It ends with its owner, so a subscription is only worth keeping
/// in order to end it earlier; dropping one changes nothing. Copies stand for the same thing.
class Subscription {
public:
    /// Stands for nothing: never active, and harmless to cancel.
    Subscription() = default;
    explicit Subscription(Lifetime owner) : _owner(std::make_shared<Lifetime>(std::move(owner))) {}

    /// False once it has been cancelled, has run its course or has lost its owner.
    bool active() const { return _owner && _owner->alive(); }

    void cancel() const {
        if (_owner) {
            *_owner = {};
        }
    }

private:
    std::shared_ptr<Lifetime> _owner;
};

} // namespace qm
