#pragma once

#include "base/context/Mediator.h"
#include "screens/mission/MissionScreen.h"

namespace qm {

class MissionItemCollectedSignal;
class MissionsModel;

/// Starts the selected mission, tells its screen of each caught item, and leads back home.
class MissionScreenMediator final : public Mediator<MissionScreen> {
public:
    MissionScreenMediator(MissionsModel& missionsModel, MissionItemCollectedSignal& itemCollectedSignal)
        : _missionsModel(missionsModel), _itemCollectedSignal(itemCollectedSignal) {}

private:
    void initialize() override;

    MissionsModel& _missionsModel;
    MissionItemCollectedSignal& _itemCollectedSignal;
};

} // namespace qm
