#pragma once

#include "engine/display/Image.h"
#include "engine/display/Quad.h"
#include "engine/display/Shape.h"
#include "engine/display/Sprite.h"

namespace qm {

class ParkSatelliteMap;

/// Shows the satellite map among the native stage's pictures, where a phone would put a view of its own.
class MapOverlay final : public Sprite {
public:
    explicit MapOverlay(ParkSatelliteMap& map);

private:
    void map_changedHandler();

    ParkSatelliteMap& _map;
    Quad& _ground;
    Image& _park;
    Shape& _marker;
};

} // namespace qm
