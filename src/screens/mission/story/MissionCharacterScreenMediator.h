#pragma once

#include "base/context/Mediator.h"
#include "screens/mission/story/MissionCharacterScreenBase.h"

namespace qm {

class MissionsModel;

/// Gives a story screen its mission and item, selects the item to find next, and decides what follows a mission.
class MissionCharacterScreenMediator final : public Mediator<MissionCharacterScreenBase> {
public:
    explicit MissionCharacterScreenMediator(MissionsModel& missionsModel) : _missionsModel(missionsModel) {}

private:
    void initialize() override;
    void view_completeHandler();

    MissionsModel& _missionsModel;
};

} // namespace qm
