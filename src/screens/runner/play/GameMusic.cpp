/*
 * Plays a sound on a channel whose existence means that the track is playing. Pausing swaps the
 * channel for a saved position, and resuming swaps it back.
 */
#include "screens/runner/play/GameMusic.h"

#include "base/DebugSettings.h"
#include "services/assets/Assets.h"

namespace qm {

void GameMusic::start() {
    if (DebugSettings::SHORT_GAME) {
        // Any short sound will do for a clock, as long as nobody hears it.
        _track = Assets::getSound("SLIDE");
        play({.loops = 2, .volume = 0});
    } else {
        _track = Assets::getSound("MUSIC");
        play({});
    }
}

void GameMusic::pause() {
    if (_channel) {
        _pausedPosition = _channel->position();
        _channel.reset();
    }
}

void GameMusic::resume() {
    // The position is taken out as it is read, so a second resume() does not start the track
    // again.
    if (const std::optional<double> position = std::exchange(_pausedPosition, std::nullopt)) {
        play({.startTime = *position});
    }
}

std::optional<double> GameMusic::progress() const {
    return _channel ? std::optional(_channel->position() / _track.length()) : std::nullopt;
}

void GameMusic::play(const Playback& playback) {
    _channel = _track.playOnChannel(playback);
    listen(_channel->completed, [this] {
        // Dropped before the signal, so that listeners already find no progress.
        _channel.reset();
        completeSignal.dispatch();
    });
}

} // namespace qm
