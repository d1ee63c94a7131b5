#pragma once

#include "base/context/Mediator.h"
#include "screens/mission/catch/CatchItemScreen.h"

namespace qm {

class MissionItemCollectedSignal;
class MissionsModel;

/// Gives the catch screen its item, the camera's picture and the phone's orientation, and records the catch.
class CatchItemScreenMediator final : public Mediator<CatchItemScreen> {
public:
    CatchItemScreenMediator(MissionsModel& missions, MissionItemCollectedSignal& itemCollectedSignal,
                            IMotionSensor& motion)
        : _missions(missions), _itemCollectedSignal(itemCollectedSignal), _motion(motion) {}

private:
    void initialize() override;
    void destroy() override;
    void recordCatch(const MissionItemVO& item);

    MissionsModel& _missions;
    MissionItemCollectedSignal& _itemCollectedSignal;
    IMotionSensor& _motion;
};

} // namespace qm
