#pragma once

#include "engine/display/Image.h"

namespace qm {

class ParkSatelliteMap;

/// Shows the satellite map among the native stage's pictures, where a phone would put a view of its own.
class MapOverlay final : public Image {
public:
    explicit MapOverlay(ParkSatelliteMap& map);

private:
    void map_changedHandler();

    ParkSatelliteMap& _map;
};

} // namespace qm
