/*
 * Turns elapsed time into frame steps: advanceTime gathers fractions of a frame and, for each
 * whole one, shows the next texture and tells the listeners, who may pause, jump or dispose the
 * clip in between.
 */
#include "engine/display/MovieClip.h"

namespace qm {

namespace {

/// Five ticks of a sixtieth of a second must make a frame of a twelfth, whatever the rounding.
constexpr double WHOLE_FRAME = 1 - 1e-9;

} // namespace

MovieClip::MovieClip(std::vector<Texture> frames, double fps) : _frames(std::move(frames)), _fps(fps) {
    setCurrentFrame(0);
}

void MovieClip::setCurrentFrame(int frame) {
    _progress = 0;
    if (!_frames.empty()) {
        showFrame(std::clamp(frame, 0, numFrames() - 1));
    }
}

void MovieClip::stop() {
    pause();
    setCurrentFrame(0);
}

void MovieClip::advanceTime(double seconds) {
    if (!_playing || _frames.empty() || !(_fps > 0)) {
        return;
    }
    // One tick adds at most a full round: with 4 frames at 12 fps, 10 seconds add 4, not 120.
    _progress += std::min<double>(seconds * _fps, numFrames());
    while (_progress >= WHOLE_FRAME && _playing && !disposed()) {
        _progress -= 1;
        const bool ends = _currentFrame == numFrames() - 1;
        if (ends && !_loop) {
            pause();
        } else {
            showFrame(ends ? 0 : _currentFrame + 1);
            frameReachedSignal.dispatch(_currentFrame);
        }
        if (ends) {
            dispatchEventWith(Event::COMPLETE);
        }
    }
    // A paused clip forfeits the remainder, so playing resumes with a fresh frame time.
    if (!_playing) {
        _progress = 0;
    }
}

void MovieClip::showFrame(int frame) {
    _currentFrame = frame;
    setTexture(_frames[frame]);
}

} // namespace qm
