#pragma once

#include "model/missions/MissionId.h"
#include "model/runner/level/BackgroundVO.h"
#include "model/runner/level/RunnerGamePatternVO.h"

namespace qm {

/// The runner level of one theme. Only its bag of patterns changes, and that runs on from one game to its replay.
class RunnerGameVO {
public:
    RunnerGameVO() = default;
    /// Games and their statistics know an item by its address.
    RunnerGameVO(const RunnerGameVO&) = delete;
    RunnerGameVO& operator=(const RunnerGameVO&) = delete;

    /// Reads a level file. Throws `std::runtime_error`, with the reason, for a level that cannot be played.
    void fromObject(const Value& value);

    /// Draws from the bag: every normal pattern comes once, in random order, before any comes again.
    const RunnerGamePatternVO& getNextPattern();
    /// Any of the rare patterns; null when the level has none.
    const RunnerGamePatternVO* getRarePattern() const;

    MissionId missionId = MissionId::UNDEFINED;
    std::optional<RunnerGamePatternVO> firstPattern;
    std::optional<RunnerGamePatternVO> lastPattern;
    BackgroundVO background;

private:
    std::vector<RunnerGamePatternVO> _patterns;
    std::vector<RunnerGamePatternVO> _rarePatterns;
    std::vector<const RunnerGamePatternVO*> _bag;
};

} // namespace qm
