/*
 * Puts the caught item's message first and adds the finish messages once the mission is complete;
 * the mission must be set before this runs.
 */
#include "screens/mission/story/MissionItemCollectedScreen.h"

#include "model/missions/MissionVO.h"

namespace qm {

std::vector<std::string> MissionItemCollectedScreen::getMessagesToShow() const {
    std::vector<std::string> messages;
    if (item()) {
        messages.push_back(item()->message);
    }
    if (mission()->isComplete()) {
        messages.insert(messages.end(), mission()->finishMessages.begin(), mission()->finishMessages.end());
    }
    return messages;
}

} // namespace qm
