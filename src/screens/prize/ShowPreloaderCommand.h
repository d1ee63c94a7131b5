#pragma once

#include "base/context/Command.h"
#include "services/navigation/NavigationEvent.h"
#include "services/navigation/ScreenName.h"

namespace qm {

/// Puts the loader screen over the home screen.
class ShowPreloaderCommand final : public Command {
private:
    void execute() override { dispatch(NavigationEvent::pushScreen(ScreenName::LOADER)); }
};

} // namespace qm
