#pragma once

#include "app/Application.h"
#include "base/context/Command.h"
#include "services/geolocation/IGeoLocationService.h"

namespace qm {

/// The last step: the loader gives way to the home screen, which cannot do without a geolocation service.
class StartAppCommand final : public Command {
public:
    StartAppCommand(Application& application, IGeoLocationService&) : _application(application) {}

private:
    void execute() override { _application.showHomeScreen(); }

    Application& _application;
};

} // namespace qm
