#pragma once

namespace qm {

class RunnerGamePatternVO;
class RunnerGameVO;

/// Chooses the patterns of one game: the first, then those of the bag with one rare pattern among them, and once the
/// game is complete the last one, over and over. The bag stands in for any that the level lacks.
class PatternPicker {
public:
    explicit PatternPicker(RunnerGameVO& level) : _level(level) {}

    /// While the window is open, the rare pattern may follow any other. If it has not come when the window closes, it
    /// comes next.
    bool rarePatternTime() const { return _rarePatternTime; }
    void setRarePatternTime(bool open);

    const RunnerGamePatternVO& next(bool gameComplete);

private:
    RunnerGameVO& _level;
    int _patternsCount = 0;
    int _rarePatternsCount = 0;
    bool _rarePatternTime = false;
    bool _nextPatternShouldBeRare = false;
};

} // namespace qm
