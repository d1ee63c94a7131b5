/*
 * Feeds the catch screen from the model, the camera's permission and the motion sensor, and shows
 * the camera layer behind it. When the screen reports its item as collected, the catch is marked
 * and saved in the model, reported to analytics and finally announced to the rest of the mission.
 */
#include "screens/mission/catch/CatchItemScreenMediator.h"

#include "model/analytics/FacebookService.h"
#include "model/missions/MissionsModel.h"
#include "screens/mission/MissionItemCollectedSignal.h"
#include "screens/mission/catch/CatchItemGameBackground.h"
#include "services/Globals.h"
#include "services/IDisplayLayers.h"

namespace qm {

void CatchItemScreenMediator::initialize() {
    // An item has to be selected before this screen opens. The handler below keeps its own copy,
    // so the catch is recorded for this item whatever the model selects later.
    const MissionItemVO item = _missions.selectedItem.value();
    view().setCameraVisible(CatchItemGameBackground::isCameraAvailable());
    view().setItem(item);
    view().setItemAnimationSettings(_missions.getItemAnimationForCurrentItem().value());
    listen(view().itemCollectedSignal, [this, item] { recordCatch(item); });

    // Without the sensor the view stays put, and the item passes in front of it by itself.
    if (_motion.isSupported()) {
        listen(_motion.updated, [this](const Orientation& orientation) { view().setQuaternion(orientation); });
        _motion.start();
    }
    Globals::main().showBackgroundStage2D<CatchItemGameBackground>();
    FacebookService::catchItemStarted(item.missionId, item.id);
}

void CatchItemScreenMediator::destroy() {
    _motion.stop();
}

void CatchItemScreenMediator::recordCatch(const MissionItemVO& item) {
    MissionVO& mission = *_missions.getMissionById(item.missionId);
    // Comes before the checks for completeness, so that they count this catch too.
    mission.markItemAsCollected(item.id);
    _missions.save();

    FacebookService::itemCaught(mission.id, item.id);
    if (mission.isComplete()) {
        FacebookService::missionComplete(mission.id);
        if (_missions.isAllMissionsComplete()) {
            FacebookService::allMissionsComplete();
        }
    }
    // Sent last, so that listeners find the catch already recorded and saved.
    _itemCollectedSignal.send(item);
}

} // namespace qm
