#pragma once

#include "base/context/Command.h"
#include "services/navigation/NavigationEvent.h"
#include "services/navigation/ScreenName.h"

namespace qm {

/// Puts the sheriff, who hands out the prize, in the loader screen's place.
class ShowPrizeScreenCommand final : public Command {
private:
    void execute() override { dispatch(NavigationEvent::replaceScreen(ScreenName::PRIZE_CHARACTER)); }
};

} // namespace qm
