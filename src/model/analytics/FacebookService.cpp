/*
 * Reports the player's actions to the social network as named events. Counted actions first raise
 * their counter and send the whole set of counters, then send the event; the others send the event
 * alone. The device id and the counters are shared by all functions here until reset clears them.
 */
#include "model/analytics/FacebookService.h"

#include "device/Device.h"
#include "device/ISocialNetwork.h"
#include "model/analytics/FacebookUserProperties.h"
#include "services/Globals.h"

#include <nlohmann/json.hpp>

namespace qm::FacebookService {

namespace {

// Empty until setDeviceId is called.
std::optional<std::string> knownDeviceId;
FacebookUserProperties userProperties;

// The counter rises even when the network is not supported; only the sending is skipped. With two
// missions started before, the next call sends missionsStarted as 3 along with all the other
// counters.
void count(FacebookUserProperties::Counter counter) {
    userProperties.raise(counter);
    if (ISocialNetwork& network = Globals::device().socialNetwork; network.isSupported()) {
        network.setUserProperties(userProperties.toObject());
    }
}

// An unknown device id is sent as a null value, so the key is present in every event. The event's
// own parameters are merged in last and would replace a deviceId of their own.
void send(const std::string& name, const Value& ownParameters = Value::object()) {
    if (ISocialNetwork& network = Globals::device().socialNetwork; network.isSupported()) {
        Value parameters{{"deviceId", knownDeviceId ? Value(*knownDeviceId) : Value()}};
        parameters.update(ownParameters);
        network.logEvent(name, parameters);
    }
}

Value itemParameters(MissionId missionId, MissionItemId itemId) {
    return {{"missionId", missionId.name()}, {"itemId", itemId.value()}};
}

} // namespace

const std::optional<std::string>& deviceId() {
    return knownDeviceId;
}

void setDeviceId(std::string deviceId) {
    knownDeviceId = std::move(deviceId);
}

// Assigning a fresh object sets every counter back to zero.
void reset() {
    knownDeviceId.reset();
    userProperties = {};
}

void missionStarted(MissionId missionId) {
    count(FacebookUserProperties::MISSIONS_STARTED);
    send("missionStarted", {{"missionId", missionId.name()}});
}

void itemCaught(MissionId missionId, MissionItemId itemId) {
    count(FacebookUserProperties::ITEMS_COLLECTED);
    send("itemCaught", itemParameters(missionId, itemId));
}

void missionComplete(MissionId missionId) {
    count(FacebookUserProperties::MISSIONS_COMPLETE);
    send("missionComplete", {{"missionId", missionId.name()}});
}

void allMissionsComplete() {
    count(FacebookUserProperties::ALL_MISSIONS_COMPLETE);
    send("allMissionsComplete");
}

void prizeUsed() {
    count(FacebookUserProperties::PRIZES_USED);
    send("prizeUsed");
}

void runnerGameStarted(MissionId gameId) {
    count(FacebookUserProperties::RUNNER_GAMES_STARTED);
    send("runnerGameStarted", {{"runnerGameId", gameId.name()}});
}

// The score travels with the event only; the counter rises by one whatever the score is.
void runnerGameComplete(MissionId gameId, int score) {
    count(FacebookUserProperties::RUNNER_GAMES_COMPLETE);
    send("runnerGameComplete", {{"runnerGameId", gameId.name()}, {"runnerGameScore", score}});
}

void runnerGameSharedOnFacebook(MissionId gameId, int score) {
    count(FacebookUserProperties::RUNNER_GAMES_SHARED_ON_FACEBOOK);
    // The same id goes out under two keys.
    send("runnerGameSharedOnFacebook",
         {{"gameId", gameId.name()}, {"runnerGameId", gameId.name()}, {"runnerGameScore", score}});
}

// Starting the compass sends the same two parameters as a caught item, but leaves the counters
// alone.
void compassStarted(MissionId missionId, MissionItemId itemId) {
    send("compassStarted", itemParameters(missionId, itemId));
}

void catchItemStarted(MissionId missionId, MissionItemId itemId) {
    send("catchItemStarted", itemParameters(missionId, itemId));
}

void downloadMap() {
    send("downloadMap");
}

void legalMentions() {
    send("legalMentions");
}

void contentScaleFactor(double stage2DScale, double assetsScale) {
    send("contentScaleFactor", {{"stage2DScale", stage2DScale}, {"assetsScale", assetsScale}});
}

} // namespace qm::FacebookService
