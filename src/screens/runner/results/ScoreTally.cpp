/*
 * Counts up the result as a chain of animations, each started by the end of the one before. The
 * star flies to its place, the score is thrown into it, the bars fade in, and growNextBar() then
 * takes the bars in turn, throwing a bonus wherever one was earned. The number on the star starts
 * as the counted score and rises with each bonus. fastForward() leaves the chain and sets the end
 * state directly, with the final score from the statistics. Both ways end with completeSignal.
 */
#include "screens/runner/results/ScoreTally.h"

#include "base/math/Numbers.h"
#include "base/text/ToText.h"
#include "engine/animation/AnimationClock.h"
#include "model/runner/CollectibleTypeGroup.h"
#include "screens/runner/results/SheriffStar.h"
#include "screens/runner/results/StatisticsBar.h"
#include "services/Globals.h"
#include "services/assets/Assets.h"
#include "widgets/TextureName.h"
#include "widgets/labels/SubaccuzLabel.h"

namespace qm {

namespace {

struct BarLook {
    CollectibleTypeGroup group;
    std::string_view icon;
    Color color;
};

// The order of the entries is also the order in which the bars stand and grow.
constexpr BarLook BARS[] = {
    {CollectibleTypeGroup::COINS, TextureName::STATISTICS_COIN, 0xF2CD29},
    {CollectibleTypeGroup::DIAMONDS, TextureName::STATISTICS_DIAMOND, 0x3AAA35},
    {CollectibleTypeGroup::GEMS, TextureName::STATISTICS_GEM, 0x1D71B8},
};

constexpr Placement BARS_PLACE{.horizontalCenter = 0, .verticalCenter = -90, .percentWidth = 80};
/// Between two bars, and between the last one and the star.
constexpr double GAP = 20;
constexpr double BONUS_FONT_SIZE = 22;

constexpr double FLIGHT_SECONDS = 3;
/// A throw, the fading in of the bars and the growth of one each take this long.
constexpr double STEP_SECONDS = 1;

// The star gives way along the path of what hits it: the score comes from above, a bonus from above right.
constexpr int KNOCK_DOWN = 20;
constexpr int KNOCK_LEFT = -10;

} // namespace

// The counted score comes apart from its label, because the label may still show a smaller number
// that is running after it.
ScoreTally::ScoreTally(const GameStatisticsVO& game, int countedScore, Owned<Label> scoreLabel)
    : _finalScore(game.score), _score(countedScore), _thrownLabel(addChild(std::move(scoreLabel))),
      _bars(place<LayoutGroup>(BARS_PLACE)), _star(add<SheriffStar>(Assets::getTexture(TextureName::SHERIFF_STAR))) {
    setTouchable(false);
    _bars.setLayout(VerticalLayout{.gap = GAP, .horizontalAlign = HorizontalAlign::JUSTIFY});
    _bars.setAlpha(0);
    for (const BarLook& look : BARS) {
        auto& bar = _bars.add<StatisticsBar>(Assets::getTexture(look.icon));
        bar.setColor(look.color);
        // The animations keep references to these entries, so the list must not change once the
        // tally has started.
        _barData.emplace_back(game.percentCollected(look.group), bar);
    }
}

void ScoreTally::start(const Rectangle& caughtStar) {
    validate();
    _star.setPosition(caughtStar.topLeft());
    // The star begins as wide as the caught one and grows to its own size: caught at 50 with an
    // own width of 200, it starts at a scale of 0.25.
    _star.setScale(caughtStar.width / _star.actualWidth());
    Globals::animationClock()
        .tween(_star, FLIGHT_SECONDS)
        .position(starPlace())
        .scale(1)
        .transition(Transition::EASE_OUT)
        .onComplete([this] { throwScore(); });
}

void ScoreTally::fastForward() {
    AnimationClock& clock = Globals::animationClock();
    // Here and below, the tweens go before the end values are set, as a running tween would
    // overwrite them.
    clock.removeTweens(_star);
    _star.setPosition(starPlace());
    _star.setScale(1);
    // This may be the score or a bonus, whichever was thrown last.
    if (_thrownLabel) {
        _thrownLabel->dispose();
    }
    clock.removeTweens(_bars);
    _bars.setAlpha(1);
    for (const StatisticsBarData& data : _barData) {
        clock.removeTweens(data.bar);
        data.bar.setPercent(data.percent);
    }
    showScore(_finalScore);
    completeSignal.dispatch();
}

Point ScoreTally::starPlace() const {
    // Centred below the bars: on a tally 400 wide, with a star 100 wide and bars that end at 250,
    // this is (150, 270).
    return {(actualWidth() - _star.actualWidth()) / 2, _bars.bounds().bottom() + GAP};
}

void ScoreTally::throwIntoStar(Label& label, std::function<void()> landedHandler) {
    _thrownLabel = label;
    // Without layout data the label is free to fly, and validating it gives the size that the
    // target needs. The centres are to meet: for a star centred at (200, 300), a label of 80 by 20
    // flies to (160, 290).
    label.setLayoutData({});
    label.validate();
    Globals::animationClock()
        .tween(label, STEP_SECONDS)
        .position(_star.bounds().center() - label.bounds().size() / 2)
        .transition(Transition::EASE_IN_BACK)
        .onComplete([&label, landedHandler = std::move(landedHandler)] {
            label.dispose();
            landedHandler();
        });
}

void ScoreTally::showScore(int score) {
    _score = score;
    _star.setLabel(toText(score));
}

void ScoreTally::throwScore() {
    throwIntoStar(*_thrownLabel, [this] {
        // The points were counted during the game, so the number only appears on the star here and
        // does not grow.
        showScore(_score);
        _star.hit(0, KNOCK_DOWN, [this] { showBars(); });
    });
}

void ScoreTally::showBars() {
    Globals::animationClock().tween(_bars, STEP_SECONDS).alpha(1).onComplete([this] { growNextBar(); });
}

void ScoreTally::growNextBar() {
    // Bars at 0 percent have nothing to show and are passed over. With 40, 0 and 75 percent the
    // first and the third grow, and the next call finds the end of the list and completes the
    // tally.
    while (_nextBar < _barData.size() && _barData[_nextBar].percent == 0) {
        ++_nextBar;
    }
    if (_nextBar == _barData.size()) {
        completeSignal.dispatch();
        return;
    }
    // The index moves on before the animation, so the call that follows it takes the next bar.
    const StatisticsBarData& data = _barData[_nextBar++];
    Globals::animationClock()
        .tween(data.bar, STEP_SECONDS)
        .property(&StatisticsBar::percent, &StatisticsBar::setPercent, data.percent)
        .onComplete([this, &data] { data.bonusScore > 0 ? throwBonus(data) : growNextBar(); });
}

void ScoreTally::throwBonus(const StatisticsBarData& data) {
    // The bonus starts with the place and size of the bar's own score label, converted to the
    // tally's coordinates, so that it seems to come off the bar.
    const Rectangle source = data.bar.scoreLabel().boundsIn(*this);
    auto& label = add<SubaccuzLabel>(BONUS_FONT_SIZE, TextAlign::RIGHT);
    label.setDropShadowEnabled(false);
    label.setText("+" + toText(data.bonusScore));
    label.setPosition(source.topLeft());
    label.setSize(source.width, source.height);
    throwIntoStar(label, [this, &data] {
        // Added as doubles, so that a large sum cannot overflow an int on the way. A score of 1200
        // with a bonus of 300 becomes 1500.
        showScore(toInt32(static_cast<double>(_score) + data.bonusScore));
        // The next bar waits until the star has taken the hit.
        _star.hit(KNOCK_LEFT, KNOCK_DOWN, [this] { growNextBar(); });
    });
}

} // namespace qm
