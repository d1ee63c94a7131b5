#pragma once

#include "base/signals/Signal.h"
#include "engine/audio/Sound.h"
#include "engine/audio/SoundChannel.h"

#include <optional>

namespace qm {

/// The track that is a game's clock: the game lasts one play of it, whether it can be heard or not.
class GameMusic final : public Owner {
public:
    void start();
    /// Stops the track where it is. Does nothing unless it is playing.
    void pause();
    /// Goes on from there. Does nothing unless it is paused.
    void resume();

    /// How much has been played, from 0 to 1; none while the track is not playing.
    std::optional<double> progress() const;

    Signal<> completeSignal;

private:
    void play(const Playback& playback);

    Sound _track;
    Owned<SoundChannel> _channel;
    /// Milliseconds.
    std::optional<double> _pausedPosition;
};

} // namespace qm
