/*
 * Keeps an owner's end in a shared state that outlives it.
 */
#include "base/lifetime/Owner.h"

namespace qm {

Owner::Owner() {
    _lifetime._state = std::make_shared<Lifetime::State>();
}

Owner::Owner(const Lifetime& whole) : Owner() {
    _lifetime._state->parent = whole._state;
    _lifetime._state->ended = !whole._state;
}

Owner::~Owner() {
    _lifetime._state->ended = true;
}

void Owner::dispose() {
    // The flag is set before `onDispose()`, so a nested `dispose()` does nothing.
    if (!std::exchange(_lifetime._state->ended, true)) {
        onDispose();
    }
}

} // namespace qm
