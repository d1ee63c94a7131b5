#pragma once

#include "model/runner/level/RunnerGameItemVO.h"

namespace qm {

/// A slice of level. The game strings patterns together for as long as the hero runs.
class RunnerGamePatternVO {
public:
    /// The names of the pattern that opens a game, and of the one that repeats after the music.
    static constexpr std::string_view FIRST = "firstPattern";
    static constexpr std::string_view LAST = "lastPattern";

    /// Throws `std::runtime_error` for a pattern that cannot be played.
    void fromObject(const Value& value);

    std::string name;
    /// How far on the next pattern begins.
    double width = 0;
    std::vector<RunnerGameItemVO> items;
};

} // namespace qm
