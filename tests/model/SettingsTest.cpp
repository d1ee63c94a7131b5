/*
 * Checks which settings survive a launch. Each object reads the store when it is constructed, so
 * building a second one over the same storage plays the part of the next launch. User settings
 * also drive the mixer's volume, while stored game tuning is ignored unless the debug flag is on.
 */
#include "base/DebugSettings.h"
#include "base/value/Json.h"
#include "engine/audio/SoundMixer.h"
#include "model/settings/CompassGameSettingsVO.h"
#include "model/settings/UserSettingsVO.h"
#include "services/storage/SecureLocalStorageService.h"
#include "support/fakes/FakeKeyValueStore.h"
#include "support/fakes/FakeSpeaker.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace qm {
namespace {

class Settings : public testing::Test {
protected:
    // DebugSettings is shared by the whole process, so a flag left on would change the tests that
    // follow.
    ~Settings() override { DebugSettings::apply({}); }

    FakeSpeaker speaker;
    SoundMixer mixer{speaker};
    FakeKeyValueStore store;
    SecureLocalStorageService storage{store};
};

TEST_F(Settings, SilenceAndTheProfileOutliveALaunch) {
    UserSettingsVO first(storage);
    EXPECT_EQ(store.writes, 0);
    first.fromGraphAPIObject(Json::parse(R"({"id":"7","first_name":"Wenna","picture":{"data":{"url":"hat.png"}}})"));
    first.setSoundEnabled(false);
    const Value stored = storage.loadObject("UserSettings");
    EXPECT_EQ(Json::write(stored), R"({"id":"7","name":null,"firstName":"Wenna","lastName":null,"linkUrl":null,)"
                                   R"("pictureUrl":"hat.png","soundEnabled":false})");

    // Turned up by hand, so that the 0 below can come from nothing but the stored setting being
    // applied.
    speaker.masterVolume = 1;
    UserSettingsVO second(storage);
    EXPECT_EQ(speaker.masterVolume, 0);
    EXPECT_EQ(storage.loadObject("UserSettings"), stored);

    second.clear();
    EXPECT_EQ(speaker.masterVolume, 1);
    EXPECT_FALSE(UserSettingsVO(storage).hasInfo());
}

TEST_F(Settings, OnlyADebugBuildReadsTheStoredTuning) {
    CompassGameSettingsVO tuned(storage);
    const Value defaults = tuned.toObject();
    tuned.lockMissions = false;
    tuned.geoLocationService = GeoLocationService::NATIVEKIT;
    tuned.save();

    EXPECT_EQ(CompassGameSettingsVO(storage).toObject(), defaults);
    DebugSettings::DEBUG_ENABLED = true;
    EXPECT_EQ(CompassGameSettingsVO(storage).toObject(), tuned.toObject());
    // Makes sure the comparisons above mean something: equal values would pass whether or not the
    // store was read.
    EXPECT_NE(tuned.toObject(), defaults);
}

} // namespace
} // namespace qm
