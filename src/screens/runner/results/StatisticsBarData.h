#pragma once

#include "model/runner/statistics/GameStatisticsVO.h"

namespace qm {

class StatisticsBar;

/// A bar of the results, and the values that it is to reach.
struct StatisticsBarData {
    StatisticsBarData(int percent, StatisticsBar& bar)
        : bar(bar), percent(percent), bonusScore(GameStatisticsVO::percentCollectedToBonusScore(percent)) {}

    StatisticsBar& bar;
    int percent;
    int bonusScore;
};

} // namespace qm
