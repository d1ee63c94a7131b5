#pragma once

#include "engine/display/Texture.h"
#include "engine/ui/controls/LayoutGroup.h"

#include <array>

namespace qm {

class Image;
class Label;
class ProgressBar;
class StatisticsBar_progressBar_track_colorSkin;

/// One row of the results: the icon of a group of collectibles, the share of them that was picked up, as a number and
/// as a bar with a mark at each quarter, and the bonus that this share earns.
class StatisticsBar final : public LayoutGroup {
public:
    explicit StatisticsBar(const Texture& iconTexture);

    int percent() const { return _percent; }
    /// From 0 to 100; a fraction is cut off. The bonus rises with it, and never falls again.
    void setPercent(double percent);
    /// Tints the bar's fill.
    Color color() const;
    void setColor(Color color);

    /// The bonus reached so far.
    int score() const { return _score; }
    void setScore(int score);
    const Label& scoreLabel() const { return *_scoreLabel; }

private:
    void arranged() override;

    int _percent = 0;
    int _score = 0;
    Label* _percentLabel;
    ProgressBar* _progressBar;
    StatisticsBar_progressBar_track_colorSkin* _fill;
    Label* _scoreLabel;
    std::array<Image*, 3> _marks;
};

} // namespace qm
