#pragma once

namespace qm {

class ISpeaker;

/// Connects every sound to the device's speaker for as long as it exists; the app holds one. Without a mixer, sounds
/// run their course in silence.
class SoundMixer {
public:
    explicit SoundMixer(ISpeaker& speaker);
    ~SoundMixer();

    SoundMixer(const SoundMixer&) = delete;
    SoundMixer& operator=(const SoundMixer&) = delete;

    /// Null while there is no mixer.
    static ISpeaker* speaker();

    /// Sets the volume of all sounds together, from 0 to 1. A new mixer starts at 1.
    static void setVolume(double volume);
};

} // namespace qm
