/*
 * Shows the hero by playing one of five clips at a time. switchTo() is the way from one clip to
 * another, whether a command, the speed or the end of a clip asks for it. advanceTime() moves the
 * current clip alone, so the hidden ones stand still.
 */
#include "screens/runner/views/Jedrow.h"

#include "base/math/Numbers.h"
#include "engine/display/MovieClip.h"
#include "services/assets/Assets.h"
#include "widgets/TextureName.h"

namespace qm {

namespace {

constexpr double FRAMES_PER_SECOND = 30;
/// The frames after this one show him getting up.
constexpr int SLIDE_HOLD_FRAME = 18;

} // namespace

Jedrow::Jedrow(double baseSpeed)
    : _baseSpeed(baseSpeed), _startClip(addClip(TextureName::JEDROW_START_ANIMATION_PREFIX)),
      _runClip(addClip(TextureName::JEDROW_RUN_ANIMATION_PREFIX, true)),
      _hitClip(addClip(TextureName::JEDROW_HIT_ANIMATION_PREFIX)),
      _slideClip(addClip(TextureName::JEDROW_SLIDE_ANIMATION_PREFIX)),
      _jumpClip(addClip(TextureName::JEDROW_JUMP_ANIMATION_PREFIX)) {
    _startClip.setVisible(true);
    listen(_slideClip.frameReachedSignal, [this](int frame) {
        // Once stopSliding() has changed the state, the clip runs through this frame without a
        // pause, so a short slide does not get stuck.
        if (frame == SLIDE_HOLD_FRAME && _state == JedrowState::SLIDE) {
            _slideClip.pause();
        }
    });
}

void Jedrow::setSpeed(double speed) {
    // Cut to a whole number. With a base speed of 230, a speed of 8 gives 1.04, so 1 frame a
    // second, while 7 gives 0.91, so 0 and the idle pose.
    const double rate = toInt32(FRAMES_PER_SECOND * speed / _baseSpeed);
    if (rate == 0) {
        switchTo(JedrowState::IDLE);
        return;
    }
    _runClip.setFps(std::abs(rate));
    if (_state == JedrowState::IDLE) {
        switchTo(JedrowState::RUN);
    }
}

void Jedrow::stopSliding() {
    // The idle pose is a clip that never ends, so only the idle state can lead out of it.
    if (_state != JedrowState::IDLE) {
        _state = JedrowState::RUN;
    }
    // The slide clip stays on show for its last frames, and its end then switches to the run.
    _slideClip.play();
}

void Jedrow::advanceTime(double seconds) {
    _currentClip->advanceTime(seconds);
}

MovieClip& Jedrow::addClip(std::string_view prefix, bool loop) {
    auto& clip = add<MovieClip>(Assets::getTextures(prefix), FRAMES_PER_SECOND);
    clip.setLoop(loop);
    clip.setVisible(false);
    clip.stop();
    if (!loop) {
        listen(clip, Event::COMPLETE, [this] { switchTo(JedrowState::RUN); });
    }
    return clip;
}

MovieClip& Jedrow::clipOf(JedrowState state) const {
    // START and IDLE share the last clip: one plays it, the other holds it still.
    return state == JedrowState::RUN     ? _runClip
           : state == JedrowState::HIT   ? _hitClip
           : state == JedrowState::SLIDE ? _slideClip
           : state == JedrowState::JUMP  ? _jumpClip
                                         : _startClip;
}

void Jedrow::switchTo(JedrowState state) {
    _state = state;
    MovieClip& clip = clipOf(state);
    if (&clip != _currentClip) {
        std::exchange(_currentClip, &clip)->setVisible(false);
        clip.setVisible(true);
    }
    // Stopped even if it is already the current clip, so that a second jump in the air starts the
    // clip anew.
    clip.stop();
    if (state != JedrowState::IDLE) {
        clip.play();
    }
}

} // namespace qm
