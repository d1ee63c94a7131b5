/*
 * Keeps the current speaker in one variable, which sounds and channels ask for at each use and
 * must check for null.
 */
#include "engine/audio/SoundMixer.h"

#include "device/ISpeaker.h"

namespace qm {

namespace {

ISpeaker* currentSpeaker = nullptr;

} // namespace

SoundMixer::SoundMixer(ISpeaker& speaker) {
    currentSpeaker = &speaker;
    // Works only once `currentSpeaker` is set.
    setVolume(1);
}

SoundMixer::~SoundMixer() {
    currentSpeaker = nullptr;
}

ISpeaker* SoundMixer::speaker() {
    return currentSpeaker;
}

void SoundMixer::setVolume(double volume) {
    if (currentSpeaker) {
        currentSpeaker->setMasterVolume(volume);
    }
}

} // namespace qm
