#pragma once

#include <limits>

namespace qm {

/// How a sound is to be played.
struct Playback {
    static constexpr int ENDLESS = std::numeric_limits<int>::max();

    /// Milliseconds into the sound. Every loop begins here.
    double startTime = 0;
    /// How many times it is played in all; once at least.
    int loops = 1;
    /// From 0 to 1.
    double volume = 1;
};

} // namespace qm
