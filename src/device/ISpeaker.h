#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace qm {

/// A sound on its way to the speaker, decoded as it is asked for.
class IAudioStream {
public:
    virtual ~IAudioStream() = default;

    virtual const std::string& name() const = 0;
    /// 1 or 2.
    virtual int channels() const = 0;
    /// Samples a second, in each channel.
    virtual int sampleRate() const = 0;
    /// Fills the buffer with interleaved samples and answers how many it wrote; 0 at the end.
    virtual std::size_t read(std::span<std::int16_t> samples) = 0;
};

/// Makes the noise and nothing else: where a sound stands and when it ends is reckoned from the app's clock.
class ISpeaker {
public:
    using Voice = int;

    virtual ~ISpeaker() = default;

    /// Volumes go from 0 to 1.
    virtual Voice play(std::unique_ptr<IAudioStream> stream, double volume) = 0;
    /// These two do nothing when the voice has already ended.
    virtual void setVolume(Voice voice, double volume) = 0;
    virtual void stop(Voice voice) = 0;
    virtual void setMasterVolume(double volume) = 0;
};

} // namespace qm
