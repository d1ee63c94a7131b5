/*
 * Decides which pattern follows, testing in turn for the last, the first, a due rare one and the
 * ordinary bag. A flag set in one call, or when the window closes, takes effect in the next.
 */
#include "screens/runner/world/PatternPicker.h"

#include "base/loop/RunLoop.h"
#include "model/runner/level/RunnerGameVO.h"

namespace qm {

namespace {

constexpr int RARE_PATTERNS_PER_GAME = 1;
/// A roll above this makes the next pattern rare.
constexpr double RARE_ROLL = 0.7;

} // namespace

void PatternPicker::setRarePatternTime(bool open) {
    // Only the change from open to closed forces the rare pattern; the counter still blocks a
    // second.
    if (std::exchange(_rarePatternTime, open) && !open) {
        _nextPatternShouldBeRare = true;
    }
}

const RunnerGamePatternVO& PatternPicker::next(bool gameComplete) {
    const bool isFirst = _patternsCount++ == 0;
    if (gameComplete && _level.lastPattern) {
        return *_level.lastPattern;
    }
    if (isFirst && _level.firstPattern) {
        return *_level.firstPattern;
    }
    if (_rarePatternsCount < RARE_PATTERNS_PER_GAME && std::exchange(_nextPatternShouldBeRare, false)) {
        // Counted even if the level has none, so it is asked for once.
        ++_rarePatternsCount;
        if (const RunnerGamePatternVO* rare = _level.getRarePattern()) {
            return *rare;
        }
    }
    const RunnerGamePatternVO& pattern = _level.getNextPattern();
    if (_rarePatternTime && _rarePatternsCount < RARE_PATTERNS_PER_GAME) {
        _nextPatternShouldBeRare = RunLoop::current().random() > RARE_ROLL;
    }
    return pattern;
}

} // namespace qm
