/*
 * Maps one geolocation service into the injector, whatever the settings say, with the runtime one
 * as the fallback.
 */
#include "app/startup/InitGeoLocationService.h"

#include "base/log/Log.h"
#include "model/settings/CompassGameSettingsVO.h"
#include "services/geolocation/GeoLocationServiceNativeKit.h"
#include "services/geolocation/GeoLocationServiceRuntime.h"

namespace qm {

void InitGeoLocationService::execute() {
    const std::string& name = _settings.geoLocationService;
    if (name == GeoLocationService::NATIVEKIT) {
        _injector.mapObject<IGeoLocationService>(_injector.create<GeoLocationServiceNativeKit>());
        return;
    }
    // An unknown name is no failure: it is logged, and then takes the same path as RUNTIME.
    if (name != GeoLocationService::RUNTIME) {
        warning("Unknown geoLocationService '" + name + "', the default is used");
    }
    _injector.mapObject<IGeoLocationService>(_injector.create<GeoLocationServiceRuntime>());
}

} // namespace qm
