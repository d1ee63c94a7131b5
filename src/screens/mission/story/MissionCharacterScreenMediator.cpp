#include "screens/mission/story/MissionCharacterScreenMediator.h"

#include "model/missions/MissionsModel.h"
#include "services/navigation/NavigationEvent.h"

namespace qm {

void MissionCharacterScreenMediator::initialize() {
    view().setMission(_missionsModel.selectedMission);
    view().setItem(_missionsModel.selectedItem);
    listen(view().completeSignal, [this] { view_completeHandler(); });

    // After a catch the screen keeps the caught item, and the next compass leads to another.
    _missionsModel.selectedItem = _missionsModel.selectedMission->getNextNotCollectedItem();
}

void MissionCharacterScreenMediator::view_completeHandler() {
    if (!_missionsModel.isAllMissionsComplete()) {
        dispatch(NavigationEvent::goBack());
        return;
    }
    if (_missionsModel.countCompletion()) {
        _missionsModel.save();
    }
    dispatch(NavigationEvent::replaceScreen(ScreenName::ALL_MISSIONS_COMPLETE));
}

} // namespace qm
