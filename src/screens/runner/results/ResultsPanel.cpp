/*
 * Leads from the caught star to the choice of what comes next. start() dims the world and sets the
 * tally going; when the tally completes, by itself or through a tap, the record label is placed
 * and the buttons are added. The buttons only send signals, and acting on them is left to the
 * listeners. The record label also serves as the "New record!" line and as the caption of the
 * score picture.
 */
#include "screens/runner/results/ResultsPanel.h"

#include "base/text/Utf8.h"
#include "device/ISocialNetwork.h"
#include "engine/animation/AnimationClock.h"
#include "engine/display/Quad.h"
#include "engine/display/TouchEvent.h"
#include "screens/runner/results/ScoreTally.h"
#include "screens/runner/results/SheriffStar.h"
#include "screens/runner/sharing/ScorePicture.h"
#include "services/Globals.h"
#include "services/locale/Translate.h"
#include "widgets/buttons/MissionSelectorScreenButton.h"

namespace qm {

namespace {

constexpr double SHADE_ALPHA = 0.9;
constexpr double SHADE_SECONDS = 2;
/// Between the star and the record.
constexpr double RECORD_GAP = 20;
constexpr Placement BUTTONS_PLACE{.bottom = 36, .horizontalCenter = 0};
constexpr double BUTTONS_GAP = 22;

} // namespace

ResultsPanel::ResultsPanel(const GameStatisticsVO& game, bool isNewRecord, PlayDisplay::Scores scores)
    : _isNewRecord(isNewRecord),
      _tally(place<ScoreTally>(FILL_PARENT, game, scores.counted, std::move(scores.scoreLabel))),
      _recordLabel(addChild(std::move(scores.recordLabel))) {
    // A single quad serves as the background of the whole panel. It stays invisible until start()
    // fades it in.
    auto shade = makeOwned<Quad>(1, 1, Colors::BLUE_DARK);
    _shade = shade.get();
    _shade->setBlendMode(BlendMode::MULTIPLY);
    _shade->setAlpha(0);
    setBackgroundSkin(std::move(shade));

    _recordLabel.setVisible(false);
    _recordLabel.setTouchable(false);
    // PlayDisplay showed this label at half size; here it is full size.
    _recordLabel.setScale(1);
    listen(_tally.completeSignal, [this] { tally_completeHandler(); });
}

void ResultsPanel::start(const Rectangle& caughtStar) {
    // The tally works out the star's resting place from its layout, so the layout has to be
    // settled first.
    validate();
    Globals::animationClock().tween(*_shade, SHADE_SECONDS).alpha(SHADE_ALPHA);
    // The tally and the record label take no touches, so taps on them reach the shade as well.
    _skipping = listen<TouchEvent>(*_shade, TouchEvent::TOUCH, [this](const TouchEvent& touch) {
        if (touch.phase == TouchPhase::ENDED) {
            _tally.fastForward();
        }
    });
    _tally.start(caughtStar);
}

void ResultsPanel::showContinueButton() {
    // There is no button before the tally has ended, and the call then does nothing.
    if (_blueButton) {
        _blueButton->setLabel(Utf8::toUpperCase(_("Continue")));
        // The former action is dropped first, or one tap would both share and continue.
        _blueAction.cancel();
        _blueAction = listen(*_blueButton, Event::TRIGGERED, [this] { continueSignal.dispatch(); });
    }
}

// Call this only after completeSignal, since the buttons it hides are created just before that.
// The panel is changed for the moment of the picture, and the bars and buttons return before the
// method ends.
Bitmap ResultsPanel::takeScorePicture(const std::string& missionName) {
    _buttons->setVisible(false);
    _tally.bars().setVisible(false);
    showCaption(missionName);

    Bitmap picture = ScorePicture::take(*this, _tally.bars().boundsIn(*this), _recordLabel);

    _buttons->setVisible(true);
    _tally.bars().setVisible(true);
    if (_isNewRecord) {
        showNewRecord();
    } else {
        _recordLabel.setVisible(false);
    }
    return picture;
}

void ResultsPanel::showCaption(const std::string& text) {
    _recordLabel.setText(text);
    _recordLabel.setColor(Colors::YELLOW);
    _recordLabel.setVisible(true);
}

void ResultsPanel::showNewRecord() {
    showCaption(Utf8::toUpperCase(_("New record!")));
}

void ResultsPanel::addButtons() {
    _buttons = &place<LayoutGroup>(BUTTONS_PLACE);
    _buttons->setLayout(HorizontalLayout{.gap = BUTTONS_GAP});

    // Stored before the branch below, because showContinueButton() does nothing without it.
    _blueButton = &_buttons->add<MissionSelectorScreenButtonBlue>();
    if (Globals::device().socialNetwork.isSupported()) {
        _blueButton->setLabel(Utf8::toUpperCase(_("Share")));
        _blueAction = listen(*_blueButton, Event::TRIGGERED, [this] { shareSignal.dispatch(); });
    } else {
        showContinueButton();
    }

    auto& greenButton = _buttons->add<MissionSelectorScreenButtonGreen>();
    greenButton.setLabel(Utf8::toUpperCase(_("Replay")));
    listen(greenButton, Event::TRIGGERED, [this] { replaySignal.dispatch(); });
}

void ResultsPanel::tally_completeHandler() {
    // From here on a tap must not complete the tally again, which would add a second row of
    // buttons.
    _skipping.cancel();
    // The star is in its final place only now. If its bottom is at 300, the label's top goes to
    // 320.
    _recordLabel.setLayoutData({.top = _tally.star().boundsIn(*this).bottom() + RECORD_GAP, .horizontalCenter = 0});
    _recordLabel.setVisible(true);
    if (_isNewRecord) {
        showNewRecord();
    }
    addButtons();
    // Sent last, so that listeners find the buttons in place.
    completeSignal.dispatch();
}

} // namespace qm
