/*
 * Lays out an icon, a percentage, a progress bar and a bonus in one row, in the order in which
 * they are added. setPercent() drives the row: it updates the number and the bar, and raises the
 * bonus when the new share earns more. The marks are children of the progress bar and are placed
 * in arranged(), once its width is known.
 */
#include "screens/runner/results/StatisticsBar.h"

#include "base/math/Numbers.h"
#include "base/text/ToText.h"
#include "engine/ui/controls/ImageLoader.h"
#include "engine/ui/controls/ProgressBar.h"
#include "model/runner/statistics/GameStatisticsVO.h"
#include "screens/runner/results/StatisticsBar_progressBar_track_colorSkin.h"
#include "screens/runner/results/TrackImage.h"
#include "widgets/TextureName.h"
#include "widgets/labels/SubaccuzLabel.h"

namespace qm {

namespace {

constexpr double GAP = 5;
constexpr double ICON_SIZE = 40;
constexpr double TRACK_ALPHA = 0.9;

// The columns have fixed widths, so the bar between them keeps its length while the numbers gain
// digits.
struct Column {
    double fontSize;
    double width;
    double paddingTop;
};

constexpr Column PERCENT_COLUMN{13, 30, 5};
constexpr Column SCORE_COLUMN{21, 50, 0};

Label& addNumber(Sprite& row, const Column& column, const std::string& text) {
    auto& label = row.add<SubaccuzLabel>(column.fontSize, TextAlign::RIGHT);
    label.setDropShadowEnabled(false);
    label.setWidth(column.width);
    label.setPadding({.top = column.paddingTop});
    label.setText(text);
    return label;
}

} // namespace

StatisticsBar::StatisticsBar(const Texture& iconTexture) {
    setLayout(HorizontalLayout{.gap = GAP, .verticalAlign = VerticalAlign::MIDDLE});
    add<ImageLoader>(iconTexture).setSize(ICON_SIZE, ICON_SIZE);
    _percentLabel = &addNumber(*this, PERCENT_COLUMN, "0%");

    auto track = makeOwned<TrackImage>(TextureName::STATISTICS_BAR_TRACK_BACKGROUND, 8, 19);
    track->setAlpha(TRACK_ALPHA);
    auto fill = makeOwned<StatisticsBar_progressBar_track_colorSkin>();
    // The pointer is taken before the skin is moved into the progress bar, which owns it from then
    // on. Tinting goes through this pointer.
    _fill = fill.get();
    _progressBar = &place<ProgressBar>({.percentWidth = 100});
    _progressBar->setRange(0, 100);
    _progressBar->setBackgroundSkin(std::move(track));
    _progressBar->setFillSkin(std::move(fill));

    // The marks belong to the progress bar, out of the way of the row's layout.
    for (Image*& mark : _marks) {
        mark = &_progressBar->add<Image>(Assets::getTexture(TextureName::STATISTICS_BAR_SECTION_SEPARATOR));
        // The pivot is in the middle of the mark, so arranged() can put it right on the dividing
        // line.
        mark->alignPivot();
    }
    _scoreLabel = &addNumber(*this, SCORE_COLUMN, "0");
}

void StatisticsBar::setPercent(double percent) {
    _percent = toInt32(percent);
    _percentLabel->setText(toText(_percent) + "%");
    _progressBar->setValue(_percent);
    // Only a higher bonus is taken over. If the percentage goes down, its number and the bar
    // follow, but the bonus stays. Until a bonus is earned the label keeps its first text, "0",
    // without a plus sign.
    if (const int bonus = GameStatisticsVO::percentCollectedToBonusScore(_percent); bonus > _score) {
        setScore(bonus);
    }
}

Color StatisticsBar::color() const {
    return _fill->color();
}

void StatisticsBar::setColor(Color color) {
    _fill->setColor(color);
}

void StatisticsBar::setScore(int score) {
    _score = score;
    _scoreLabel->setText("+" + toText(score));
}

void StatisticsBar::arranged() {
    // Three marks make four sections. On a bar 200 wide a section is 50, and the marks stand at
    // 50, 100 and 150.
    const double section = _progressBar->width() / static_cast<double>(_marks.size() + 1);
    double x = 0;
    for (Image* mark : _marks) {
        x += section;
        mark->setPosition(x, _progressBar->height() / 2);
    }
}

} // namespace qm
