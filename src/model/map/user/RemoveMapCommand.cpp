/*
 * Works out the record's path first, so that an unfit name throws before the service forgets the
 * map.
 */
#include "model/map/user/RemoveMapCommand.h"

#include "model/map/MapVO.h"
#include "model/map/user/MapFiles.h"
#include "model/map/user/MapsService.h"

namespace qm {

void RemoveMapCommand::execute() {
    const std::filesystem::path record = MapFiles::record(_mapsDir, _map.name);
    _mapsService.removeMap(_map);
    // A record that is already gone is no error here.
    std::filesystem::remove(record);
}

} // namespace qm
