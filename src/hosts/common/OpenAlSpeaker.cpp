/*
 * Plays audio streams as OpenAL sources, each fed from a small ring of buffers. play() fills and
 * starts a source, and update() must then be called often enough to refill played buffers before
 * the queue runs dry. A source whose stream has ended shrinks its queue until feed() returns false
 * and update() erases it. Without a device no source is ever made, so the voice methods find
 * nothing to act on.
 */
#include "hosts/common/OpenAlSpeaker.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <vector>

namespace qm {

namespace {

// Together about three quarters of a second, which outlasts a slow frame and takes a few milliseconds to decode.
constexpr int BUFFERS_PER_VOICE = 8;
// Counted per channel: 8 buffers of 4096 last 0.74 seconds at 44100 Hz.
constexpr std::size_t SAMPLES_PER_BUFFER = 4096;

} // namespace

/// The sound device, if there is one.
class OpenAlSpeaker::Output {
public:
    Output() { alcMakeContextCurrent(_context); }
    // The context must be let go before it is destroyed, and the device is closed last because the
    // context belongs to it.
    ~Output() {
        if (_context) {
            alcMakeContextCurrent(nullptr);
            alcDestroyContext(_context);
        }
        if (_device) {
            alcCloseDevice(_device);
        }
    }

    bool isOpen() const { return _context != nullptr; }

private:
    ALCdevice* _device = alcOpenDevice(nullptr);
    ALCcontext* _context = _device ? alcCreateContext(_device, nullptr) : nullptr;
};

/// One voice: a queue of buffers that are filled again as they are played.
class OpenAlSpeaker::Source {
public:
    explicit Source(std::unique_ptr<IAudioStream> stream) : _stream(std::move(stream)) {
        alGenSources(1, &_source);
        alGenBuffers(BUFFERS_PER_VOICE, _buffers);
        // A short stream leaves some buffers unqueued; they stay unused until the destructor
        // deletes them.
        for (const ALuint buffer : _buffers) {
            enqueue(buffer);
        }
    }

    ~Source() {
        alSourceStop(_source);
        // Detaches the queue, as OpenAL refuses to delete buffers that a source still holds.
        alSourcei(_source, AL_BUFFER, 0);
        alDeleteSources(1, &_source);
        alDeleteBuffers(BUFFERS_PER_VOICE, _buffers);
    }

    void setVolume(double volume) { alSourcef(_source, AL_GAIN, static_cast<float>(volume)); }

    /// False once everything has been played.
    bool feed() {
        // Asked first: a source that runs dry during the refill would otherwise repeat what it has just played.
        const bool playing = property(AL_SOURCE_STATE) == AL_PLAYING;
        for (int played = property(AL_BUFFERS_PROCESSED); played > 0; --played) {
            ALuint buffer = 0;
            alSourceUnqueueBuffers(_source, 1, &buffer);
            enqueue(buffer);
        }
        const bool hasMore = property(AL_BUFFERS_QUEUED) > 0;
        // Starts a new voice, and restarts one that ran dry. One that stops during the refill
        // waits for the next call, which first takes out what it has played.
        if (hasMore && !playing) {
            alSourcePlay(_source);
        }
        return hasMore;
    }

private:
    int property(ALenum name) const {
        ALint value = 0;
        alGetSourcei(_source, name, &value);
        return value;
    }

    void enqueue(ALuint buffer) {
        // At the end of the stream nothing is read and the buffer stays out of the queue.
        if (const std::size_t count = _stream->read(_samples)) {
            alBufferData(buffer, _stream->channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, _samples.data(),
                         static_cast<ALsizei>(count * sizeof _samples[0]), _stream->sampleRate());
            alSourceQueueBuffers(_source, 1, &buffer);
        }
    }

    std::unique_ptr<IAudioStream> _stream;
    // Must be declared after the stream, whose channel count it reads.
    std::vector<std::int16_t> _samples = std::vector<std::int16_t>(SAMPLES_PER_BUFFER * _stream->channels());
    ALuint _source = 0;
    ALuint _buffers[BUFFERS_PER_VOICE] = {};
};

OpenAlSpeaker::OpenAlSpeaker() : _output(std::make_unique<Output>()) {}

// Defined here, where Output and Source are complete. The sources are declared after the output
// and so go first, while the context still exists.
OpenAlSpeaker::~OpenAlSpeaker() = default;

ISpeaker::Voice OpenAlSpeaker::play(std::unique_ptr<IAudioStream> stream, double volume) {
    ++_lastVoice;
    if (_output->isOpen()) {
        Source& source = *(_sources[_lastVoice] = std::make_unique<Source>(std::move(stream)));
        // Set before feed() starts the source, so that the first samples already have this volume.
        source.setVolume(volume);
        source.feed();
    }
    return _lastVoice;
}

void OpenAlSpeaker::setVolume(Voice voice, double volume) {
    if (const auto found = _sources.find(voice); found != _sources.end()) {
        found->second->setVolume(volume);
    }
}

void OpenAlSpeaker::stop(Voice voice) {
    _sources.erase(voice);
}

void OpenAlSpeaker::setMasterVolume(double volume) {
    // Without a device there is no current context to take the call.
    if (_output->isOpen()) {
        alListenerf(AL_GAIN, static_cast<float>(volume));
    }
}

void OpenAlSpeaker::update() {
    std::erase_if(_sources, [](const auto& entry) { return !entry.second->feed(); });
}

} // namespace qm
