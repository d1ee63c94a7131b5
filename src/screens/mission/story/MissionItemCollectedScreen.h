#pragma once

#include "screens/mission/story/MissionCharacterScreenBase.h"

namespace qm {

/// The character speaks of the item just caught and, after the last one, ends the story.
class MissionItemCollectedScreen final : public MissionCharacterScreenBase {
    std::vector<std::string> getMessagesToShow() const override;
};

} // namespace qm
