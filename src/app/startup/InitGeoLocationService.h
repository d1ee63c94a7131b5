#pragma once

#include "base/context/Command.h"

namespace qm {

class CompassGameSettingsVO;

/// Creates the geolocation back-end that the settings name, which is when the user is asked for permission.
class InitGeoLocationService final : public Command {
public:
    InitGeoLocationService(Injector& injector, const CompassGameSettingsVO& settings)
        : _injector(injector), _settings(settings) {}

private:
    void execute() override;

    Injector& _injector;
    const CompassGameSettingsVO& _settings;
};

} // namespace qm
