#pragma once

#include "base/Bytes.h"
#include "device/ISpeaker.h"
#include "engine/audio/Playback.h"

struct stb_vorbis;

namespace qm {

/// An Ogg Vorbis file, with what its headers say.
struct VorbisFile {
    /// Throws when the bytes are not Ogg Vorbis in mono or stereo.
    VorbisFile(std::string soundName, Bytes bytes);

    std::string name;
    Bytes content;
    int channels = 0;
    int sampleRate = 0;
    /// In each channel.
    unsigned samples = 0;
};

/// Decodes one playing of a file, loops included. It does no work until it is read.
class VorbisStream final : public IAudioStream {
public:
    using Decoder = std::unique_ptr<stb_vorbis, void (*)(stb_vorbis*)>;

    VorbisStream(std::shared_ptr<const VorbisFile> file, const Playback& playback);

    const std::string& name() const override { return _file->name; }
    int channels() const override { return _file->channels; }
    int sampleRate() const override { return _file->sampleRate; }
    std::size_t read(std::span<std::int16_t> samples) override;

private:
    std::size_t decode(std::span<std::int16_t> samples);
    bool startNextLoop();

    std::shared_ptr<const VorbisFile> _file;
    unsigned _firstSample;
    int _loopsLeft;
    Decoder _decoder{nullptr, nullptr};
};

} // namespace qm
