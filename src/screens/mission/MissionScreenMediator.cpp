/*
 * Hands the model's selected mission to its screen and reports the start, once two signals are
 * connected: caught items go in to the view, and its wish to leave comes out as a navigation
 * event.
 */
#include "screens/mission/MissionScreenMediator.h"

#include "model/analytics/FacebookService.h"
#include "model/missions/MissionsModel.h"
#include "screens/mission/MissionItemCollectedSignal.h"
#include "services/navigation/NavigationEvent.h"

namespace qm {

void MissionScreenMediator::initialize() {
    listen(_itemCollectedSignal, [this](const MissionItemVO& item) { view().itemCollected(item); });
    listen(view().goBackSignal, [this] { dispatch(NavigationEvent::goBack()); });
    view().setData(_missionsModel.selectedMission);
    FacebookService::missionStarted(_missionsModel.selectedMission->id);
}

} // namespace qm
