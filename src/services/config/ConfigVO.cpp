/*
 * Makes the default server address from the build, with "${name}" left in it as plain text, and
 * registers the properties under their names.
 */
#include "services/config/ConfigVO.h"

#include "base/BuildSettings.h"

namespace qm {

ConfigVO::ConfigVO(const BuildSettings& build) : serverURL(build.server + "/${name}") {
    addSharedProperty("serverURL", &ConfigVO::serverURL);
    addSharedProperty("serverCommunicationWorkerURL", &ConfigVO::serverCommunicationWorkerURL);
    addSharedProperty("mapWorkerURL", &ConfigVO::mapWorkerURL);
    addSharedProperty("mapImageURL", &ConfigVO::mapImageURL);
}

} // namespace qm
