/*
 * Turns the counters into the object that the analytics receive.
 */
#include "model/analytics/FacebookUserProperties.h"

#include <nlohmann/json.hpp>

namespace qm {

// Counters still at zero are included: after two missions started and nothing else,
// missionsStarted is 2 and the other seven are 0.
Value FacebookUserProperties::toObject() const {
    return {
        {"missionsStarted", count(MISSIONS_STARTED)},
        {"itemsCollected", count(ITEMS_COLLECTED)},
        {"missionsComplete", count(MISSIONS_COMPLETE)},
        {"allMissionsComplete", count(ALL_MISSIONS_COMPLETE)},
        {"prizesUsed", count(PRIZES_USED)},
        {"runnerGamesStarted", count(RUNNER_GAMES_STARTED)},
        {"runnerGamesComplete", count(RUNNER_GAMES_COMPLETE)},
        {"runnerGamesSharedOnFacebook", count(RUNNER_GAMES_SHARED_ON_FACEBOOK)},
    };
}

} // namespace qm
