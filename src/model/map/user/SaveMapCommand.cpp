/*
 * Writes the map's JSON under its present name, so saving after a rename writes a different file.
 */
#include "model/map/user/SaveMapCommand.h"

#include "base/files/FileUtils.h"
#include "model/map/MapVO.h"
#include "model/map/user/MapFiles.h"

#include <nlohmann/json.hpp>

namespace qm {

void SaveMapCommand::execute() {
    FileUtils::writeJSONToFile(_map.toObject(), MapFiles::record(_mapsDir, _map.name));
}

} // namespace qm
