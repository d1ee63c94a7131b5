#pragma once

#include "base/context/Mediator.h"
#include "screens/prize/AllMissionsCompleteCharacterScreen.h"
#include "services/navigation/NavigationEvent.h"

namespace qm {

/// Leads home, whichever way the player leaves the congratulations.
class AllMissionsCompleteCharacterScreenMediator final : public Mediator<AllMissionsCompleteCharacterScreen> {
    void initialize() override {
        const auto goBack = [this] { dispatch(NavigationEvent::goBack()); };
        listen(view().completeSignal, goBack);
        listen(view(), NavigationEvent::GO_BACK, goBack);
    }
};

} // namespace qm
