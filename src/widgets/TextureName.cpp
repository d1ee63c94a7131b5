/*
 * Puts together the names of pictures that differ by mission. Both item functions go through
 * getMission, so the folder pattern and the frame number are set in one place.
 */
#include "widgets/TextureName.h"

#include "model/missions/MissionItemVO.h"

#include <fmt/core.h>

namespace qm::TextureName {

std::string getMission(const MissionId& id, std::string_view textureName) {
    // The "$" signs are literal: a mission named "pirate" and the symbol "Character" give
    // "missions$pirate$Character0000".
    return fmt::format("missions${}${}{}", id.name(), textureName, POSTFIX);
}

std::string getMissionItem(const MissionItemVO& item) {
    return getMission(item.missionId, item.id.value());
}

std::string getMissionItemOutline(const MissionItemVO& item) {
    return getMission(item.missionId, item.id.value() + "_outline");
}

} // namespace qm::TextureName
