#pragma once

#include "base/context/Mediator.h"
#include "screens/debug/maps/MapsScreen.h"

namespace qm {

class IMapProxy;
class MapModel;
class MapsService;

/// Lists the user-made maps in alphabetical order. One that is opened takes the park map's place, for the missions
/// too, until the app is launched again.
class MapsScreenMediator final : public Mediator<MapsScreen> {
public:
    MapsScreenMediator(const MapsService& mapsService, MapModel& mapModel, IMapProxy& mapProxy)
        : _mapsService(mapsService), _mapModel(mapModel), _mapProxy(mapProxy) {}

private:
    void initialize() override;
    void view_openMapDetailsHandler(const std::shared_ptr<MapVO>& map);

    const MapsService& _mapsService;
    MapModel& _mapModel;
    IMapProxy& _mapProxy;
};

} // namespace qm
