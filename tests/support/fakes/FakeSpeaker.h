#pragma once

#include "device/ISpeaker.h"

#include <vector>

namespace qm {

/// Notes what it is given to play, and decodes none of it.
class FakeSpeaker final : public ISpeaker {
public:
    struct Played {
        std::unique_ptr<IAudioStream> stream;
        double volume = 1;
        bool stopped = false;
    };

    Voice play(std::unique_ptr<IAudioStream> stream, double volume) override {
        sounds.push_back(stream->name());
        voices.push_back({std::move(stream), volume});
        return static_cast<Voice>(voices.size() - 1);
    }

    void setVolume(Voice voice, double volume) override { voices.at(voice).volume = volume; }
    void stop(Voice voice) override { voices.at(voice).stopped = true; }
    void setMasterVolume(double volume) override { masterVolume = volume; }

    /// The names of the sounds that were started, in order. A test may clear it.
    std::vector<std::string> sounds;
    std::vector<Played> voices;
    double masterVolume = 1;
};

} // namespace qm
