#pragma once

#include "engine/ui/controls/LayoutGroup.h"
#include "screens/runner/results/StatisticsBarData.h"

namespace qm {

class Label;
class SheriffStar;

/// Adds a game's score up in front of the player. The caught star flies to the middle of the screen and the counted
/// score is thrown into it; then each bar grows and throws its bonus after it. It fills the screen and takes no
/// touches.
class ScoreTally final : public LayoutGroup {
public:
    /// `scoreLabel` shows `countedScore`, and starts from where it is.
    ScoreTally(const GameStatisticsVO& game, int countedScore, Owned<Label> scoreLabel);

    /// Call it once the tally has its size. The caught star's bounds are in the tally's coordinates.
    void start(const Rectangle& caughtStar);
    /// Goes to the end at once, from any step.
    void fastForward();

    LayoutGroup& bars() const { return _bars; }
    const SheriffStar& star() const { return _star; }

    /// Sent once, when the star shows the whole score.
    Signal<> completeSignal;

private:
    Point starPlace() const;
    void throwIntoStar(Label& label, std::function<void()> landedHandler);
    void showScore(int score);

    void throwScore();
    void showBars();
    void growNextBar();
    void throwBonus(const StatisticsBarData& data);

    const int _finalScore;
    int _score;
    /// The score, and later each bonus, until it has landed.
    Weak<Label> _thrownLabel;
    LayoutGroup& _bars;
    SheriffStar& _star;
    std::vector<StatisticsBarData> _barData;
    std::size_t _nextBar = 0;
};

} // namespace qm
