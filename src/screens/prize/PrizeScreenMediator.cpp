/*
 * Connects the cup's screen with the missions and the navigation: going back just leaves, while a
 * collected cup costs a prize and resets the missions first.
 */
#include "screens/prize/PrizeScreenMediator.h"

#include "model/analytics/FacebookService.h"
#include "model/missions/MissionsModel.h"
#include "screens/mission/catch/CatchItemGameBackground.h"
#include "services/Globals.h"
#include "services/IDisplayLayers.h"
#include "services/navigation/NavigationEvent.h"

namespace qm {

void PrizeScreenMediator::initialize() {
    view().setCameraVisible(CatchItemGameBackground::isCameraAvailable());
    listen(view().itemCollectedSignal, [this] { view_itemCollectedHandler(); });
    listen(view(), NavigationEvent::GO_BACK, [this] { goBack(); });
    Globals::main().showBackgroundStage2D<CatchItemGameBackground>();
}

void PrizeScreenMediator::view_itemCollectedHandler() {
    // Never falls below zero: 2 becomes 1, and 0 stays 0. Saving comes after the reset, so that
    // both changes are stored together.
    _missions.prizesCount = std::max(_missions.prizesCount - 1, 0);
    _missions.resetMissions();
    _missions.save();
    FacebookService::prizeUsed();
    goBack();
}

void PrizeScreenMediator::goBack() const {
    dispatch(NavigationEvent::goBack());
}

} // namespace qm
