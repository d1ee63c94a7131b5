#pragma once

#include "app/Application.h"
#include "base/context/Mediator.h"

namespace qm {

/// Moves the root navigator as the navigation events on the bus ask, and has the display drawn afresh when the app
/// comes back to the foreground.
class ApplicationMediator final : public Mediator<Application> {
private:
    void initialize() override;
    void stage_activateHandler();
    void stage_deactivateHandler();

    bool _deactivated = false;
};

} // namespace qm
