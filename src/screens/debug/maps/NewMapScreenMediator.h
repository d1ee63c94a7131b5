/*
 * Declares the link between the map creation screen and the services that name, list and save
 * maps. The location watch runs from initialize() to destroy(), and the screen's signal leads to
 * the handler in between.
 */
#pragma once

#include "base/context/Mediator.h"
#include "base/files/NamedPaths.h"
#include "screens/debug/maps/LocationWatch.h"
#include "screens/debug/maps/NewMapScreen.h"

namespace qm {

class MapsService;
class SaveMapSignal;

/// Shows where the tester is, and names and stores the map that the screen makes.
class NewMapScreenMediator final : public Mediator<NewMapScreen> {
public:
    // The first four arguments are kept as references and must outlive the mediator. The settings
    // are also handed on to the screen, which keeps a pointer to them.
    NewMapScreenMediator(MapsService& mapsService, const MapsDir& mapsDir, const SaveMapSignal& saveMapSignal,
                         const CompassGameSettingsVO& settings,
                         const GeoLocationStartCheckingSignal& startCheckingSignal,
                         const GeoLocationStopCheckingSignal& stopCheckingSignal,
                         GeoLocationUpdatedSignal& updatedSignal)
        : _mapsService(mapsService), _mapsDir(mapsDir), _saveMapSignal(saveMapSignal),
          _settings(settings), _location{startCheckingSignal, stopCheckingSignal, updatedSignal} {}

private:
    void initialize() override;
    void destroy() override { _location.stop(*this); }
    void view_createMapHandler(const std::shared_ptr<MapVO>& map, const Bitmap& picture);

    MapsService& _mapsService;
    const MapsDir& _mapsDir;
    const SaveMapSignal& _saveMapSignal;
    const CompassGameSettingsVO& _settings;
    LocationWatch _location;
};

} // namespace qm
