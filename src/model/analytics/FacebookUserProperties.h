#pragma once

#include "base/value/Value.h"

#include <array>

namespace qm {

/// How often the player has done each thing since the app was launched. Never stored.
class FacebookUserProperties {
public:
    enum Counter {
        MISSIONS_STARTED,
        ITEMS_COLLECTED,
        MISSIONS_COMPLETE,
        ALL_MISSIONS_COMPLETE,
        PRIZES_USED,
        RUNNER_GAMES_STARTED,
        RUNNER_GAMES_COMPLETE,
        RUNNER_GAMES_SHARED_ON_FACEBOOK,
        COUNTER_COUNT,
    };

    int count(Counter counter) const { return _counts[counter]; }
    void raise(Counter counter) { ++_counts[counter]; }

    /// Every counter, under the name by which the analytics know it.
    Value toObject() const;

private:
    std::array<int, COUNTER_COUNT> _counts{};
};

} // namespace qm
