#pragma once

#include "base/lifetime/Owner.h"
#include "device/ISatelliteMap.h"

namespace qm {

class ISystem;
class MapVO;

/// Photographs a map's area on the satellite map, three times as large as the map's own picture, into "map.png" among
/// the user's documents. That takes over a minute, and ends early when the object goes.
class MapPictureExport final : public Owner {
public:
    MapPictureExport(ISatelliteMap& satelliteMap, ISystem& system, const MapVO& map);
    ~MapPictureExport() override { dispose(); }

private:
    void satelliteMap_moveCompletedHandler();
    void satelliteMap_snapshotReadyHandler(const Bitmap& picture);
    void closeMap();
    void onDispose() override { closeMap(); }

    ISatelliteMap& _satelliteMap;
    ISystem& _system;
    bool _mapIsOpen = true;
};

} // namespace qm
