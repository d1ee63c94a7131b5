#pragma once

#include "app/Application.h"
#include "base/context/Command.h"
#include "services/alerts/Alert.h"
#include "services/locale/Translate.h"
#include "services/navigation/ScreenName.h"

namespace qm {

/// Tells the player that a mission, the prize or a runner game could not be loaded, and leads back to a fresh mission
/// selector, which releases whatever had been loaded.
class LoadFailedCommand final : public Command {
public:
    explicit LoadFailedCommand(Application& application) : _application(application) {}

private:
    void execute() override {
        // Not left to the alert's button: a phone's own dialog can be dismissed without it.
        _application.navigator().setRootScreen(ScreenName::HOME.value());
        Alert::show(_("Something could not be loaded. Please try again."), _("Loading failed"),
                    {AlertButtonDescriptor::OK()});
    }

    Application& _application;
};

} // namespace qm
