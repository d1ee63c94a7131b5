#pragma once

#include "base/Bytes.h"
#include "base/lifetime/Owned.h"
#include "engine/audio/Playback.h"

#include <memory>
#include <string>

namespace qm {

class SoundChannel;
struct VorbisFile;

/// A shared handle on an Ogg Vorbis sound. The sound stays compressed, and the speaker decodes it bit by bit as it
/// plays, so a long track costs no more to load or start than a click.
class Sound {
public:
    /// No sound: it has no length, and playing it does nothing.
    Sound() = default;
    /// Throws when the bytes are not Ogg Vorbis in mono or stereo.
    Sound(std::string name, Bytes content);

    explicit operator bool() const { return _file != nullptr; }

    /// Milliseconds.
    double length() const;

    /// Plays it once to its end, whatever becomes of the caller.
    void play() const;
    /// Plays it for as long as the channel is held.
    [[nodiscard]] Owned<SoundChannel> playOnChannel(const Playback& playback = {}) const;

private:
    std::shared_ptr<const VorbisFile> _file;
};

} // namespace qm
