#include "hosts/common/Orientations.h"

#include <glm/gtc/quaternion.hpp>

namespace qm::Orientations {

Orientation fromAngles(double aboutZ, double aboutX, double aboutY) {
    const glm::dquat turn = glm::angleAxis(glm::radians(aboutZ), glm::dvec3(0, 0, 1)) *
                            glm::angleAxis(glm::radians(aboutX), glm::dvec3(1, 0, 0)) *
                            glm::angleAxis(glm::radians(aboutY), glm::dvec3(0, 1, 0));
    return {turn.x, turn.y, turn.z, turn.w};
}

Orientation looking(double yaw, double pitch) {
    return fromAngles(-yaw, 90 + pitch, 0);
}

double headingOf(const Orientation& orientation) {
    // Laying the phone flat by the shortest way leaves only its twist about the vertical.
    const double twist = 2 * glm::degrees(std::atan2(orientation.z, orientation.w));
    return std::fmod(720 - twist, 360);
}

} // namespace qm::Orientations
