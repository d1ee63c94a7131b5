/*
 * Drives the static FacebookService calls against a fake network and compares the events and
 * counters that arrive there. The calls share a device id and running counters, so their order
 * decides the expected JSON.
 */
#include "model/analytics/FacebookService.h"

#include "services/Globals.h"
#include "support/TestStage.h"
#include "support/fakes/FakeDevice.h"

#include <gmock/gmock.h>

namespace qm {
namespace {

TEST(FacebookService, CountsEvenWithoutTheNetworkAndSendsTheCountersWithCountedEventsOnly) {
    TestStage screen;
    FakeDevice device;
    const Globals globals(device.interfaces(), screen.layer);
    FakeSocialNetwork& network = device.socialNetwork;

    // No event comes out of this catch while the network is unsupported, yet it is still counted:
    // itemsCollected is 1 in the properties sent later.
    network.supported = false;
    FacebookService::itemCaught(MissionId::SEQUOIA, MissionItemId::HONEY);
    network.supported = true;
    FacebookService::compassStarted(MissionId::SEQUOIA, MissionItemId::BIRCH_BARK);
    EXPECT_EQ(network.userProperties, "");

    // Set after compassStarted, so the first event carries a null deviceId and the second carries
    // "phone".
    FacebookService::setDeviceId("phone");
    FacebookService::runnerGameSharedOnFacebook(MissionId::AZTEC, 120);
    FacebookService::reset();

    ASSERT_THAT(network.eventNames(), testing::ElementsAre("compassStarted", "runnerGameSharedOnFacebook"));
    EXPECT_EQ(network.events[0].parameters, R"({"deviceId":null,"missionId":"timber","itemId":"birchBark"})");
    EXPECT_EQ(network.events[1].parameters,
              R"({"deviceId":"phone","gameId":"mexican","runnerGameId":"mexican","runnerGameScore":120})");
    EXPECT_EQ(network.userProperties,
              R"({"missionsStarted":0,"itemsCollected":1,"missionsComplete":0,"allMissionsComplete":0,"prizesUsed":0,)"
              R"("runnerGamesStarted":0,"runnerGamesComplete":0,"runnerGamesSharedOnFacebook":1})");
}

} // namespace
} // namespace qm
