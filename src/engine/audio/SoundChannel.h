#pragma once

#include "base/signals/Signal.h"
#include "device/ISpeaker.h"
#include "engine/audio/Playback.h"

#include <optional>

namespace qm {

/// A sound that is playing; `Sound::playOnChannel()` makes one, and dropping it stops the sound. Its position and its
/// end are reckoned from the run loop's clock, so they are the same with and without a speaker, and at any volume.
class SoundChannel final : public Owner {
public:
    SoundChannel(double soundLength, const Playback& playback, std::optional<ISpeaker::Voice> voice);
    ~SoundChannel() override { dispose(); }

    /// Milliseconds into the sound. After the last loop it stays at the sound's length.
    double position() const;

    double volume() const { return _playback.volume; }
    void setVolume(double volume);

    /// Sent when the last loop has ended, and never by a channel that was dropped before.
    Signal<> completed;

private:
    void onDispose() override;

    double loopLength() const { return _soundLength - _playback.startTime; }

    double _soundLength;
    Playback _playback;
    std::optional<ISpeaker::Voice> _voice;
    double _startedAt;
};

} // namespace qm
