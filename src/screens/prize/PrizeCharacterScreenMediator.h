#pragma once

#include "base/context/Mediator.h"
#include "screens/prize/PrizeCharacterScreen.h"
#include "services/navigation/NavigationEvent.h"

namespace qm {

/// Leads on to the cup, or back home with the prize unused.
class PrizeCharacterScreenMediator final : public Mediator<PrizeCharacterScreen> {
    void initialize() override {
        listen(view().completeSignal, [this] { dispatch(NavigationEvent::replaceScreen(ScreenName::PRIZE)); });
        listen(view(), NavigationEvent::GO_BACK, [this] { dispatch(NavigationEvent::goBack()); });
    }
};

} // namespace qm
