#pragma once

#include "base/context/Mediator.h"
#include "screens/debug/maps/LocationWatch.h"
#include "screens/debug/maps/MapScreen.h"

namespace qm {

class CalculatePathSignal;
class MapModel;
class PathCalculatedSignal;
class RemoveMapSignal;
class SaveMapSignal;

/// Applies the editor's tools to the model's current map, and saves the map when the screen is left.
/// The path finder keeps the roads that the map had when it was opened.
class MapScreenMediator final : public Mediator<MapScreen> {
public:
    MapScreenMediator(const MapModel& mapModel, const SaveMapSignal& saveMapSignal,
                      const RemoveMapSignal& removeMapSignal, const CalculatePathSignal& calculatePathSignal,
                      PathCalculatedSignal& pathCalculatedSignal,
                      const GeoLocationStartCheckingSignal& startCheckingSignal,
                      const GeoLocationStopCheckingSignal& stopCheckingSignal, GeoLocationUpdatedSignal& updatedSignal);

private:
    void initialize() override;
    void destroy() override;

    void view_selectStartPointHandler(Tile touched);
    void view_selectEndPointHandler(Tile touched);
    void view_calculatePathHandler();
    void view_removeMapHandler();
    void location_updatedHandler(const GeoLocationUpdateData& fix);

    const SaveMapSignal& _saveMapSignal;
    const RemoveMapSignal& _removeMapSignal;
    const CalculatePathSignal& _calculatePathSignal;
    PathCalculatedSignal& _pathCalculatedSignal;
    LocationWatch _location;

    std::shared_ptr<MapVO> _map;
    std::optional<Tile> _start;
    std::optional<Tile> _finish;
    bool _removed = false;
};

} // namespace qm
