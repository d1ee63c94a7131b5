#pragma once

#include "model/missions/MissionId.h"
#include "model/missions/MissionItemId.h"

#include <optional>
#include <string>

/// Tells the social network's analytics what the player does. Each function sends the event of its own name; on a
/// device without the social network it sends nothing.
namespace qm::FacebookService {

/// Goes with every event. Start-up sets it where the device has one.
const std::optional<std::string>& deviceId();
void setDeviceId(std::string deviceId);
/// Forgets the device's id and the counters, when the app ends.
void reset();

// These first raise their counter among the `FacebookUserProperties`, and send those.
void missionStarted(MissionId missionId);
void itemCaught(MissionId missionId, MissionItemId itemId);
void missionComplete(MissionId missionId);
void allMissionsComplete();
void prizeUsed();
void runnerGameStarted(MissionId gameId);
void runnerGameComplete(MissionId gameId, int score);
void runnerGameSharedOnFacebook(MissionId gameId, int score);

// These are not counted.
void compassStarted(MissionId missionId, MissionItemId itemId);
void catchItemStarted(MissionId missionId, MissionItemId itemId);
void downloadMap();
void legalMentions();
void contentScaleFactor(double stage2DScale, double assetsScale);

} // namespace qm::FacebookService
