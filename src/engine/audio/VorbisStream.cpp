/*
 * Decodes Ogg Vorbis from memory. A `VorbisFile` checks the bytes once and keeps them compressed,
 * and each `VorbisStream` runs its own decoder over them, so streams do not disturb each other's
 * position. `read` goes on decoding until the decoder runs dry, then seeks back for the next loop;
 * it returns 0 when no loop is left.
 */
#include "engine/audio/VorbisStream.h"

#include "base/math/Numbers.h"

#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

#include <stdexcept>

namespace qm {

namespace {

VorbisStream::Decoder openDecoder(const Bytes& content) {
    int problem = 0;
    return {stb_vorbis_open_memory(content.data(), static_cast<int>(content.size()), &problem, nullptr),
            stb_vorbis_close};
}

} // namespace

VorbisFile::VorbisFile(std::string soundName, Bytes bytes) : name(std::move(soundName)), content(std::move(bytes)) {
    if (const auto decoder = openDecoder(content)) {
        const stb_vorbis_info info = stb_vorbis_get_info(decoder.get());
        channels = info.channels;
        sampleRate = static_cast<int>(info.sample_rate);
        samples = stb_vorbis_stream_length_in_samples(decoder.get());
    }
    if (samples == 0 || sampleRate <= 0 || channels > 2) {
        throw std::runtime_error("Not a mono or stereo Ogg Vorbis sound");
    }
}

// The rate comes from `_file`, as `file` has been moved from. A start of 500 ms at 44,100 a second
// is sample 22,050.
VorbisStream::VorbisStream(std::shared_ptr<const VorbisFile> file, const Playback& playback)
    : _file(std::move(file)), _firstSample(toInt32(playback.startTime / 1000 * _file->sampleRate)),
      _loopsLeft(playback.loops) {}

std::size_t VorbisStream::read(std::span<std::int16_t> samples) {
    const std::size_t written = _decoder ? decode(samples) : 0;
    // The first read has no decoder yet, so the first loop starts here as well and is counted like
    // the others.
    return written == 0 && startNextLoop() ? decode(samples) : written;
}

std::size_t VorbisStream::decode(std::span<std::int16_t> samples) {
    const int perChannel = stb_vorbis_get_samples_short_interleaved(_decoder.get(), channels(), samples.data(),
                                                                    static_cast<int>(samples.size()));
    // The decoder counts per channel, the caller counts single values: 512 in stereo are 1024.
    return static_cast<std::size_t>(perChannel) * channels();
}

bool VorbisStream::startNextLoop() {
    if (_loopsLeft <= 0 || _firstSample >= _file->samples) {
        return false;
    }
    --_loopsLeft;
    if (!_decoder) {
        // Opened at the first read and kept for later loops. It reads the bytes in place, so
        // `_file` must outlive it.
        _decoder = openDecoder(_file->content);
    }
    return _decoder && stb_vorbis_seek(_decoder.get(), _firstSample);
}

} // namespace qm
