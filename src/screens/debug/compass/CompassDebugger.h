#pragma once

#include "base/lifetime/Weak.h"

#include <memory>

namespace qm {

class CompassDebugLayer;
class CompassGuidance;
class Control;
class GeoLocationUpdatedSignal;
class IMapProxy;
class MapsService;
class MapVO;
class PathCalculatedSignal;

/// While it lives, a `CompassDebugLayer` lies over the compass screen, shows the guidance at work, and hands it the
/// tester's picks. The layer and the map selector go with it.
class CompassDebugger final : public Owner {
public:
    CompassDebugger(Control& screen, CompassGuidance& guidance, const MapsService& mapsService, IMapProxy& mapProxy,
                    GeoLocationUpdatedSignal& geoLocationUpdatedSignal, PathCalculatedSignal& pathCalculatedSignal);

private:
    void update();
    void openMapSelector();
    void mapSelector_closeHandler(const std::shared_ptr<MapVO>& map);
    void onDispose() override;

    Control& _screen;
    CompassGuidance& _guidance;
    const MapsService& _mapsService;
    IMapProxy& _mapProxy;
    Weak<CompassDebugLayer> _layer;
    Weak<Control> _mapSelector;
};

} // namespace qm
