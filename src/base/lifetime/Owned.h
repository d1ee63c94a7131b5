#pragma once

#include "base/lifetime/Owner.h"

#include <memory>

namespace qm {

/// Disposes an object at once and leaves its memory to the run loop, which frees it at the end of the frame.
struct Retire {
    void operator()(Owner* object) const;
};

/// Sole ownership of an object that may be dropped while one of its own handlers is running: a screen popped by its
/// own button, a command that completes inside its `execute()`.
template <class T>
using Owned = std::unique_ptr<T, Retire>;

template <class T, class... Arguments>
Owned<T> makeOwned(Arguments&&... arguments) {
    return Owned<T>(std::make_unique<T>(std::forward<Arguments>(arguments)...).release());
}

} // namespace qm
