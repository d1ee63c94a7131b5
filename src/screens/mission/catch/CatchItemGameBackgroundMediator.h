#pragma once

#include "base/context/Mediator.h"
#include "screens/mission/catch/CatchItemGameBackground.h"
#include "services/navigation/BackgroundStage2DEvent.h"
#include "services/navigation/NavigationEvent.h"

namespace qm {

/// Passes a "goBack" of the camera layer on to the main context.
class CatchItemGameBackgroundMediator final : public Mediator<CatchItemGameBackground> {
private:
    void initialize() override {
        listen(view(), NavigationEvent::GO_BACK,
               [this] { dispatch(BackgroundStage2DEvent::event(NavigationEvent::goBack())); });
    }
};

} // namespace qm
