#pragma once

#include "device/ISpeaker.h"

#include <map>

namespace qm {

/// Plays through OpenAL, decoding each voice a fraction of a second ahead. Without a sound device it is silent.
class OpenAlSpeaker final : public ISpeaker {
public:
    OpenAlSpeaker();
    ~OpenAlSpeaker() override;

    Voice play(std::unique_ptr<IAudioStream> stream, double volume) override;
    void setVolume(Voice voice, double volume) override;
    void stop(Voice voice) override;
    void setMasterVolume(double volume) override;

    /// Keeps the voices fed, and forgets those that have ended. The host calls it in every frame.
    void update();

private:
    class Output;
    class Source;

    std::unique_ptr<Output> _output;
    std::map<Voice, std::unique_ptr<Source>> _sources;
    Voice _lastVoice = 0;
};

} // namespace qm
