/*
 * Follows a playing sound by the clock alone, and passes volume changes and the stop on to the
 * speaker if there is a voice.
 */
#include "engine/audio/SoundChannel.h"

#include "base/loop/RunLoop.h"
#include "engine/audio/SoundMixer.h"

#include <cmath>

namespace qm {

SoundChannel::SoundChannel(double soundLength, const Playback& playback, std::optional<ISpeaker::Voice> voice)
    : _soundLength(soundLength), _playback(playback), _voice(voice), _startedAt(RunLoop::current().milliseconds()) {
    // A sound of 2000 ms started at 500 with 3 loops completes after 1500 * 3 = 4500 ms.
    RunLoop::current().after(*this, loopLength() * _playback.loops, [this] {
        // Makes `position()` give the sound's length from here on, even if the clock reads
        // slightly short.
        _playback.loops = 0;
        completed.dispatch();
    });
}

double SoundChannel::position() const {
    const double played = RunLoop::current().milliseconds() - _startedAt;
    // Also catches a loop length of 0, by which `fmod` could not divide.
    if (played >= loopLength() * _playback.loops) {
        return _soundLength;
    }
    return _playback.startTime + std::fmod(played, loopLength());
}

void SoundChannel::setVolume(double volume) {
    _playback.volume = volume;
    if (ISpeaker* speaker = SoundMixer::speaker(); speaker && _voice) {
        speaker->setVolume(*_voice, volume);
    }
}

void SoundChannel::onDispose() {
    if (ISpeaker* speaker = SoundMixer::speaker(); speaker && _voice) {
        speaker->stop(*_voice);
    }
}

} // namespace qm
