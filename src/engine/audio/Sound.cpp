/*
 * Connects a shared `VorbisFile` to the speaker: each playback gets a `VorbisStream` of its own
 * over the same compressed bytes.
 */
#include "engine/audio/Sound.h"

#include "engine/audio/SoundChannel.h"
#include "engine/audio/SoundMixer.h"
#include "engine/audio/VorbisStream.h"

#include <algorithm>

namespace qm {

namespace {

// Gives nothing for an empty sound or without a speaker; `playOnChannel` still makes a channel
// then.
std::optional<ISpeaker::Voice> startVoice(const std::shared_ptr<const VorbisFile>& file, const Playback& playback) {
    ISpeaker* speaker = SoundMixer::speaker();
    if (!file || !speaker) {
        return std::nullopt;
    }
    return speaker->play(std::make_unique<VorbisStream>(file, playback), playback.volume);
}

} // namespace

Sound::Sound(std::string name, Bytes content)
    : _file(std::make_shared<VorbisFile>(std::move(name), std::move(content))) {}

double Sound::length() const {
    // 66,150 samples at 44,100 a second make 1500 milliseconds.
    return _file ? 1000.0 * _file->samples / _file->sampleRate : 0;
}

void Sound::play() const {
    startVoice(_file, {});
}

Owned<SoundChannel> Sound::playOnChannel(const Playback& playback) const {
    // The start is kept within the sound, and a start that is not a number fails the comparison
    // and becomes 0.
    const Playback bounded{.startTime = playback.startTime > 0 ? std::min(playback.startTime, length()) : 0,
                           .loops = std::max(playback.loops, 1),
                           .volume = playback.volume};
    return makeOwned<SoundChannel>(length(), bounded, startVoice(_file, bounded));
}

} // namespace qm
