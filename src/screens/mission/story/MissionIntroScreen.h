#pragma once

#include "model/missions/MissionVO.h"
#include "screens/mission/story/MissionCharacterScreenBase.h"

namespace qm {

/// The character tells what has happened, and sends the player on their way.
class MissionIntroScreen final : public MissionCharacterScreenBase {
    std::vector<std::string> getMessagesToShow() const override { return mission()->startMessages; }
    bool useStartButton() const override { return true; }
};

} // namespace qm
