#pragma once

#include "engine/ui/controls/LayoutGroup.h"
#include "widgets/labels/HelsinkiLabel.h"

namespace qm {

class GameProgress;
class GameStatisticsVO;

/// What is written over the world during a game: the score, the record, the music's progress and a prompt. It fills the
/// screen and takes no touches.
class PlayDisplay final : public LayoutGroup {
public:
    /// What the results go on with.
    struct Scores {
        /// All points that `addPoints` was given.
        int counted;
        Owned<HelsinkiLabel> scoreLabel;
        Owned<HelsinkiLabel> recordLabel;
    };

    /// Shows nothing but the invitation to start.
    PlayDisplay();

    /// Null hides the record.
    void setTopGame(const GameStatisticsVO* topGame);

    /// The score, the record and the progress slide in, and the invitation out.
    void showRunning();
    void setProgress(double progress);
    /// The shown score runs after the counted one at a steady pace.
    void addPoints(int points);
    /// The progress gives way to the call to catch the star.
    void showStarPrompt();
    /// Ends the display's part: the prompt leaves, and the labels change hands.
    Scores handOver();

private:
    HelsinkiLabel& addPrompt(const std::string& text);
    void dropFromTop(Control& label, double top);
    void raiseFromBottom(Control& control, const Placement& rest);
    void sinkAway(Control* control);
    /// The y at which nothing of the control shows.
    double belowScreen(const Control& control) const;

    int visibleScore() const { return _visibleScore; }
    void setVisibleScore(double score);

    int _score = 0;
    int _visibleScore = 0;
    Subscription _countUp;
    Weak<HelsinkiLabel> _scoreLabel;
    Weak<HelsinkiLabel> _recordLabel;
    Weak<HelsinkiLabel> _infoLabel;
    Weak<GameProgress> _progress;
};

} // namespace qm
