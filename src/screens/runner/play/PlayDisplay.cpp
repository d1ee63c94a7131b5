/*
 * Slides the texts and the progress bar of a game in and out by tweening their y. Controls that
 * rise or sink lose their bottom constraint meanwhile, because the layout would otherwise set
 * their y itself. The stages are showRunning(), showStarPrompt() and handOver(), in this order.
 * Controls that sink away dispose of themselves, so the display holds them by weak pointers.
 */
#include "screens/runner/play/PlayDisplay.h"

#include "base/math/Numbers.h"
#include "base/text/Utf8.h"
#include "engine/animation/AnimationClock.h"
#include "model/runner/statistics/GameStatisticsVO.h"
#include "screens/runner/play/GameProgress.h"
#include "services/Globals.h"
#include "services/PlatformUtils.h"
#include "services/locale/Translate.h"

namespace qm {

namespace {

constexpr double FONT_SIZE = 25;
constexpr double RECORD_SCALE = 0.5;

constexpr double SCORE_TOP = 20;
constexpr double RECORD_TOP = 5;
/// Clears the notch of the phones that have a tall one.
constexpr double NOTCH_HEIGHT = 30;
constexpr Placement PROMPT_PLACE{.bottom = 20, .horizontalCenter = 0};
constexpr Placement PROGRESS_PLACE{.right = 40, .bottom = 40, .left = 40};

constexpr double SLIDE_SECONDS = 0.5;
constexpr double POINTS_PER_SECOND = 35;

} // namespace

PlayDisplay::PlayDisplay()
    : _scoreLabel(place<HelsinkiLabel>({.horizontalCenter = 0}, FONT_SIZE)),
      _recordLabel(place<HelsinkiLabel>({.horizontalCenter = 0}, FONT_SIZE)) {
    setTouchable(false);
    setVisibleScore(0);
    _recordLabel->setScale(RECORD_SCALE);
    _scoreLabel->setVisible(false);
    _recordLabel->setVisible(false);
    addPrompt(_("Tap to start"));
}

void PlayDisplay::setTopGame(const GameStatisticsVO* topGame) {
    _recordLabel->setText(topGame ? _("Record ${topScore}", {{"topScore", topGame->score}}) : "");
}

void PlayDisplay::showRunning() {
    const double paddingTop = PlatformUtils::isIPhoneX() ? NOTCH_HEIGHT : 0;
    // With a notch the resting places move down by 30: the score from 20 to 50, the record from 5
    // to 35.
    dropFromTop(*_scoreLabel, SCORE_TOP + paddingTop);
    dropFromTop(*_recordLabel, RECORD_TOP + paddingTop);
    _progress = add<GameProgress>();
    raiseFromBottom(*_progress, PROGRESS_PLACE);
    sinkAway(_infoLabel.get());
}

void PlayDisplay::setProgress(double progress) {
    // There is no bar before the game runs, nor after it has sunk away, and calls at such times do
    // nothing.
    if (_progress) {
        _progress->setValue(progress);
    }
}

void PlayDisplay::addPoints(int points) {
    // Added as doubles, because a sum of two ints could overflow before toInt32 sees it.
    _score = toInt32(static_cast<double>(_score) + points);
    // The old count-up stops first, so that two tweens do not write the score at once. The new one
    // starts from the number now visible: 70 points behind take 2 seconds.
    _countUp.cancel();
    _countUp = Globals::animationClock()
                   .tween(*this, std::abs(static_cast<double>(_score) - _visibleScore) / POINTS_PER_SECOND)
                   .property(&PlayDisplay::visibleScore, &PlayDisplay::setVisibleScore, _score);
}

void PlayDisplay::showStarPrompt() {
    // The last update may fall short of the end, so the bar is filled before it leaves.
    setProgress(1);
    sinkAway(_progress.get());
    raiseFromBottom(addPrompt(_("Catch the star!")), PROMPT_PLACE);
}

// Returns the counted score, since the visible one may still be running after it.
PlayDisplay::Scores PlayDisplay::handOver() {
    sinkAway(_infoLabel.get());
    return {_score, detachChild(*_scoreLabel), detachChild(*_recordLabel)};
}

// _infoLabel holds only the newest prompt, so an earlier one must have been sent away before this
// is called.
HelsinkiLabel& PlayDisplay::addPrompt(const std::string& text) {
    _infoLabel = place<HelsinkiLabel>(PROMPT_PLACE, FONT_SIZE);
    _infoLabel->setText(Utf8::toUpperCase(text));
    return *_infoLabel;
}

void PlayDisplay::dropFromTop(Control& label, double top) {
    // The label needs its height now, to wait just above the top edge.
    label.validate();
    label.setY(-label.height());
    label.setVisible(true);
    Globals::animationClock().tween(label, SLIDE_SECONDS).y(top).transition(Transition::EASE_OUT_BACK);
}

void PlayDisplay::raiseFromBottom(Control& control, const Placement& rest) {
    Placement moving = rest;
    moving.bottom = {};
    control.setLayoutData(moving);
    validate();
    // On a display 600 high, a control 20 high with a bottom of 40 comes to rest at 540. The full
    // placement returns on landing and keeps it there.
    const double restY = actualHeight() - rest.bottom.offset - control.height();
    control.setY(belowScreen(control));
    Globals::animationClock()
        .tween(control, SLIDE_SECONDS)
        .y(restY)
        .transition(Transition::EASE_OUT_BACK)
        .onComplete([&control, rest] { control.setLayoutData(rest); });
}

void PlayDisplay::sinkAway(Control* control) {
    if (!control) {
        return;
    }
    Placement moving = control->layoutData();
    moving.bottom = {};
    control->setLayoutData(moving);
    AnimationClock& clock = Globals::animationClock();
    // The control may still be rising. That tween would compete for its y and give the bottom
    // constraint back at its end.
    clock.removeTweens(*control);
    clock.tween(*control, SLIDE_SECONDS)
        .y(belowScreen(*control))
        .transition(Transition::EASE_IN_BACK)
        .onComplete([control] { control->dispose(); });
}

double PlayDisplay::belowScreen(const Control& control) const {
    // The progress bar's star stands out above the bar.
    return actualHeight() - control.Sprite::localBounds().y;
}

void PlayDisplay::setVisibleScore(double score) {
    _visibleScore = toInt32(score);
    if (_scoreLabel) {
        _scoreLabel->setText(toText(_visibleScore));
    }
}

} // namespace qm
