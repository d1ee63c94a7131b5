/*
 * Checks playback of a sound with and without a speaker. The fixture loads the tone file afresh
 * for each test and counts completions. Without a mixer a channel advances with the test loop's
 * time alone; with a mixer on a fake speaker, the recorded voices show what reached the output, in
 * the order of the play calls.
 */
#include "engine/audio/Sound.h"

#include "base/files/FileUtils.h"
#include "engine/audio/SoundChannel.h"
#include "engine/audio/SoundMixer.h"
#include "support/TestLoop.h"
#include "support/fakes/FakeSpeaker.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace qm {
namespace {

/// Half a second of silence and half a second of a tone, at 8000 samples a second.
Bytes toneFile() {
    return FileUtils::readByteArrayFromFile("tests/data/silence-then-tone.ogg");
}

std::vector<std::int16_t> readAll(IAudioStream& stream) {
    std::vector<std::int16_t> all;
    std::int16_t buffer[700];
    // A read of zero samples ends the stream. 700 does not divide a loop of 4000, so some reads
    // meet the end of a loop midway.
    while (const std::size_t count = stream.read(buffer)) {
        all.insert(all.end(), buffer, buffer + count);
    }
    return all;
}

struct SoundTest : testing::Test, TestLoop {
    Sound sound{"tone", toneFile()};
    Owner listener;
    int completions = 0;
};

TEST_F(SoundTest, AChannelKeepsTimeWithoutASpeaker) {
    auto channel = sound.playOnChannel({.startTime = 250, .loops = 2});
    listener.listen(channel->completed, [this] { ++completions; });

    wait(500);
    EXPECT_NEAR(channel->position(), 750, 1);
    // Each loop runs from the start time to the end, 750 milliseconds here. After 1000 the second
    // loop is 250 old, so the position is 250 + 250 = 500, and both loops are over at 1500.
    wait(500);
    EXPECT_NEAR(channel->position(), 500, 1);
    EXPECT_EQ(completions, 0);
    wait(500);
    EXPECT_EQ(completions, 1);
    wait(3000);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(channel->position(), 1000);
}

TEST_F(SoundTest, ADroppedChannelFallsSilentAndNeverCompletes) {
    FakeSpeaker speaker;
    const SoundMixer mixer(speaker);
    auto channel = sound.playOnChannel({.volume = 0});
    listener.listen(channel->completed, [this] { ++completions; });
    channel->setVolume(0.3);
    channel.reset();

    EXPECT_EQ(speaker.voices.at(0).volume, 0.3);
    EXPECT_TRUE(speaker.voices.at(0).stopped);
    wait(2000);
    EXPECT_EQ(completions, 0);
}

TEST_F(SoundTest, TheSpeakerGetsEveryLoopFromTheStartTimeEvenAfterThePurge) {
    FakeSpeaker speaker;
    const SoundMixer mixer(speaker);
    const auto looped = sound.playOnChannel({.startTime = 500, .loops = 3});
    // A start past the end must leave nothing to repeat, or readAll would not return from this
    // endless stream.
    const auto pastTheEnd = sound.playOnChannel({.startTime = 5000, .loops = Playback::ENDLESS});
    sound = {};

    const auto samples = readAll(*speaker.voices.at(0).stream);
    // Starting at 500 leaves 4000 samples of tone a loop. A loud sample within the first 100 shows
    // that a loop did not go back to the silence.
    ASSERT_EQ(samples.size(), 3 * 4000u);
    for (const int loopStart : {0, 4000, 8000}) {
        EXPECT_GT(*std::max_element(&samples[loopStart], &samples[loopStart + 100]), 10000);
    }
    EXPECT_TRUE(readAll(*speaker.voices.at(1).stream).empty());
}

TEST_F(SoundTest, ADamagedFileIsRefused) {
    Bytes truncated = toneFile();
    truncated.resize(200);
    for (const Bytes& content : {Bytes{}, toBytes("not a sound"), truncated}) {
        EXPECT_THROW(Sound("damaged", content), std::runtime_error);
    }
}

} // namespace
} // namespace qm
