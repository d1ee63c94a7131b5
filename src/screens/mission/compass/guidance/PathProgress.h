#pragma once

#include "base/graphics/Color.h"

#include <string_view>

namespace qm {

/// What the compass says while no more than `tile` points of the route are left.
struct PathProgressMessage {
    int tile;
    /// In English.
    std::string_view message;
    Color color;
    /// How often the phone vibrates when the player gets this near.
    unsigned vibrationsCount;
};

/// Plays "warmer, colder" with the length of the route that is left.
class PathProgress {
public:
    /// For so many milliseconds the player is only told to set off, however short the way.
    static constexpr double FIRST_MESSAGE_TIME = 10000;

    /// Answers what to say, `elapsed` milliseconds after the compass appeared. The answer asks for vibrations only when
    /// the player has just come nearer.
    PathProgressMessage update(int pointsLeft, double elapsed);

private:
    int _previousIndex = 0;
};

} // namespace qm
